#!/usr/bin/env python3
"""An independent model of the star board, read by the rules tests.

geometry.py facts          -> prints the board's facts, one "name value..." a line
geometry.py moves FILE     -> for every position in FILE ("occupied points" per line) prints
                              "start end hops" for every legal move of every checker
"""
import sys
from collections import deque

FIRST_COLUMN = [12, 11, 10, 9, 0, 1, 2, 3, 4, 3, 2, 1, 0, 9, 10, 11, 12]
LENGTH = [1, 2, 3, 4, 13, 12, 11, 10, 9, 10, 11, 12, 13, 4, 3, 2, 1]
STEPS = [(1, -1), (0, -2), (-1, -1), (-1, 1), (0, 2), (1, 1)]

points = []
for row, (first, n) in enumerate(zip(FIRST_COLUMN, LENGTH)):
    for k in range(n):
        points.append((row, first + 2 * k))
index = {rc: i for i, rc in enumerate(points)}


def neighbour(p, d):
    r, c = points[p]
    return index.get((r + STEPS[d][0], c + STEPS[d][1]), -1)


def distance(a, b):
    dr = abs(points[a][0] - points[b][0])
    dc = abs(points[a][1] - points[b][1])
    return dr if dc <= dr else (dr + dc) // 2


def bfs_steps(start):
    seen = {start: 0}
    todo = deque([start])
    while todo:
        p = todo.popleft()
        for d in range(6):
            q = neighbour(p, d)
            if q != -1 and q not in seen:
                seen[q] = seen[p] + 1
                todo.append(q)
    return seen


def jumps(start, occupied):
    """Every landing point of a chain of jumps from start, with the fewest hops."""
    hops = {start: 0}
    todo = deque([start])
    while todo:
        p = todo.popleft()
        for d in range(6):
            over = neighbour(p, d)
            if over == -1 or over not in occupied:
                continue
            land = neighbour(over, d)
            if land == -1 or land in occupied or land in hops:
                continue
            hops[land] = hops[p] + 1
            todo.append(land)
    del hops[start]
    return hops


def jump_classes():
    """The points split by where jumps over a full board can carry a checker."""
    everything = set(range(len(points)))
    classes, left = [], set(everything)
    while left:
        p = min(left)
        reach = {p}
        todo = [p]
        while todo:
            q = todo.pop()
            for d in range(6):
                over = neighbour(q, d)
                land = neighbour(over, d) if over != -1 else -1
                if land != -1 and land not in reach:
                    reach.add(land)
                    todo.append(land)
        classes.append(len(reach))
        left -= reach
    return sorted(classes, reverse=True)


SOUTH = [120, 119, 118, 117, 116, 115, 114, 113, 112, 111]
NORTH = list(range(10))


def facts():
    print("count", len(points))
    print("neighbours60", *[neighbour(60, d) for d in range(6)])
    print("neighbours0", *[neighbour(0, d) for d in range(6)])
    bad = 0
    for a in range(len(points)):
        steps = bfs_steps(a)
        bad += sum(1 for b in range(len(points)) if steps[b] != distance(a, b))
    print("distancemismatches", bad)
    print("classes", *jump_classes())
    print("southsum", sum(distance(p, 0) for p in SOUTH))
    occupied = set(SOUTH) | set(NORTH)
    moves = 0
    for p in SOUTH:
        moves += sum(1 for d in range(6) if neighbour(p, d) != -1 and neighbour(p, d) not in occupied)
        moves += len(jumps(p, occupied))
    print("southmoves", moves)


def moves(path):
    with open(path) as f:
        for number, line in enumerate(f):
            occupied = {int(w) for w in line.split()}
            for p in sorted(occupied):
                for d in range(6):
                    q = neighbour(p, d)
                    if q != -1 and q not in occupied:
                        print(number, p, q, 0)
                for q, h in sorted(jumps(p, occupied).items()):
                    if distance(p, q) != 1 or all(neighbour(p, d) != q for d in range(6)):
                        print(number, p, q, h)


if __name__ == "__main__":
    if sys.argv[1] == "facts":
        facts()
    else:
        moves(sys.argv[2])
