#!/usr/bin/env python3
"""Writes a sound Zadi Vuvez saved-game blob (988 bytes) as the state fuzzer's first input."""
import struct
import sys

FORMAT = "<hhh3B3xi4H36h4hHB600s10s10s10s10s10s4B220s4b3x"
scores = []
for seat in range(4):
    scores += [-1] * 8 + [0]
scores[0], scores[9 + 2] = 15, 30
long_words = b"BEAST".ljust(11, b"\0") + bytes(209)
# In the word time (phase 2): the dice laid out as the roll left them, on their home spots but
# die 3, which stands in the word row's first spot.
in_work = bytes([0, 0, 0, 1] + [0] * 6)
spots = bytes([0, 1, 2, 0, 4, 5, 6, 7, 8, 9])
blob = struct.pack(FORMAT, 2, 1, 3, 1, 1, 1, 2, 1, 2, 0xFFFF, 0xFFFF, *scores, 15, 30, 0, 0, 100, 0,
                   b"CAT#SEAT#", bytes(10), in_work, spots, bytes(range(10)), bytes(10),
                   1, 0, 255, 255, long_words, 3, 2, 0, 0)
assert len(blob) == 988
with open(sys.argv[1], "wb") as f:
    f.write(blob)
