#!/usr/bin/env python3
"""Writes the seed containers of the zpkreader target: four bytes of part capacities, then a
container laid out as the ZPK header and records describe it (58-byte header, 168-byte record
before each file's stored bytes). Run from this folder: python3 make_container_seeds.py"""
import struct

def header(count, part_mark=116, name=b""):
    return name.ljust(14, b"\0") + struct.pack("<HhHI", 116, count, part_mark, 5) + b"\0" * 34

def record(path, data):
    return (path.ljust(128, b"\0") + struct.pack("<IIIIIIIIII", 32, 0, len(data), 0x279F, 0xBF7D,
            0, 0, len(data), 0, 0) + data)

def container(files):
    return header(len(files)) + b"".join(record(p, d) for p, d in files)

def seed(name, first, later, body):
    with open("zpkreader/" + name, "wb") as f:
        f.write(struct.pack("<HH", first, later) + body)

hello = [(b"APP\\HELLO.TXT", b"Hello"), (b"EMPTY.DAT", b"")]
big = [(b"A.BIN", bytes(range(256)) * 6), (b"B.BIN", b"x" * 900), (b"C.BIN", b"y" * 40)]
seed("hello", 3000, 3000, container(hello))
seed("split", 400, 300, container(big))
seed("short", 400, 300, container(big)[:-100])               # ends inside the last file's data
seed("overcount", 600, 600, header(9) + container(hello)[58:])  # counts more records than it holds
seed("notcontainer", 400, 400, header(1, part_mark=117, name=b"APP.ZP2") + record(b"X", b"abc"))
