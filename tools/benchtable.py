#!/usr/bin/env python3
"""Runs the benchmarks behind every speed the project promises and prints one table: our
figure (median and minimum of the repetitions), the peer's or the floor's, their ratio
(higher is better for us), the goal and whether it is met.

Usage: benchtable.py BUILD_DIR [REPETITIONS]
"""
import json
import os
import statistics
import subprocess
import sys

TICK_MS = 1000.0 / 60.0


def find(build, executable):
    for folder, _, files in os.walk(build):
        if executable in files:
            path = os.path.join(folder, executable)
            if os.access(path, os.X_OK):
                return path
    return None


def run(build, executable, repetitions, pattern=None):
    """Each benchmark's repetitions: name -> list of result dicts."""
    path = find(build, executable)
    if not path:
        print(f"  (missing {executable})", file=sys.stderr)
        return {}
    command = [path, "--benchmark_format=json", f"--benchmark_repetitions={repetitions}"]
    if pattern:
        command.append(f"--benchmark_filter={pattern}")
    done = subprocess.run(command, capture_output=True, text=True, cwd=os.path.dirname(path))
    try:
        results = json.loads(done.stdout)["benchmarks"]
    except (ValueError, KeyError):
        print(f"  ({executable} gave no results: {done.stderr.strip()[:200]})", file=sys.stderr)
        return {}
    runs = {}
    for b in results:
        if b.get("run_type", "iteration") == "iteration":
            runs.setdefault(b.get("run_name", b["name"]), []).append(b)
    return runs


def values(samples, key):
    return [s[key] for s in samples if key in s and s[key] is not None]


def number(value, unit):
    if value is None:
        return "-"
    if unit == "B/s":
        return f"{value / 1e6:.0f} MB/s"
    if unit == "ms":
        return f"{value:.2f} ms"
    if unit == "us":
        return f"{value:.1f} us"
    if unit == "/s":
        return f"{value / 1e6:.2f} M/s"
    if unit == "MP/s":
        return f"{value:.0f} MP/s"
    return f"{value:.2f}"


class Table:
    def __init__(self):
        self.rows = []

    def add(self, name, samples, unit, peer=None, ratios=None, goal=None, higher=True):
        """samples: our figures; ratios: our figure over the peer's per repetition (higher
        is better); goal: the ratio's floor, or for a time without a peer its ceiling."""
        if not samples:
            return
        median, least = statistics.median(samples), min(samples)
        best = max(samples) if higher else least
        ratio = statistics.median(ratios) if ratios else None
        if goal is None:
            met = ""
        elif ratio is not None:
            met = "yes" if ratio >= goal else "no"
        else:
            met = "yes" if median <= goal else "no"
        goal_text = "" if goal is None else (f">= {goal:g}" if ratio is not None else f"<= {number(goal, unit)}")
        self.rows.append((name, number(median, unit), number(best, unit), number(peer, unit),
                          "-" if ratio is None else f"{ratio:.2f}", goal_text, met))

    def print(self):
        header = ("benchmark", "median", "best", "peer", "ratio", "goal", "met")
        widths = [max(len(str(r[i])) for r in self.rows + [header]) for i in range(len(header))]
        line = lambda r: "  ".join(str(r[i]).ljust(widths[i]) if i == 0 else str(r[i]).rjust(widths[i])
                                   for i in range(len(header)))
        print(line(header))
        print("  ".join("-" * w for w in widths))
        for r in self.rows:
            print(line(r))
        met = sum(1 for r in self.rows if r[6] == "yes")
        goals = sum(1 for r in self.rows if r[6])
        print(f"{met} of {goals} goals met; best is the fastest repetition.")


def time_ms(samples):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    return [s["real_time"] * scale.get(s.get("time_unit", "ns"), 1e-6) for s in samples]


def main():
    build = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    t = Table()

    crypto = run(build, "zanapi_crypto_bench", repetitions)
    for name, label, goal in (("BM_MD5", "MD5 / openssl speed md5", 0.8),
                              ("BM_BlowfishEncryptBuffer", "Blowfish CBC / openssl bf-cbc", 0.9)):
        s = crypto.get(name, [])
        t.add(label, values(s, "bytes_per_second"), "B/s", ratios=values(s, "vs_openssl"), goal=goal)
    for bits in (1024, 2048):
        s = crypto.get(f"BM_ModExp/{bits}", [])
        gmp = values(s, "gmp_ms")
        t.add(f"modular power {bits} bits / GMP mpz_powm", time_ms(s), "ms", peer=statistics.median(gmp) if gmp else None,
              ratios=values(s, "vs_gmp"), goal=0.5, higher=False)

    chess = run(build, "chess_bench", repetitions, "BM_PerftRatioToReference|BM_EngineMoveAtLevel")
    s = next((v for k, v in chess.items() if k.startswith("BM_PerftRatioToReference")), [])
    t.add("chess perft 5 / stockfish go perft", values(s, "ours_nodes_per_second"), "/s",
          peer=statistics.median(values(s, "reference_nodes_per_second")) if s else None,
          ratios=values(s, "ratio"), goal=0.5)

    alloc = run(build, "bench_allocator", repetitions)
    for size in (16, 96, 200, 1024):
        ours, theirs = alloc.get(f"BlockAlloc/{size}", []), alloc.get(f"malloc/{size}", [])
        o, m = values(ours, "items_per_second"), values(theirs, "items_per_second")
        t.add(f"block allocator {size} B / glibc malloc", o, "/s", peer=statistics.median(m) if m else None,
              ratios=[a / b for a, b in zip(o, m)] if m else None, goal=1.0)

    sprites = run(build, "bench_sprites", repetitions)
    for name, label, goal in (("BM_BlitOpaque", "opaque blit / memcpy", 0.5), ("BM_BlitBlended", "blended blit / memcpy", 0.25),
                              ("BM_BlitScaled", "scaled blit / memcpy", 0.5)):
        s = sprites.get(name, [])
        t.add(label, values(s, "MP/s"), "MP/s", ratios=values(s, "vs_memcpy"), goal=goal)
    window = run(build, "bench_window", repetitions)
    for name, label, goal in (("Flush/full_640x480", "full 640 x 480 flush / memcpy", 0.8),
                              ("Flush/rects_30", "30-rectangle flush / memcpy", None)):
        s = window.get(name, [])
        t.add(label, time_ms(s), "ms", ratios=values(s, "vs_memcpy"), goal=goal, higher=False)

    lists = run(build, "zanapi_list_bench", repetitions)
    for arg, label in ((1, "10,000 sorted list inserts"), (2, "10,000 list inserts at the front")):
        t.add(label, time_ms(lists.get(f"Inserts/{arg}", [])), "ms", goal=15.0 if arg == 1 else None, higher=False)

    http = run(build, "zanapi_http_bench", repetitions)
    ours = next((v for k, v in http.items() if k.startswith("BM_HTTPGetOp/select:0")), [])
    curl = next((v for k, v in http.items() if k.startswith("BM_Curl")), [])
    o, c = values(ours, "MB/s"), values(curl, "MB/s")
    if o and c:
        t.add("HTTP download / curl", [x * 1e6 for x in o], "B/s", peer=statistics.median(c) * 1e6,
              ratios=[a / statistics.median(c) for a in o])

    gif = run(build, "zanapi_gif_bench", repetitions)
    for name, s in gif.items():
        pillow = values(s, "PillowMPix/s")
        if values(s, "ratio"):
            t.add(f"GIF decoding, {name.split('/')[1]} / Pillow (palette kept)", [x * 1e6 for x in values(s, "MPix/s")], "/s",
                  peer=statistics.median(pillow) * 1e6 if pillow else None, ratios=values(s, "ratio"))

    # Each game's computer move against the 16.7 ms tick.
    for level in range(3):
        s = next((v for k, v in chess.items() if k.startswith(f"BM_EngineMoveAtLevel/{level}")), [])
        t.add(f"chess move at level {level}", time_ms(s), "ms", goal=TICK_MS, higher=False)
    reversi = run(build, "reversi_bench", repetitions)
    worst = max((statistics.median(time_ms(s)) for s in reversi.values()), default=None)
    if worst is not None:
        t.add("Reversi expert move (slowest position)", [worst], "ms", goal=TICK_MS, higher=False)
    for executable, label, key in (("checkers_bench", "Checkers move", "mean_ms"),
                                   ("chinese_bench", "Chinese Checkers expert move (worst)", "worst_ms"),
                                   ("rummysquares_bench", "Rummy Squares play", "mean_ms"),
                                   ("mancala_bench", "Mancala expert move in whole games (slowest)", "slowest_ms")):
        runs = run(build, executable, repetitions)
        figures = [x for s in runs.values() for x in values(s, key)]
        if figures:
            t.add(label, [max(figures)], "ms", goal=TICK_MS, higher=False)
    veriru = run(build, "veriru_bench", repetitions, "BM_VeriruThinkOneCall")
    slowest = max((statistics.median(time_ms(s)) for s in veriru.values()), default=None)
    if slowest is not None:
        t.add("Veriru computer's think, one call (slowest level)", [slowest], "ms", goal=TICK_MS, higher=False)
    for executable, label in (("pachisi_bench", "Pachisi move"), ("master_bench", "Master Match expert guess"),
                              ("bumper_bench", "Bumper move"),
                              ("dominoes_bench", "Dominoes choice"), ("backgammon_bench", "Backgammon move")):
        runs = run(build, executable, repetitions)
        slowest = max((statistics.median(time_ms(s)) for k, s in runs.items() if "Headless" not in k and "Whole" not in k),
                      default=None)
        if slowest is not None:
            t.add(f"{label} (slowest case)", [slowest], "ms", goal=TICK_MS, higher=False)

    saves = run(build, "bench_savedgames", repetitions)
    for name, label in (("RestoreListOf100Saves", "restore list of 100 saves"),
                        ("StatisticsPlayersOf100Files", "statistics of 100 player files")):
        t.add(label, time_ms(saves.get(name, [])), "ms", higher=False)

    t.print()


if __name__ == "__main__":
    main()
