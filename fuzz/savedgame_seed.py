#!/usr/bin/env python3
"""Writes a sound saved game (a person and a computer at the table) for the fuzzer to start from."""
import struct
import sys

header = bytes([1]) + b"seed".ljust(21, b"\0") + bytes(160 * 848)
seats = b""
for kind, character, name, player in [(2, -1, b"Ann", b"user0.log"), (1, 13, b"Mira", b"")] + [(0, 0, b"", b"")] * 4:
    seats += struct.pack("<B3xi", kind, character) + name.ljust(52, b"\0") + player.ljust(16, b"\0")
block, blob = bytes(range(44)), bytes(range(160))
with open(sys.argv[1], "wb") as out:
    out.write(header + seats + struct.pack("<I", len(block)) + block + struct.pack("<I", len(blob)) + blob)
