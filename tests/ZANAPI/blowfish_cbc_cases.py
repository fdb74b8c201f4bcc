#!/usr/bin/env python3
"""Blowfish buffer-format cases, encrypted by python3-cryptography in CBC mode.

Usage: blowfish_cbc_cases.py SEED OUTPUT. One case a line: key, IV, data (or
'-'), cipher text, in hex. The plain text is the buffer format: LE32 length,
the data, then 1 to 8 zero bytes.
"""
import random
import sys
import warnings

warnings.simplefilter("ignore")
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes  # noqa: E402


def main():
    rng = random.Random(int(sys.argv[1]))
    lines = []
    for size in list(range(0, 40)) + [rng.randrange(40, 5000) for _ in range(60)]:
        key = rng.randbytes(rng.randrange(5, 57))
        iv = rng.randbytes(8)
        data = rng.randbytes(size)
        plain = len(data).to_bytes(4, "little") + data
        plain += bytes(8 - len(plain) % 8)
        enc = Cipher(algorithms.Blowfish(key), modes.CBC(iv)).encryptor()
        cipher = enc.update(plain) + enc.finalize()
        lines.append(f"{key.hex()} {iv.hex()} {data.hex() or '-'} {cipher.hex()}")
    with open(sys.argv[2], "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
