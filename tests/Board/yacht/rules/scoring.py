#!/usr/bin/env python3
"""Scores every one of the 7776 rolls of five dice in the twelve categories on its own and
compares them with the game's lines "F1 F2 F3 F4 F5 S0 .. S11"; then checks the classic
counts of scoring rolls. Exit status 0 when all agree."""
import itertools
import sys
from collections import Counter


def scores(dice):
    c = Counter(dice)
    counts = sorted(c.values())
    faces = set(dice)
    out = [f * c[f] for f in range(1, 7)]
    out.append(sum(dice) if counts[-1] >= 4 else 0)
    out.append(sum(dice) if counts == [2, 3] else 0)
    four = any(set(range(a, a + 4)) <= faces for a in (1, 2, 3))
    out.append(25 if four else 0)
    five = faces in ({1, 2, 3, 4, 5}, {2, 3, 4, 5, 6})
    out.append(30 if five else 0)
    out.append(50 if counts == [5] else 0)
    out.append(sum(dice))
    return out


def main():
    game = {}
    for line in open(sys.argv[1]):
        v = [int(x) for x in line.split()]
        game[tuple(v[:5])] = v[5:]
    rolls = list(itertools.product(range(1, 7), repeat=5))
    bad = [r for r in rolls if game.get(r) != scores(r)]
    for r in bad[:10]:
        print("roll", r, "game", game.get(r), "expected", scores(r))
    scoring = [sum(1 for r in rolls if game.get(r, [0] * 12)[k] > 0) for k in range(12)]
    classic = {6: 156, 7: 300, 8: 1200, 9: 240, 10: 6}
    for k, n in classic.items():
        if scoring[k] != n:
            print("category", k, "scores in", scoring[k], "rolls, not", n)
            bad.append(k)
    choice = sum(game.get(r, [0] * 12)[11] for r in rolls)
    if choice != 136080:
        print("choice totals", choice)
        bad.append("choice")
    sys.exit(1 if bad or len(game) != 7776 else 0)


main()
