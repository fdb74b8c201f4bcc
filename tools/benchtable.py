#!/usr/bin/env python3
"""Runs the benchmarks that have an outside peer and prints one table of our
figure, the peer's, their ratio (higher is better for us) and the target.

Usage: benchtable.py BUILD_DIR
"""
import json
import os
import subprocess
import sys


def run(build, executable, pattern=None):
    path = os.path.join(build, executable)
    if not os.access(path, os.X_OK):
        print(f"  (missing {executable})", file=sys.stderr)
        return {}
    command = [path, "--benchmark_format=json"]
    if pattern:
        command.append(f"--benchmark_filter={pattern}")
    done = subprocess.run(command, capture_output=True, text=True)
    try:
        results = json.loads(done.stdout)["benchmarks"]
    except (ValueError, KeyError):
        print(f"  ({executable} gave no results: {done.stderr.strip()[:200]})", file=sys.stderr)
        return {}
    return {b["name"]: b for b in results if b.get("run_type", "iteration") == "iteration"}


def number(value, unit):
    if value is None:
        return "-"
    if unit == "B/s":
        return f"{value / 1e6:.0f} MB/s"
    if unit == "ms":
        return f"{value:.2f} ms"
    if unit == "/s":
        return f"{value / 1e6:.1f} M/s"
    return f"{value:.1f} {unit}"


def main():
    build = sys.argv[1]
    rows = []

    def add(name, ours, peer, ratio, target, unit):
        rows.append((name, number(ours, unit), number(peer, unit), "-" if ratio is None else f"{ratio:.2f}", target,
                     ratio))

    crypto = run(build, "ZANAPI/zanapi_crypto_bench")
    for name, label in (("BM_MD5", "MD5 / openssl speed md5"),
                        ("BM_BlowfishEncryptBuffer", "Blowfish CBC / openssl bf-cbc")):
        b = crypto.get(name)
        if b:
            ratio = b.get("vs_openssl")
            ours = b.get("bytes_per_second")
            add(label, ours, ours / ratio if ratio else None, ratio, ">= 0.9" if "Blowfish" in name else ">= 0.8",
                "B/s")
    for bits in (1024, 2048):
        b = crypto.get(f"BM_ModExp/{bits}")
        if b:
            ratio = b.get("vs_gmp")
            ours = b["real_time"]
            add(f"modular power {bits} bits / GMP mpz_powm", ours, ours * ratio if ratio else None, ratio, ">= 0.3",
                "ms")

    chess = run(build, "Board/chess/chess_bench", "BM_PerftRatioToReference")
    b = next((v for k, v in chess.items() if k.startswith("BM_PerftRatioToReference")), None)
    if b:
        add("chess perft 5 / stockfish go perft", b.get("ours_nodes_per_second"), b.get("reference_nodes_per_second"),
            b.get("ratio"), ">= 0.3", "/s")

    alloc = run(build, "bench/bench_allocator")
    for size in (16, 96, 200, 1024):
        ours, theirs = alloc.get(f"BlockAlloc/{size}"), alloc.get(f"malloc/{size}")
        if ours and theirs:
            o, t = ours["items_per_second"], theirs["items_per_second"]
            add(f"block allocator {size} B / glibc malloc", o, t, o / t, ">= 0.9", "/s")

    lists = run(build, "ZANAPI/zanapi_list_bench")
    for arg, label in ((1, "10,000 sorted list inserts"), (2, "10,000 list inserts at the front")):
        b = lists.get(f"Inserts/{arg}")
        if b:
            add(label, b["real_time"], None, None, "< 15 ms" if arg == 1 else "", "ms")

    http = run(build, "ZANAPI/zanapi_http_bench")
    ours = http.get("BM_HTTPGetOp/select:0/iterations:3/manual_time") or next(
        (v for k, v in http.items() if k.startswith("BM_HTTPGetOp/select:0")), None)
    curl = next((v for k, v in http.items() if k.startswith("BM_Curl")), None)
    if ours and curl:
        add("HTTP download / curl", ours["MB/s"] * 1e6, curl["MB/s"] * 1e6, ours["MB/s"] / curl["MB/s"], "", "B/s")

    gif = run(build, "ZANAPI/zanapi_gif_bench")
    for name, b in gif.items():
        if "ratio" in b:
            add(f"GIF decoding, {name.split('/')[1]} / Pillow", b["MPix/s"] * 1e6,
                b["PillowMPix/s"] * 1e6, b["ratio"], "", "/s")

    header = ("benchmark", "project", "peer", "ratio", "target")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(5)]
    line = lambda r: "  ".join(str(r[i]).ljust(widths[i]) if i == 0 else str(r[i]).rjust(widths[i]) for i in range(5))
    print(line(header))
    print("  ".join("-" * w for w in widths))
    for r in rows:
        print(line(r))
    print("(The frame path's blit and flush benchmarks against memcpy are not built yet.)")


if __name__ == "__main__":
    main()
