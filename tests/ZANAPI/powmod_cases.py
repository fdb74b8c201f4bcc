#!/usr/bin/env python3
"""Modular powers for the windowed Montgomery path and the even-modulus path,
answered by Python's integers.

Usage: powmod_cases.py SEED OUTPUT. One case a line: powmod BASE EXPONENT MODULUS
RESULT in hex, a leading '-' for a negative base or exponent.
"""
import math
import random
import sys

BITS = [512, 520, 1023, 1024, 1536, 2048, 3072, 4096]


def h(v):
    return ("-" if v < 0 else "") + format(abs(v), "x")


def top(rng, bits):
    return rng.getrandbits(bits) | (1 << (bits - 1))


def main():
    rng = random.Random(int(sys.argv[1]))
    cases = []
    for bits in BITS:
        odd = top(rng, bits) | 1
        even = top(rng, bits) & ~1
        all_ones = (1 << bits) - 1
        for m in (odd, all_ones):
            # full exponents, the window's edges, and operands beyond the modulus
            cases.append((rng.randrange(m), top(rng, bits), m))
            cases.append((m - 1, top(rng, bits), m))
            cases.append((top(rng, 2 * bits + 5), top(rng, 64), m))
            cases.append((m + 5, (1 << 37) - 1, m))
            cases.append((rng.randrange(m), 1, m))
            cases.append((rng.randrange(m), 0, m))
            cases.append((0, 31, m))
            cases.append((-top(rng, bits // 2), 65537, m))
        cases.append((rng.randrange(even), top(rng, 40), even))
        cases.append((top(rng, bits + 9), 3, even))
        cases.append((rng.randrange(even), 0, even))
        cases.append((rng.randrange(even), 1, even))
    for m in (1, 3, 2):
        for e in (0, 1, 5):
            cases.append((7, e, m))
    lines = [f"powmod {h(a)} {h(e)} {h(m)} {h(pow(a, e, m))}" for a, e, m in cases]
    # Negative exponents give the inverse of the power.
    for bits in (512, 2048):
        m = top(rng, bits) | 1
        while True:
            a = rng.randrange(2, m)
            if math.gcd(a, m) == 1:
                break
        e = top(rng, bits // 2)
        lines.append(f"powmod {h(a)} {h(-e)} {h(m)} {h(pow(a, -e, m))}")
    with open(sys.argv[2], "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
