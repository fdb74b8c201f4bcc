#!/usr/bin/env python3
"""Mean one-seat totals of seeded Zadi Vuvez games per score card, with their spread.

    tools/zadivuvez/mean_scores.py [TOOL [DATAFOLDER [GAMES]]]

Plays seeds 1 to GAMES (40, at least 10) for each card 1 to 3 with the zadivuvez tool and prints the
games played, the mean total, the standard deviation, the 95 % interval of the mean
(Student's t) and the lowest and highest totals. The same build gives the same figures.
"""
import math
import statistics
import subprocess
import sys

# Student's t at 97.5 % for n - 1 degrees of freedom, n = 10, 20, 30, 40, 60, 120; beyond, 1.96.
T975 = {9: 2.262, 19: 2.093, 29: 2.045, 39: 2.023, 59: 2.001, 119: 1.980}


def t975(df):
    for limit in sorted(T975):
        if df <= limit:
            return T975[limit]
    return 1.96


def main():
    tool = sys.argv[1] if len(sys.argv) > 1 else "build/tools/zadivuvez"
    data = sys.argv[2] if len(sys.argv) > 2 else "build/disc/Gamehall/data"
    games = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    if games < 10:
        sys.exit("at least 10 games")
    for card in (1, 2, 3):
        totals = []
        for seed in range(1, games + 1):
            out = subprocess.run([tool, data, str(seed), str(card)], capture_output=True, text=True, check=True).stdout
            end = [line for line in out.splitlines() if line.startswith("END ")]
            if not end:
                sys.exit(f"seed {seed} card {card}: no END line")
            totals.append(int(end[-1].split()[1]))
        mean, sd = statistics.mean(totals), statistics.stdev(totals)
        half = t975(games - 1) * sd / math.sqrt(games)
        print(f"card {card}: {games} games, mean {mean:.1f}, sd {sd:.1f}, 95 % interval {mean - half:.1f} "
              f"to {mean + half:.1f}, lowest {min(totals)}, highest {max(totals)}")


if __name__ == "__main__":
    main()
