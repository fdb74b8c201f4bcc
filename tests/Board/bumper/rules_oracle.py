#!/usr/bin/env python3
"""Bumper's stepping, distances and legality worked out here from the rules as written,
compared with the rules library's answers (the oracle program given as the argument) for
every space and colour, and for every (from, to) and card on random positions."""
import random
import struct
import subprocess
import sys

COLOURS = [0, 2, 1, 3]  # the default colours of players 0 to 3


def kind(s):
    return 0 if s < 100 else s % 100


def colour_of(s):
    return s // 15 if s < 100 else s // 100 - 1


def track(s):
    return 0 <= s < 60


class Position:
    def __init__(self, players, pieces, turbo):
        self.n, self.pieces, self.turbo = players, pieces, turbo
        self.spaces = [[(COLOURS[p] + 1) * 100 + 1] * 4 for p in range(4)]
        self.current, self.card, self.rest, self.rest_space = 0, 0, 0, -1

    def copy(self):
        c = Position(self.n, self.pieces, self.turbo)
        c.spaces = [list(s) for s in self.spaces]
        c.current, c.card, c.rest, c.rest_space = self.current, self.card, self.rest, self.rest_space
        return c

    def colour(self, p):
        return COLOURS[p]

    def next(self, s, p):
        if s < 100:
            if s % 15 == 10 and 0 <= p < self.n and self.colour(p) == s // 15:
                return (s // 15 + 1) * 100 + 2
            return (s + 1) % 60
        if kind(s) == 1:
            return colour_of(s) * 15 + 12
        return s + 1 if kind(s) < 6 else -1

    @staticmethod
    def previous(s):
        if s < 100:
            return 59 if s == 0 else s - 1
        if kind(s) == 1:
            return -1
        return colour_of(s) * 15 + 10 if kind(s) == 2 else s - 1

    def distance(self, a, b, p):
        if a == b:
            return 0
        s = a
        for k in range(1, 31):
            s = self.next(s, p)
            if s == -1:
                break
            if s == b:
                return k
        s = a
        for k in range(1, 31):
            s = self.previous(s)
            if s == -1:
                break
            if s == b:
                return -k
        return 60

    def owner(self, s, skip=-1):
        skipped = False
        for p in range(self.n):
            for k in range(self.pieces):
                if self.spaces[p][k] == s:
                    if p == skip and not skipped:
                        skipped = True
                        continue
                    return p
        return -1

    def own(self, p, k):
        return (self.colour(p) + 1) * 100 + k

    def passes_turn_off(self, p, a, b):
        if not (track(a) and track(b)):
            return False
        turn_off, s = self.colour(p) * 15 + 10, a
        for _ in range(30):
            if s == turn_off:
                return True
            s = self.next(s, -1)
            if s == b:
                return False
        return False

    def move(self, p, a, b):
        for k in range(self.pieces):
            if self.spaces[p][k] == a:
                self.spaces[p][k] = b
                return k
        return -1

    def apply(self, p, a, b):
        """A move of a card other than 7 and 13 (what the split look-ahead needs)."""
        self.rest = 0
        finish = kind(b) == 6 and b >= 100
        bumped = -1 if finish else self.owner(b)
        moved = self.move(p, a, b)
        if self.turbo and track(b) and b % 15 == 0:
            s, arriving, arriving_piece = b, p, moved
            while bumped != -1:
                nxt = (s + 15) % 60
                nxt_owner = self.owner(nxt)
                k = next(k for k in range(self.pieces) if self.spaces[bumped][k] == s
                         and not (bumped == arriving and k == arriving_piece))
                if s // 15 == self.colour(bumped):
                    self.spaces[bumped][k] = self.own(bumped, 6)
                    break
                self.spaces[bumped][k] = nxt
                arriving, arriving_piece, bumped, s = bumped, k, nxt_owner, nxt
            bumped = -1
        if bumped != -1:
            k = next(k for k in range(self.pieces) if self.spaces[bumped][k] == b
                     and not (bumped == p and k == moved))
            self.spaces[bumped][k] = self.own(bumped, 1)
        end = self.slide(p, b)
        if self.card == 8:
            self.rest = 8 - self.distance(a, b, p)
            self.rest_space = end if end != -1 else b
        self.card = 0

    def slide(self, p, s):
        if not (track(s) and s % 15 == 8 and s // 15 != self.colour(p)):
            return -1
        at = s
        for t in range(s + 1, s + 6):
            while self.owner(t) != -1:
                o = self.owner(t)
                self.move(o, t, self.own(o, 1))
            self.move(p, at, t)
            at = t
        return at

    def has_legal(self, p):
        for k in range(self.pieces):
            a = self.spaces[p][k]
            for b in list(range(60)) + [self.own(p, x) for x in range(1, 7)]:
                if self.reason(p, a, b) == 0:
                    return True
        return False

    def reason(self, p, a, b):
        if p != self.current:
            return 1
        if a == -1:
            return 0 if self.card == 0 and self.rest == 0 else 2
        if self.card == 0 and self.rest == 0:
            return 3
        if self.owner(a) != p:
            return 4
        if a == self.own(p, 6):
            return 14
        if self.rest and a == self.rest_space:
            return 10
        from_pit = a >= 100 and kind(a) == 1
        if self.owner(b) == p and (from_pit or not ((self.turbo and track(b) and b % 15 == 0) or b == self.own(p, 6))):
            return 5
        if b >= 100 and 1 <= kind(b) <= 6 and colour_of(b) != self.colour(p):
            return 22 if kind(b) == 1 else 6
        card = self.card
        if from_pit and card not in (1, 12, 13):
            return 7
        d = self.distance(a, b, p)
        right = None
        if self.rest:
            right = d == self.rest
        elif card in (1, 2, 3, 4, 5, 10):
            right = d == card
        elif card == 6:
            right = d in (6, -9)
        elif card == 9:
            right = d in (9, -6)
        elif card == 11:
            right = d in (11, -1)
        elif card == 7:
            if not track(a):
                return 17
            if d != 7:
                if not track(b):
                    return 17
                o = self.owner(b)
                if o == -1:
                    return 19
                if o == p:
                    return 8
            right = True
        elif card == 8:
            right = 1 <= d <= 8
            if right and d < 8:
                after = self.copy()
                after.apply(p, a, b)
                if not after.has_legal(p):
                    return 9
        elif card == 12:
            if from_pit:
                if not (d == 1 and b == self.colour(p) * 15 + 12):
                    return 16
                right = True
            else:
                right = d == 12
        elif card == 13:
            if not from_pit:
                return 11
            if not track(b):
                return 18
            o = self.owner(b)
            if o == -1:
                return 20
            if o == p:
                return 12
            right = True
        if right:
            return 0
        if card != 7 and track(a) and track(b) and self.passes_turn_off(p, a, b):
            return 13
        return 21 if d == card else 15


def all_spaces():
    return list(range(60)) + [(c + 1) * 100 + k for c in range(4) for k in range(1, 7)]


def main():
    oracle = sys.argv[1]
    rng = random.Random(1963)
    queries, expected = [], []
    base = Position(4, 4, True)
    spaces = all_spaces()
    for p in range(-1, 4):
        for s in spaces:
            if not (s >= 100 and kind(s) == 6):
                queries.append(f"N {s} {p}")
                expected.append(base.next(s, p))
            for t in spaces:
                queries.append(f"D {s} {t} {p}")
                expected.append(base.distance(s, t, p))
    for _ in range(60):
        pos = Position(rng.choice([2, 3, 4]), rng.choice([2, 3, 4]), rng.random() < 0.5)
        taken = set()
        for p in range(4):
            for k in range(4):
                r = rng.random()
                if p < pos.n and r < 0.5:
                    s = rng.randrange(60)
                    while s in taken:
                        s = rng.randrange(60)
                    taken.add(s)
                elif r < 0.6:
                    s = pos.own(p, rng.randrange(2, 7))
                else:
                    s = pos.own(p, 1)
                pos.spaces[p][k] = s
        pos.current = rng.randrange(pos.n)
        pos.card = rng.randrange(1, 14)
        if rng.random() < 0.1:
            pos.card, pos.rest = 0, rng.randrange(1, 8)
            pos.rest_space = pos.spaces[pos.current][0]
        p = pos.current
        cells = " ".join(str(pos.spaces[q][k]) for q in range(4) for k in range(4))
        head = f"L {pos.n} {pos.pieces} {int(pos.turbo)} {pos.current} {pos.card} {pos.rest} {pos.rest_space} {cells}"
        for k in range(pos.pieces):
            a = pos.spaces[p][k]
            for b in spaces:
                queries.append(f"{head} {p} {a} {b}")
                expected.append(pos.reason(p, a, b))
    # The record of a three-player game after red drew a 5 (forced): read at its offsets.
    record_queries = ["G 3 3 1", "R 0 5", "H"]
    out = subprocess.run([oracle], input="\n".join(record_queries) + "\n", capture_output=True, text=True, check=True)
    record = bytes.fromhex(out.stdout.split()[-1])
    if len(record) != 380:
        print(f"a record of {len(record)} bytes")
        return 1
    games, mark, current, turn, selected = struct.unpack_from("<5i", record, 0)
    fresh = record[20]
    deck = struct.unpack_from("<54i", record, 24)
    deck_top, card, rest, rest_space, sel_space, swap_from, swap_to = struct.unpack_from("<7i", record, 240)
    event_kind, event_player = struct.unpack_from("<2i", record, 272)
    players = [struct.unpack_from("<6i", record, 284 + 24 * p) for p in range(4)]
    checks = [
        (games, 1), (mark, 1), (current, 0), (turn, -1), (selected, -1), (fresh, 1), (deck_top, 52), (card, 5),
        (rest, 0), (rest_space, -1), (sel_space, -1), (swap_from, -1), (swap_to, -1), (event_kind, 13),
        (event_player, -1), (players[0][:3], (101, 101, 101)), (players[1][:3], (301, 301, 301)),
        (players[2][:3], (201, 201, 201)), (players[0][4:], (0, 0)),
        (deck.count(12), 5), (deck.count(7), 4), (all(1 <= v <= 13 for v in deck), True),
    ]
    bad = [(i, got, want) for i, (got, want) in enumerate(checks) if got != want]
    for i, got, want in bad:
        print(f"record field {i}: {got}, expected {want}")
    if bad:
        return 1
    out = subprocess.run([oracle], input="\n".join(queries) + "\n", capture_output=True, text=True, check=True)
    answers = out.stdout.split()
    if len(answers) != len(expected):
        print(f"{len(answers)} answers to {len(expected)} questions")
        return 1
    wrong = [(q, e, a) for q, e, a in zip(queries, expected, answers) if str(e) != a]
    for q, e, a in wrong[:20]:
        print(f"{q}: expected {e}, got {a}")
    print(f"{len(expected)} questions, {len(wrong)} differ")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
