#!/usr/bin/env python3
"""Reads a saved Yacht record with struct at its documented offsets and prints its fields,
one "name value..." a line."""
import struct
import sys

data = open(sys.argv[1], "rb").read()
assert len(data) == 112, len(data)
games, rnd, seat, roll = struct.unpack_from("<ibbb", data, 0)
faces = struct.unpack_from("<5b", data, 7)
kept = struct.unpack_from("<5b", data, 12)
views = struct.unpack_from("<5h", data, 18)
xs = struct.unpack_from("<5h", data, 28)
ys = struct.unpack_from("<5h", data, 38)
sums = struct.unpack_from("<4i", data, 48)
scores = struct.unpack_from("<48b", data, 64)
print("games", games)
print("turn", rnd, seat, roll)
print("faces", *faces)
print("kept", *kept)
print("views", *views)
print("x", *xs)
print("y", *ys)
print("sums", *sums)
for s in range(4):
    print("scores", s, *scores[12 * s:12 * s + 12])
