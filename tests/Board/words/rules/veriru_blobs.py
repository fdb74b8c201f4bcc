"""Reads the saved-game records a headless Veriru game wrote after every turn, at their own
offsets, and checks them against the word lists the data set is built from: every run of two
or more letters on the board is a word a computer may play (a list of size 50 or below), and
the word a computer built is in the lists of its level (20, 35 or 50).

Usage: veriru_blobs.py RECORDS SCOWL_FOLDER
Each record: the 644-byte game, one byte of level (0..2), 16 bytes of the word (zero-padded)."""
import struct
import sys

BLOB = 644
SIZES = (10, 20, 35, 40, 50)


def words_up_to(folder, limit):
    words = set()
    for size in SIZES:
        if size > limit:
            continue
        for kind in ("english-words.", "american-words."):
            with open(f"{folder}/{kind}{size}", encoding="latin-1") as f:
                for line in f:
                    w = line.strip()
                    if 2 <= len(w) <= 15 and w.isascii() and w.isalpha() and w.islower():
                        words.add(w.upper())
    return words


def main():
    records, folder = sys.argv[1], sys.argv[2]
    by_level = {0: words_up_to(folder, 20), 1: words_up_to(folder, 35), 2: words_up_to(folder, 50)}
    data = open(records, "rb").read()
    size = BLOB + 17
    failures = []
    for n in range(len(data) // size):
        rec = data[n * size:(n + 1) * size]
        (game_count, in_progress, paused, rounds, seat, target) = struct.unpack_from("<IbBBbh", rec, 0)
        board = rec[10:179]
        rack = rec[179:186]
        bag = rec[186:586]
        bag_pos, ticks = struct.unpack_from("<Ii", rec, 588)
        seats = [struct.unpack_from("<BxhbBxxI", rec, 596 + 12 * i) for i in range(4)]
        level = rec[BLOB]
        word = rec[BLOB + 1:BLOB + 17].rstrip(b"\0").decode()
        if not 0 <= bag_pos <= 400 or not -1 <= seat <= 3 or (seat >= 0 and not seats[seat][0]):
            failures.append(f"record {n}: bag {bag_pos}, seat {seat}")
        if any(not 65 <= b <= 90 for b in bag) or any(b and not 65 <= b <= 90 for b in rack):
            failures.append(f"record {n}: letters out of A-Z")
        cells = [[board[x * 13 + y] for y in range(13)] for x in range(13)]
        runs = []
        for line in range(26):
            run = ""
            for pos in range(14):
                c = 0
                if pos < 13:
                    c = cells[pos][line] if line < 13 else cells[line - 13][pos]
                if c:
                    if not seats[(c >> 5) & 3][0] or c & 0x80:
                        failures.append(f"record {n}: tile owner not playing or not fixed")
                    run += chr(64 + (c & 31))
                    continue
                if len(run) >= 2:
                    runs.append(run)
                run = ""
        for r in runs:
            if r not in by_level[2]:
                failures.append(f"record {n}: {r} is on the board but not a computer's word")
        if word and word not in by_level[min(level, 2)]:
            failures.append(f"record {n}: the computer built {word} outside its level {level}")
    if failures:
        print("\n".join(failures[:20]))
        return 1
    print(f"{len(data) // size} records checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
