#!/usr/bin/env python3
"""Differential cases for the big integers, answered by Python's integers.

Usage: bigint_cases.py SEED OUTPUT. One case a line: the operation, its
operands and the expected results, in hex with a leading '-' for negatives.
"""
import math
import random
import sys

SIZES = [1, 7, 8, 31, 32, 33, 63, 64, 65, 127, 128, 129, 255, 500, 511, 512, 513, 544, 545,
         1000, 1023, 1024, 1025, 1567, 2048, 2049, 3000, 4096, 4097, 8192]


def number(rng, bits, signed=False):
    bits = max(1, bits)
    style = rng.randrange(6)
    if style == 0:
        v = (1 << bits) - 1            # all ones: every carry runs through
    elif style == 1:
        v = 1 << (bits - 1)            # one bit: borrows across zero words
    else:
        v = rng.getrandbits(bits) | (1 << (bits - 1))
    return -v if signed and rng.randrange(2) else v


def h(v):
    return ("-" if v < 0 else "") + format(abs(v), "x")


def main():
    rng = random.Random(int(sys.argv[1]))
    lines = []
    for _ in range(300):
        a, b = number(rng, rng.choice(SIZES), True), number(rng, rng.choice(SIZES), True)
        lines.append(f"mul {h(a)} {h(b)} {h(a * b)}")
        lines.append(f"add {h(a)} {h(b)} {h(a + b)} {h(a - b)}")
    for _ in range(200):
        a, d = number(rng, rng.choice(SIZES)), number(rng, rng.choice(SIZES[:22]))
        lines.append(f"divmod {h(a)} {h(d)} {h(a // d)} {h(a % d)}")
        m = number(rng, rng.choice(SIZES), True)
        lines.append(f"mod {h(m)} {h(d)} {h(m % d)}")
    for bits in [8, 31, 32, 33, 64, 100, 512, 513, 1024, 1024, 1536, 2048]:
        for _ in range(3):
            m = number(rng, bits) | 1 if rng.randrange(2) else number(rng, bits)
            if m < 2:
                m = 3
            a, e = number(rng, rng.choice([bits, bits * 2, 17])), number(rng, rng.choice([1, 2, 17, bits]))
            lines.append(f"powmod {h(a)} {h(e)} {h(m)} {h(pow(a, e, m))}")
    for _ in range(80):
        n = number(rng, rng.choice(SIZES[:25]))
        while True:
            a = rng.randrange(1, n + 2) if n > 1 else 1
            if n > 1 and math.gcd(a, n) == 1:
                break
            n |= 1
            n = n + 2 if n < 3 else n
        lines.append(f"inverse {h(a)} {h(n)} {h(pow(a, -1, n))}")
    for _ in range(150):
        g = number(rng, rng.choice([1, 5, 32, 64, 200]))
        a, b = g * number(rng, rng.choice(SIZES[:25])), g * number(rng, rng.choice(SIZES[:25]))
        lines.append(f"gcd {h(a)} {h(b)} {h(math.gcd(a, b))}")
    with open(sys.argv[2], "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
