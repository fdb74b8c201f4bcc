#!/usr/bin/env python3
"""Works out on its own which bones of a hand fit a layout's open ends and the Fives total
of those ends, from each branch's chain of bones, and compares with the table's answers.

Input lines: "case VARIATION", "branch ID N0 N1 ...", "hand N ...", "table FITS... / TOTAL".
Exit status 0 when every case agrees."""
import sys

PIPS = [(a, b) for a in range(7) for b in range(a, 7)]


def open_end(chain, start):
    """The pip left open after laying the chain's bones (after its root) from `start`."""
    pip = start
    for n in chain[1:]:
        a, b = PIPS[n]
        if pip == a:
            pip = b
        elif pip == b:
            pip = a
        else:
            raise ValueError("chain does not match at bone %d" % n)
    return pip


def solve(variation, branches, hand):
    root = branches[0][0]
    ra, rb = PIPS[root]
    ends = {}
    for bid, chain in branches.items():
        start = rb if bid == 1 else ra
        ends[bid] = (open_end(chain, start), chain)
    fits = sorted(n for n in hand if any(p in PIPS[n] for p, _ in ends.values()))
    total = 0
    if variation == 4:
        spinner = ra == rb and len(branches) == 4
        started = [bid for bid, chain in branches.items() if len(chain) > 1]
        for bid, (pip, chain) in ends.items():
            if spinner and len(chain) == 1:
                continue  # an arm of the spinner nobody has played on
            last = PIPS[chain[-1]]
            total += pip * (2 if last[0] == last[1] else 1)
        if spinner and len(started) <= 1:
            total += 2 * ra
    return fits, total


def main(path):
    bad = 0
    cases = 0
    variation, branches, hand = 0, {}, []
    for line in open(path):
        words = line.split()
        if not words:
            continue
        if words[0] == "case":
            variation, branches, hand = int(words[1]), {}, []
        elif words[0] == "branch":
            branches[int(words[1])] = [int(w) for w in words[2:]]
        elif words[0] == "hand":
            hand = [int(w) for w in words[1:]]
        elif words[0] == "table":
            slash = words.index("/")
            table_fits = sorted(int(w) for w in words[1:slash])
            table_total = int(words[slash + 1])
            fits, total = solve(variation, branches, hand)
            cases += 1
            if fits != table_fits or (variation == 4 and total != table_total):
                bad += 1
                print("case %d: fits %s against %s, total %d against %d" % (cases, fits, table_fits, total, table_total))
    print("%d cases, %d disagree" % (cases, bad))
    return 1 if bad or cases == 0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
