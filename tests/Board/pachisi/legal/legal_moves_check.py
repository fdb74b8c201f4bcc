#!/usr/bin/env python3
"""The board rules written out again on their own, without the table's code: the legal
(from, to) pairs of a roll and the distance along a colour's path. The positions come from
legal_dump (its first argument); every line's moves must agree as a set, and every distance
must equal the steps walked along the path. Each position's saved state is read with the
block's own offsets and must give the fields the table wrote."""

import struct
import subprocess
import sys

# The 92-byte saved state: fresh game, padding, mover, input state, four start dice, two dice,
# roll counter, sixteen squares, split partner and destination, padding, the undo record,
# padding, first finisher, finishing order.
BLOCK = struct.Struct("<B3xhh4hhhh16hhh2xIh2xIhhhh2xh4h")

ENTRY = [4, 55, 38, 21]
TURN = [67, 50, 33, 16]
SAFE = {4, 11, 16, 21, 28, 33, 38, 45, 50, 55, 62, 67}
HOME = 1000


def next_square(sq, colour, passing):
    if sq == TURN[colour] and not passing:
        return TURN[colour] * 10 + 1
    if sq == TURN[colour] * 10 + 7:
        return HOME
    return 0 if sq == 67 else sq + 1


def walk_distance(a, b, colour):
    """Steps from a to b along the colour's path (turning in at the home turn), or -1."""
    if a > 100 and not (TURN[colour] * 10 + 1 <= a <= TURN[colour] * 10 + 7):
        return -1
    if b > 100 and not (TURN[colour] * 10 + 1 <= b <= TURN[colour] * 10 + 7):
        return -1
    sq, steps = a, 0
    while sq != b:
        # On the track toward another track square the path goes round; into the column it turns.
        passing = b < 100
        sq = next_square(sq, colour, passing)
        steps += 1
        if sq == HOME or steps > 80:
            return -1
    return steps


class Position:
    def __init__(self, line):
        head, squares, mover, dice, split = line[4:].split("|")
        head = list(map(int, head.split()))
        self.seats = head[0]
        self.colours = head[1:5]
        sq = list(map(int, squares.split()))
        self.squares = [sq[s * 4:(s + 1) * 4] for s in range(4)]
        self.mover = int(mover)
        self.d1, self.d2 = map(int, dice.split())
        self.partner, self.dest = map(int, split.split())

    def pieces_on(self, square):
        return [(s, k) for s in range(self.seats) for k in range(4) if self.squares[s][k] == square]

    def legal(self, piece_index, frm, steps, passing):
        colour = self.colours[self.mover]
        if frm < 0:
            return ENTRY[colour] if steps == 5 and len(self.pieces_on(ENTRY[colour])) < 2 else None
        sq = frm
        for step in range(1, steps + 1):
            nxt = next_square(sq, colour, passing)
            if nxt == HOME:
                if step != steps:
                    return None
                for k in range(4):
                    slot = 1100 + 100 * colour + k
                    if not self.pieces_on(slot):
                        return slot
                return None
            if len(self.pieces_on(nxt)) >= 2:
                return None
            if step == steps:
                there = self.pieces_on(nxt)
                if nxt in SAFE and len(there) == 1 and self.colours[there[0][0]] != colour:
                    return None
                first = self.pieces_on(frm)[0]
                if first[0] == self.mover and first[1] == self.partner and nxt == self.dest:
                    return None
            sq = nxt
        return sq

    def moves(self):
        out = set()
        for k in range(4):
            frm = self.squares[self.mover][k]
            if frm >= HOME:
                continue
            single, captures = False, False
            for die in (self.d1, self.d2):
                if die == 0:
                    continue
                for passing in (False, True):
                    to = self.legal(k, frm, die, passing)
                    if to is not None:
                        out.add((frm, to))
                        single = True
                        there = self.pieces_on(to)
                        if there and there[0][0] != self.mover:
                            captures = True
            if (single or frm < 0) and not captures and self.d1 and self.d2:
                for passing in (False, True):
                    to = self.legal(k, frm, self.d1 + self.d2, passing)
                    if to is not None:
                        out.add((frm, to))
        return out


def main():
    dump = sys.argv[1]
    count = sys.argv[2] if len(sys.argv) > 2 else "3000"
    lines = subprocess.run([dump, count, "7"], check=True, capture_output=True, text=True).stdout.splitlines()
    positions = distances = 0
    position = None
    for line in lines:
        if line.startswith("POS"):
            position = Position(line)
            positions += 1
        elif line.startswith("MOVES"):
            table = {tuple(map(int, m.split(">"))) for m in line.split()[1:]}
            mine = position.moves()
            if table != mine:
                print("moves differ:", line, "expected", sorted(mine), "in", vars(position))
                return 1
        elif line.startswith("BLOCK"):
            words = line.split()
            raw = bytes.fromhex(words[1])
            if len(raw) != BLOCK.size:
                print("block size", len(raw), "not", BLOCK.size)
                return 1
            f = BLOCK.unpack(raw)
            read = [f[0], f[1], f[2], f[7], f[8], f[9], *f[10:26], f[26], f[27], f[35], f[36]]
            if read != list(map(int, words[2:])):
                print("block fields differ:", read, words[2:])
                return 1
        elif line.startswith("DIST"):
            a, b, colour, d = map(int, line.split()[1:])
            if walk_distance(a, b, colour) != d:
                print("distance differs:", line, "walked", walk_distance(a, b, colour))
                return 1
            distances += 1
    if positions == 0:
        print("no positions")
        return 1
    print(f"{positions} positions, their saved states and {distances} distances agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
