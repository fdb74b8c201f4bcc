#!/usr/bin/env python3
"""Plays seeded computer-only Double Cross games in bulk and sums how they ended.

usage: play_games.py DOUBLECROSSPLAY DATAFOLDER OUTFOLDER [SEEDS [JOBS [SCOWL_FOLDER]]]

For skills 1 to 3 and each of 2, 3 and 4 seats and 2 seats in grid mode, seeds 1 to SEEDS
(200: 2,400 games) are played with DOUBLECROSSPLAY, at most JOBS (4) at a time, into one
transcript per skill and table in OUTFOLDER; check_games.py then checks them all and prints
its table of endings.
"""
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

TABLES = [(2, []), (3, []), (4, []), (2, ["grid"])]


def play(player, data, path, skill, seats, extra, seeds):
    with open(path, "w") as out:
        for seed in range(1, seeds + 1):
            subprocess.run([player, data, str(seed), str(seats), str(skill)] + extra, stdout=out,
                           stderr=subprocess.DEVNULL, check=False)
    return path


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    player, data, folder = sys.argv[1:4]
    seeds = int(sys.argv[4]) if len(sys.argv) > 4 else 200
    jobs = int(sys.argv[5]) if len(sys.argv) > 5 else 4
    os.makedirs(folder, exist_ok=True)
    tasks = []
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for skill in (1, 2, 3):
            for seats, extra in TABLES:
                name = "skill%d-seats%d%s.txt" % (skill, seats, "-grid" if extra else "")
                tasks.append(pool.submit(play, player, data, os.path.join(folder, name), skill, seats, extra,
                                         seeds))
        paths = [t.result() for t in tasks]
    checker = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_games.py")
    return subprocess.run([sys.executable, checker, ",".join(paths)] + sys.argv[6:7], check=False).returncode


if __name__ == "__main__":
    sys.exit(main())
