#!/usr/bin/env python3
"""Checks transcripts of computer-only Zadi Vuvez games on their own terms.

usage: check_games.py TRANSCRIPT [SCOWL_FOLDER]

Every word uses rolled letters only (each die once), has 3 or more letters and is a word of
the card's grade (word lists up to size 20, 35, 50 for cards 1, 2, 3); each entered score
is recomputed from the turn's words; a game has 8 rounds of one turn per seat, each seat
enters each category once, and the totals add up.
"""
import glob
import os
import re
import sys

FACES = ["XQJZAG", "OOEEAA", "EEEAAA", "NITYOL", "BOWFUP",
         "TORMIG", "NLDUSR", "BCDTVS", "EFHISU", "KMPCHR"]
GRADE_SIZE = {1: 20, 2: 35, 3: 50}


def load_grades(folder):
    grades = {}
    for card, limit in GRADE_SIZE.items():
        words = set()
        for path in glob.glob(os.path.join(folder, "*-words.*")):
            base = os.path.basename(path)
            m = re.fullmatch(r"(english|american)-words\.(\d+)", base)
            if not m or int(m.group(2)) > limit:
                continue
            with open(path, encoding="latin-1") as f:
                for line in f:
                    w = line.strip()
                    if 2 <= len(w) <= 15 and re.fullmatch(r"[a-z]+", w):
                        words.add(w.upper())
        grades[card] = words
    return grades


def count_len(words, lo, hi=99):
    return sum(1 for w in words if lo <= len(w) <= hi)


def tiered(count, thresholds, points):
    result = 0
    for t, p in zip(thresholds, points):
        if count >= t:
            result = p
    return result


def slam(words, letters):
    pool = list(letters)
    found = 0
    for w in words:
        if found >= 10:
            break
        for ch in w:
            if ch in pool:
                pool[pool.index(ch)] = "-"
                found += 1
    return found >= 10


def score(card, category, words, letters):
    c = card - 1
    if category == 0:
        n = count_len(words, 3, 3) if card == 1 else count_len(words, 3, 4)
        return tiered(n, [(3, 5, 10), (5, 10, 15), (10, 15, 20)][c], (15, 30, 45))
    if category == 1:
        n = count_len(words, 4, 4) if card == 1 else count_len(words, 5, 6)
        return tiered(n, [(2, 4, 6), (3, 6, 9), (6, 9, 12)][c], (15, 30, 45))
    if category == 2:
        n = count_len(words, 5) if card == 1 else count_len(words, 7)
        return tiered(n, [(1, 2, 3), (1, 2, 3), (2, 3, 4)][c], (30, 50, 70))
    if category == 3:
        present = [count_len(words, n, n) > 0 for n in (3, 4, 5, 6)] + [count_len(words, 7) > 0]
        best = run = 0
        for p in present:
            run = run + 1 if p else 0
            best = max(best, run)
        if best < 3:
            return 0
        return ((25, 50, 75) if card == 1 else (10, 25, 50))[best - 3]
    if category == 4:
        starts = {}
        for w in words:
            starts[w[0]] = starts.get(w[0], 0) + 1
        most = max(starts.values()) if starts else 0
        return tiered(most, [(3, 5, 10), (5, 10, 15), (10, 15, 20)][c], (15, 30, 45))
    if category == 5:
        return 20 if slam(words, letters) else 0
    if category == 6:
        per = {3: 1, 4: 1, 5: 2, 6: 3 if card == 1 else 2}
        return sum(per.get(len(w), 3) for w in words if len(w) >= 3)
    if category == 7:
        return 75 if len(words) >= (15, 30, 40)[c] else 0
    raise ValueError(category)


def check(path, grades):
    errors = []
    games = 0
    with open(path) as f:
        lines = [l.rstrip("\n") for l in f if l.strip()]
    i = 0
    while i < len(lines):
        head = lines[i].split()
        if head[0] != "GAME":
            errors.append(f"line {i + 1}: expected GAME")
            break
        games += 1
        seats = int(head[2])
        cards = [int(x) for x in head[3:3 + seats]]
        totals = [0] * seats
        used = [set() for _ in range(seats)]
        i += 1
        turns = 0
        while i < len(lines) and lines[i].startswith("TURN"):
            _, rnd, seat, card, letters = lines[i].split()
            rnd, seat, card = int(rnd), int(seat), int(card)
            where = f"game {games} turn {turns + 1}"
            if rnd != turns // seats or seat != turns % seats:
                errors.append(f"{where}: round {rnd} seat {seat} out of order")
            if card != cards[seat]:
                errors.append(f"{where}: card {card}, seat has {cards[seat]}")
            for k, ch in enumerate(letters):
                if ch not in FACES[k]:
                    errors.append(f"{where}: die {k} cannot show {ch}")
            words = lines[i + 1].split()[1:]
            bonus = int(lines[i + 2].split()[1])
            _, category, points = lines[i + 3].split()
            category, points = int(category), int(points)
            if len(set(words)) != len(words):
                errors.append(f"{where}: a word offered twice")
            for w in words:
                pool = list(letters)
                for ch in w:
                    if ch not in pool:
                        errors.append(f"{where}: {w} is not made of {letters}")
                        break
                    pool.remove(ch)
                if len(w) < 3:
                    errors.append(f"{where}: {w} is short")
                if grades and w not in grades[card]:
                    errors.append(f"{where}: {w} is not a word of card {card}")
            want_bonus = sum(1 for w in words if len(w) >= (7 if card == 1 else 8))
            if bonus != want_bonus:
                errors.append(f"{where}: {bonus} bonus words, {want_bonus} expected")
            if category in used[seat]:
                errors.append(f"{where}: category {category} entered twice")
            used[seat].add(category)
            want = score(card, category, words, letters)
            if points != want:
                errors.append(f"{where}: category {category} gave {points}, {want} expected from {words}")
            totals[seat] += points + 50 * bonus
            turns += 1
            i += 4
        if turns != 8 * seats:
            errors.append(f"game {games}: {turns} turns for {seats} seats")
        end = lines[i].split() if i < len(lines) else []
        if not end or end[0] != "END" or [int(x) for x in end[1:]] != totals:
            errors.append(f"game {games}: totals {end[1:]} but the turns add to {totals}")
        i += 1
    for e in errors[:40]:
        print(e)
    print(f"{games} games checked, {len(errors)} faults")
    return 1 if errors or games == 0 else 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    grades = load_grades(sys.argv[2]) if len(sys.argv) > 2 else None
    sys.exit(check(sys.argv[1], grades))
