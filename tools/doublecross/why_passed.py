#!/usr/bin/env python3
"""Tells why the computer passed while it held a word, from the driver's trace.

usage: why_passed.py [-v] TRANSCRIPT...

Each TRANSCRIPT is doublecrossplay output made with --trace=passes. For every game that ended
with everybody passing, the words of its own skill that the last passer held (its HELD line)
are followed through the trace of that turn: whether a window of the word's line started on
the word's first square (also one right after a letter), whether that window was in the lists
the passes search, whether a pass reached it, and why a word it searched was refused. -v prints each word; the totals close the output.
"""
import re
import sys

LINE = re.compile(r"TRACE line (across|down) [A-Z]\((\d+),(\d+)\): walk from (\d+)")
START = re.compile(r'TRACE   start (\d+) "')
NOT_TRIED = re.compile(r"TRACE   starts? (\d+)(?:\.\.(\d+))?:? not tried \((.*?)\)")
ENTRY = re.compile(r"TRACE   #(\d+) (across|down) [A-Z]\((\d+),(\d+)\) from (\d+) ")
SEARCH = re.compile(r"TRACE pass (\d) #(\d+): (across|down) [A-Z]\((\d+),(\d+)\) from (\d+) ")
HELD = re.compile(r" ([A-Z]+)\((\d+),(\d+)\)([ad])(-?)")


def windows_of(turn):
    """The windows built, the starts not tried and the lines analysed, by line and anchor."""
    built, skipped, lines, line = [], [], set(), None
    for l in turn:
        m = LINE.match(l)
        if m:
            line = (m.group(1), int(m.group(2)), int(m.group(3)))
            lines.add(line)
            continue
        if l.startswith("TRACE line"):
            line = None
            continue
        if line is None:
            continue
        m = START.match(l)
        if m:
            built.append(line + (int(m.group(1)), l.rsplit("; ", 1)[-1]))
            continue
        m = NOT_TRIED.match(l)
        if m:
            hi = int(m.group(2) or m.group(1))
            skipped.append(line + (int(m.group(1)), hi, m.group(3)))
    return built, skipped, lines


def lists_of(turn):
    lists, current = {}, None
    for l in turn:
        m = re.match(r"TRACE list (\d): ", l)
        if m:
            current = int(m.group(1))
            lists[current] = []
            continue
        m = ENTRY.match(l)
        if m and current:
            lists[current].append((m.group(2), int(m.group(3)), int(m.group(4)), int(m.group(5))))
        elif not l.startswith("TRACE   #"):
            current = None
    return lists


def reason(word, x, y, d, turn):
    built, skipped, lines = windows_of(turn)
    lists = lists_of(turn)
    searched = {(m.group(3), int(m.group(4)), int(m.group(5)), int(m.group(6)))
                for m in map(SEARCH.match, turn) if m}
    direction = "across" if d == "a" else "down"
    first, line = (x, y) if d == "a" else (y, x)
    span = range(first, first + len(word))

    def on_word(ax, ay):
        return (ay == line and ax in span) if d == "a" else (ax == line and ay in span)

    mine = [w for w in built if w[0] == direction and on_word(w[1], w[2]) and w[3] == first]
    if not mine:
        why = [s[5] for s in skipped if s[0] == direction and on_word(s[1], s[2]) and s[3] <= first <= s[4]]
        if why:
            return "no window starts on it: " + why[0]
        if not any(l[0] == direction and on_word(l[1], l[2]) for l in lines):
            return "no anchor on its line"
        return "no window starts on it: outside the walk"
    found = []
    for w in mine:
        key = w[:4]
        if key in searched:
            refused = [l.split(" refused: ", 1)[1] for l in turn if l.startswith("TRACE     %s refused: " % word)]
            if refused:
                # The letter and its square vary; what the server would say of it does not.
                return "searched, refused: " + re.sub(r"^its letter [A-Z] at \(\d+,\d+\): .*",
                                                     "a letter laid as the server lays it makes no legal partial word",
                                                     refused[0])
            return "searched, not found"
        where = [(c, lists[c].index(key)) for c in (1, 2, 3) if key in lists.get(c, [])]
        found.append("in list %d at #%d" % where[0] if where else "in no list")
    if any(f.startswith("in list 1") for f in found):
        return "in list 1 after pass 1 ended"
    if any(f.startswith("in list 3") for f in found):
        return "in list 3 after pass 2 ended"
    if any(f.startswith("in list 2") for f in found):
        return "in list 2 after pass 3 ended"
    return "built, in no list"


def games(path):
    """Each game's last pass: its HELD line and the trace of that turn."""
    with open(path) as f:
        lines = [l.rstrip("\n") for l in f]
    game, last_held, turn = "", None, []
    for l in lines:
        if l.startswith("GAME"):
            game, last_held = l[5:], None
        elif l.startswith("TRACE seat"):
            turn = [l]
        elif l.startswith("TRACE"):
            turn.append(l)
        elif l.startswith("HELD"):
            last_held = (l, turn)
        elif l.startswith("ENDED all-passed") and last_held:
            yield game, last_held[0], last_held[1]


def main():
    args = [a for a in sys.argv[1:] if a != "-v"]
    verbose = "-v" in sys.argv[1:]
    if not args:
        print(__doc__)
        return 2
    totals, passers, holding = {}, 0, 0
    for path in args:
        for game, held, turn in games(path):
            passers += 1
            words = [(w, int(x), int(y), d) for w, x, y, d, other in HELD.findall(held) if not other]
            holding += bool(words)
            for w, x, y, d in words:
                why = reason(w, x, y, d, turn)
                totals[why] = totals.get(why, 0) + 1
                if verbose:
                    print("%s: %s(%d,%d)%s: %s" % (game, w, x, y, d, why))
    print("%d last passers, %d holding words of their own skill; the words:" % (passers, holding))
    for why, n in sorted(totals.items(), key=lambda kv: -kv[1]):
        print("%6d %s" % (n, why))
    return 0


if __name__ == "__main__":
    sys.exit(main())
