#!/usr/bin/env python3
"""Keys of the authentication tests: one set of parameters, several key pairs.

Usage: auth_keys.py SEED OUTPUT. Writes "NAME.public HEX" and "NAME.private HEX" lines
(DER SEQUENCEs of p, q, g, y and x). Made for the tests only; nothing trusts them.
"""
import random
import sys

sys.dont_write_bytecode = True  # nothing written beside the sources
from elgamal_fixture import der_key, gen_params  # noqa: E402

ROLES = ("verifier", "keyblock", "server", "user", "rogue")


def main():
    rng = random.Random(int(sys.argv[1]))
    p, q, g = gen_params(512, 160, rng)
    lines = []
    for role in ROLES:
        x = rng.randrange(2, q)
        y = pow(g, x, p)
        lines.append(f"{role}.public {der_key(p, q, g, y).hex()}")
        lines.append(f"{role}.private {der_key(p, q, g, y, x).hex()}")
    with open(sys.argv[2], "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
