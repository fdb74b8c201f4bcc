#!/usr/bin/env python3
"""Sows, captures and sweeps Mancala positions on its own and solves small ones
exhaustively, then compares with the game's answers.

Input lines (14 pit counts, pits 0-5 the bottom row, 6 its store, 7-12 the top row, 13
its store, then the seat to move):
  "T C0..C13 TURN PIT | C0..C13 TURN | C0..C13 | C0..C13"   one sowing: the snapshot's
      result after the end sweep and its turn, the replay's stones before the sweep, and
      the stones after the game's own end of the sowing
  "R C0..C13 TURN CHOICE"   a position and the expert's choice
Exit status 0 when every line agrees."""
import sys
from functools import lru_cache


def store_of(seat):
    return 6 if seat == 0 else 13


def row(seat):
    return range(0, 6) if seat == 0 else range(7, 13)


def sow(counts, turn, pit):
    """(counts before the end sweep, counts after it, next turn, game over)."""
    c = list(counts)
    stones, c[pit] = c[pit], 0
    skip = store_of(1 - turn)
    pos = pit
    while stones:
        pos = (pos + 1) % 14
        if pos == skip:
            continue
        c[pos] += 1
        stones -= 1
    nxt = turn
    if pos != store_of(turn):
        nxt = 1 - turn
        if pos in row(turn) and c[pos] == 1 and c[12 - pos] > 0:
            c[store_of(turn)] += c[12 - pos] + 1
            c[pos] = c[12 - pos] = 0
    before = list(c)
    over = False
    for seat in (0, 1):
        if all(c[p] == 0 for p in row(seat)):
            over = True
    if over:
        for seat in (0, 1):
            for p in row(seat):
                c[store_of(seat)] += c[p]
                c[p] = 0
    return before, c, nxt, over


def moves(counts, turn):
    """The legal sowings, with the lone stone beside the store forced."""
    by_store = 5 if turn == 0 else 12
    if counts[by_store] == 1:
        return [by_store]
    return [p for p in row(turn) if counts[p] > 0]


@lru_cache(maxsize=None)
def solve(counts, turn):
    """(seat 0's store minus seat 1's at the end under best play, most turn changes left)."""
    best, depth = None, 0
    for pit in moves(counts, turn):
        _, after, nxt, over = sow(counts, turn, pit)
        if over:
            value, d = after[6] - after[13], 0
        else:
            value, d = solve(tuple(after), nxt)
        d += 1 if nxt != turn else 0
        depth = max(depth, d)
        if best is None or (value > best if turn == 0 else value < best):
            best = value
    return best, depth


def main(path):
    failures = 0
    checked = solved = 0
    with open(path) as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            if parts[0] == 'T':
                nums = [int(x) for x in line[1:].replace('|', ' ').split()]
                counts, turn, pit = nums[0:14], nums[14], nums[15]
                snap, snap_turn = nums[16:30], nums[30]
                replay, ended = nums[31:45], nums[45:59]
                before, after, nxt, over = sow(counts, turn, pit)
                ok = snap == after and replay == before and ended == after and (over or snap_turn == nxt)
                checked += 1
                if not ok:
                    failures += 1
                    print('sowing differs:', line.strip(), 'expected', before, after, nxt)
            elif parts[0] == 'R':
                nums = [int(x) for x in parts[1:]]
                counts, turn, choice = tuple(nums[0:14]), nums[14], nums[15]
                best, depth = solve(counts, turn)
                if depth > 6:
                    continue
                _, after, nxt, over = sow(counts, turn, choice)
                value = after[6] - after[13] if over else solve(tuple(after), nxt)[0]
                solved += 1
                if value != best:
                    failures += 1
                    print('choice', choice, 'gets', value, 'not', best, 'in', line.strip())
    print('%d sowings, %d solved positions, %d failures' % (checked, solved, failures))
    return 1 if failures or not checked or not solved else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
