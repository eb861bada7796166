#!/usr/bin/env python3
# Lays out STAND-INS for the suite's runtime files in the program folder, so that the program
# builds real distributions out of the box: none of them is the suite's own file, and each says
# so. Put the suite's real files in their place to make installers that run. Also writes the
# small files the sample script installs (in sample\ beside it).
#   prolog.exe, relay.exe        PE32 applications with a version resource 6.0.0.0 (the stub
#                                check wants a major version above 5); made by the PE writer of
#                                tests/fixtures/pe/make_pe_fixtures.py
#   eng16.zpk, eng32.zpk,        ZPK containers (58-byte header, one 168-byte record, the data
#   rmv16.zpk, rmv32.zpk         stored) holding one text that names the stand-in
#   cmdbox.pif, kickoff.ini      texts
#   backdrop.bmp                 a 2 x 2 24-bit bitmap
# Usage: make_standins.py <program folder>
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures", "pe"))
import make_pe_fixtures as pe  # noqa: E402

NOTE = "Stand-in for a runtime file of the installation suite; replace it with the suite's own file.\r\n"
# 1999-12-31 23:58:00 as DOS date and time: fixed, so the files are the same on every build.
DOS_DATE, DOS_TIME = 0x279F, 0xBF60


def stub(description):
    version = pe.version32(*pe.v(6, 0, 0, 0), *pe.v(6, 0, 0, 0), 1,
                           [("FileDescription", description), ("FileVersion", "6.0.0.0")])
    return pe.pe(False, False, version)


def container(name, text):
    data = text.encode("ascii")
    header = b"\0" * 14 + struct.pack("<hhHI", 116, 1, 116, 5) + b"\0" * 34
    path = name.encode("ascii").ljust(128, b"\0")
    record = path + struct.pack("<IIIIIIIIII", 0x20, 0, len(data), DOS_DATE, DOS_TIME, 0, 0, len(data), 0, 0)
    assert len(header) == 58 and len(record) == 168
    return header + record + data


def bitmap():
    pixels = b"\x80\x00\x00\x00\x80\x00" + b"\0\0" + b"\x00\x00\x80\xff\xff\xff" + b"\0\0"
    info = struct.pack("<IiiHHIIiiII", 40, 2, 2, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(info) + len(pixels), 0, 0, 54) + info + pixels


def main():
    out = sys.argv[1]
    files = {
        "prolog.exe": stub("Stand-in start program, not the suite's"),
        "relay.exe": stub("Stand-in relay program, not the suite's"),
        "cmdbox.pif": NOTE.encode("ascii"),
        "kickoff.ini": ("; " + NOTE + "[Kickoff]\r\n").encode("ascii"),
        "backdrop.bmp": bitmap(),
        "sample/QUILL.EXE": stub("Quillpad, the sample script's program"),
        "sample/VIEWER.EXE": stub("Quillpad Viewer, the sample script's viewer"),
        "sample/QUILL.HLP": b"Quillpad help (sample file).\r\n" * 200,
        "sample/README.TXT": b"Quillpad 2.1\r\nA small editor for plain text (sample file).\r\n",
    }
    for engine in ("eng16", "eng32", "rmv16", "rmv32"):
        files[engine + ".zpk"] = container("STANDIN.TXT", engine + ": " + NOTE)
    for name, data in files.items():
        path = os.path.join(out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
