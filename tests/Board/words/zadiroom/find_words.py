#!/usr/bin/env python3
"""Prints the words that the ten rolled letters make, longest first, one a line.

usage: find_words.py LETTERS [SCOWL_FOLDER] [COUNT]

A word uses each rolled letter at most once, has 3 to 10 letters of a to z only and stands
in one of the word lists up to size 50 (vocabulary 2 of the game's dictionary).
"""
import collections
import glob
import os
import re
import sys


def words_of(folder):
    words = set()
    for path in glob.glob(os.path.join(folder, "*-words.*")):
        m = re.fullmatch(r"(english|american)-words\.(\d+)", os.path.basename(path))
        if not m or int(m.group(2)) > 50:
            continue
        with open(path, encoding="latin-1") as f:
            for line in f:
                w = line.strip()
                if 3 <= len(w) <= 10 and re.fullmatch(r"[a-z]+", w):
                    words.add(w.upper())
    return words


def main():
    letters = sys.argv[1].upper()
    folder = sys.argv[2] if len(sys.argv) > 2 else "/usr/share/dict/scowl"
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 12
    have = collections.Counter(letters)
    found = [w for w in words_of(folder) if not collections.Counter(w) - have]
    found.sort(key=lambda w: (-len(w), w))
    for w in found[:count]:
        print(w)


if __name__ == "__main__":
    main()
