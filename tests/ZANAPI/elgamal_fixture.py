#!/usr/bin/env python3
"""Key, cipher text and signature fixtures for the public-key cipher tests.

Usage: elgamal_fixture.py SEED OUTPUT. Writes one "name value" line per item, values in hex (empty data as "-").
Keys are DER SEQUENCEs of INTEGERs: p, q, g, y (and x for a private key).
Cipher text: LE32 block count, then per block a and b, K bytes each, with
M = zeros | chunk | chunk length in K-1 bytes. Signatures: r | s over q with
r = (g^k mod p + h) mod q, s = k - x*r mod q, h from the MD5 of the data.
"""
import hashlib
import random
import sys


def is_probable_prime(n, rng, rounds=32):
    if n < 2:
        return False
    for small in (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37):
        if n % small == 0:
            return n == small
    d, s = n - 1, 0
    while d % 2 == 0:
        d //= 2
        s += 1
    for _ in range(rounds):
        a = rng.randrange(2, n - 1)
        x = pow(a, d, n)
        if x in (1, n - 1):
            continue
        for _ in range(s - 1):
            x = x * x % n
            if x == n - 1:
                break
        else:
            return False
    return True


def gen_prime(bits, rng):
    while True:
        c = rng.getrandbits(bits) | (1 << (bits - 1)) | 1
        if is_probable_prime(c, rng):
            return c


def gen_params(pbits, qbits, rng, top_byte=0x80):
    """p = k*q + 1 of exactly pbits bits (top byte at least top_byte), g of order q."""
    q = gen_prime(qbits, rng)
    low = (top_byte << (pbits - 8)) // q + 1
    high = ((1 << pbits) - 1) // q
    while True:
        k = rng.randrange(low, high) & ~1
        p = k * q + 1
        if p.bit_length() == pbits and is_probable_prime(p, rng):
            break
    while True:
        g = pow(rng.randrange(2, p - 1), (p - 1) // q, p)
        if g > 1:
            return p, q, g


def der_length(n):
    if n < 0x80:
        return bytes([n])
    body = n.to_bytes((n.bit_length() + 7) // 8, "big")
    return bytes([0x80 | len(body)]) + body


def der_integer(v):
    body = v.to_bytes(v.bit_length() // 8 + 1, "big")  # keeps a 0 byte before a set top bit
    return b"\x02" + der_length(len(body)) + body


def der_key(*values):
    body = b"".join(der_integer(v) for v in values)
    return b"\x30" + der_length(len(body)) + body


def key_len(p):
    return p.bit_length() // 8


def encrypt(p, g, y, data, rng):
    K = key_len(p)
    chunk = K - 3
    blocks = [data[i:i + chunk] for i in range(0, len(data), chunk)]
    out = len(blocks).to_bytes(4, "little")
    for c in blocks:
        m = int.from_bytes(bytes(K - 2 - len(c)) + c + bytes([len(c)]), "big")
        k = rng.randrange(2, p - 1)
        out += pow(g, k, p).to_bytes(K, "big") + (pow(y, k, p) * m % p).to_bytes(K, "big")
    return out


def digest_number(data, q):
    d = hashlib.md5(data).digest()
    qbytes = (q.bit_length() + 7) // 8
    if q.bit_length() > 128:
        return int.from_bytes(d, "big")
    return int.from_bytes(d[:qbytes], "big") >> (8 * qbytes - q.bit_length() + 1)


def sign(p, q, g, x, data, rng):
    h = digest_number(data, q)
    while True:
        k = rng.randrange(1, q)
        r = (pow(g, k, p) + h) % q
        if r:
            break
    s = (k - x * r) % q
    n = (q.bit_length() + 7) // 8
    return r.to_bytes(n, "big") + s.to_bytes(n, "big")


LINES = []


def emit(name, value):
    LINES.append(f"{name} {value.hex() if value else '-'}")


def write_key_set(prefix, pbits, qbits, rng):
    p, q, g = gen_params(pbits, qbits, rng)
    x = rng.randrange(2, q)
    y = pow(g, x, p)
    emit(prefix + ".public", der_key(p, q, g, y))
    emit(prefix + ".private", der_key(p, q, g, y, x))
    for i, size in enumerate((0, 1, 125, 126, 300)):
        data = bytes(rng.getrandbits(8) for _ in range(size))
        if size:
            data = bytes(min(2, size)) + data[2:]  # leading zeros must survive
        emit(f"{prefix}.plain{i}", data)
        emit(f"{prefix}.cipher{i}", encrypt(p, g, y, data, rng))
    for i, size in enumerate((0, 20, 1000)):
        data = bytes(rng.getrandbits(8) for _ in range(size))
        emit(f"{prefix}.message{i}", data)
        emit(f"{prefix}.signature{i}", sign(p, q, g, x, data, rng))


def main():
    rng = random.Random(int(sys.argv[1]))
    write_key_set("k1024", 1024, 160, rng)   # digest used whole (q above 128 bits)
    write_key_set("k512", 512, 100, rng)     # digest cut to q's size
    with open(sys.argv[2], "w") as out:
        out.write("\n".join(LINES) + "\n")


if __name__ == "__main__":
    main()
