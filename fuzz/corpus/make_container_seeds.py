#!/usr/bin/env python3
"""Writes the seed containers of the zpkreader target: four bytes of part capacities, then a
container laid out as the ZPK header and records describe it (58-byte header, 168-byte record
before each file's stored bytes); the same containers for the splitter target, with a full
medium and a read failure, and for the lister; and the binder target's seeds. Run from this
folder: python3 make_container_seeds.py"""
import os
import struct

def header(count, part_mark=116, name=b""):
    return name.ljust(14, b"\0") + struct.pack("<HhHI", 116, count, part_mark, 5) + b"\0" * 34

def record(path, data):
    return (path.ljust(128, b"\0") + struct.pack("<IIIIIIIIII", 32, 0, len(data), 0x279F, 0xBF7D,
            0, 0, len(data), 0, 0) + data)

def container(files):
    return header(len(files)) + b"".join(record(p, d) for p, d in files)

def write(target, name, data):
    os.makedirs(target, exist_ok=True)
    with open(target + "/" + name, "wb") as f:
        f.write(data)

NONE = 0xFFFF

def seed(name, first, later, body, limit=NONE, fail=NONE):
    write("splitter", name, struct.pack("<HHHH", first, later, limit, fail) + body)
    if limit == NONE and fail == NONE:
        write("zpkreader", name, struct.pack("<HH", first, later) + body)
        write("lister", name, body)

hello = [(b"APP\\HELLO.TXT", b"Hello"), (b"EMPTY.DAT", b"")]
big = [(b"A.BIN", bytes(range(256)) * 6), (b"B.BIN", b"x" * 900), (b"C.BIN", b"y" * 40)]
seed("hello", 3000, 3000, container(hello))
seed("split", 400, 300, container(big))
seed("short", 400, 300, container(big)[:-100])               # ends inside the last file's data
seed("overcount", 600, 600, header(9) + container(hello)[58:])  # counts more records than it holds
seed("notcontainer", 400, 400, header(1, part_mark=117, name=b"APP.ZP2") + record(b"X", b"abc"))
seed("split-full", 400, 300, container(big), limit=20)          # no part fits the medium
seed("split-readfail", 400, 300, container(big), fail=1000)     # the container's reads fail inside its data
seed("hello-readfail", 3000, 3000, container(hello), fail=60)   # ... inside its first record

# The lister: a part that names a file outside its folder, and one that names itself.
write("lister", "part-outside", header(1, name=b"..\\APP.001") + record(b"X", b"abc") + b"\xff"
      + header(1, part_mark=117, name=b"APP.001") + record(b"Y", b"d"))
write("lister", "part-self", header(1, name=b"APP.ZPK") + record(b"X", b"abc"))

# The binder: flags (1 stub, 2 an old bound file), a byte not used, the medium's size in
# 16-byte units, the index of the file whose reads fail and the offset, a byte not used, then
# the stub and the files, each ended by 0xFF.
def binder(name, flags, files, limit=NONE, failing=NONE & 0xFE, fail=NONE):
    write("binder", name, struct.pack("<BBHBHB", flags, 0, limit, failing, fail, 0) + b"\xff".join(files))

trailer = b"[KVQMZ]\0" + b"\0" * 8
binder("no-stub", 0, [b"Hello", b"", b"x" * 700])
binder("stub", 1, [b"M" * 300 + trailer, b"one", b"two"])
binder("old-file-full-medium", 3, [b"M" * 40 + trailer, b"a" * 500, b"b" * 100], limit=30)
binder("read-fails", 0, [b"a" * 100, b"b" * 900, b"c"], failing=1, fail=400)
binder("stub-read-fails", 1, [b"M" * 300 + trailer, b"one"], failing=0xFF, fail=20)
