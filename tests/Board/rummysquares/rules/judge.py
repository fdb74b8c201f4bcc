#!/usr/bin/env python3
"""Judges lines of tiles on its own: each input line holds faces ("r5", "J"; colours r b g
y) then "|" and the program's answers: run (0/1), group (0/1), meld points. Prints the
number of lines and of disagreements, and the first few of them."""
import sys

def face(text):
    if text == "J":
        return None
    return "rbgy".index(text[0]), int(text[1:])

def run_start(tiles):
    # The value the first tile stands for when the line is one colour climbing by one.
    if all(t is None for t in tiles):
        return None
    first = next(i for i, t in enumerate(tiles) if t is not None)
    start = tiles[first][1] - first
    colours = {t[0] for t in tiles if t is not None}
    if len(colours) != 1 or start < 1 or start + len(tiles) - 1 > 13:
        return None
    if any(t is not None and t[1] != start + i for i, t in enumerate(tiles)):
        return None
    return start

def is_group(tiles):
    real = [t for t in tiles if t is not None]
    return bool(real) and (3 <= len(tiles) <= 4 and len({t[1] for t in real}) == 1
            and len({t[0] for t in real}) == len(real))

def meld(tiles):
    jokers = tiles.count(None)
    start = run_start(tiles)
    run_points = sum(range(start, start + len(tiles))) if start is not None else 0
    real = [t for t in tiles if t is not None]
    group_points = real[-1][1] * len(tiles) if is_group(tiles) else 0
    if jokers == 0:
        return sum(t[1] for t in real)
    if jokers == 1:
        return run_points if start is not None else group_points
    return max(run_points, group_points)

def main(path):
    lines = wrong = 0
    shown = []
    for line in open(path):
        faces, answers = line.split("|")
        tiles = [face(f) for f in faces.split()]
        run, group, points = (int(a) for a in answers.split())
        expected = (int(run_start(tiles) is not None), int(is_group(tiles)), meld(tiles))
        lines += 1
        if expected != (run, group, points):
            wrong += 1
            if len(shown) < 5:
                shown.append(line.strip() + " expected %s" % (expected,))
    print("lines: %d disagreements: %d" % (lines, wrong))
    for s in shown:
        print(s)

main(sys.argv[1])
