# Class counts of every five-card hand for each of the eleven machines, by plain poker
# rules with wild cards standing for whatever card is best (five wild cards are five of a
# kind; a wild royal needs a card that is not wild). Hands are counted by rank multiset
# and the number of wild cards, with the suit assignments counted, not enumerated.
from itertools import combinations_with_replacement
from math import comb, prod

NAMES = {
    0: "RF SF 4K FH F S 3K 2P JJ", 1: "RF SF 4K FH F S 3K 2P JJ", 3: "RF SF 4K FH F S 3K 2P TT",
    4: "RF SF 4K FH F S 3K 2P TT", 2: "RF SF 4A 4KQJ 4X FH F S 3K 2P JJ",
    5: "NRF 4D WRF 5K SF 4K FH F S 3K", 6: "NRF 4D WRF 5K SF 4K FH F S 3K", 7: "NRF 4D WRF 5K SF 4K FH F S 3K",
    8: "NRF 5K WRF SF 4K FH F S 3K 2P KK", 9: "NRF 5K WRF SF 4K FH F S 3K 2P",
    10: "4DJ NRF 4D WRF 5K SF 4K FH F S 3K",
}

def straight_possible(ranks):
    if len(set(ranks)) != len(ranks):
        return False
    if not ranks:
        return True
    for low in range(1, 11):
        window = set(range(low, low + 5))
        if all(r in window or (r == 14 and low == 1) for r in ranks):
            return True
    return False

def classify(variant, ranks, suited, twos, jokers):
    w = twos + jokers
    counts = sorted((ranks.count(r) for r in set(ranks)), reverse=True)
    top = counts[0] if counts else 0
    distinct = all(c == 1 for c in counts)
    royal_ranks = distinct and all(r >= 10 for r in ranks)
    straight = straight_possible(ranks)
    natural_royal = w == 0 and suited and sorted(ranks) == [10, 11, 12, 13, 14]
    wild_royal = w > 0 and len(ranks) > 0 and suited and royal_ranks
    five = top + w >= 5
    four = top + w >= 4
    full = (w == 0 and counts == [3, 2]) or (w == 1 and counts == [2, 2])
    three = top + w >= 3
    two_pair = w == 0 and counts == [2, 2, 1]
    pairs = [r for r in set(ranks) if ranks.count(r) == 2]
    sf = suited and straight
    if variant <= 4:
        low = 10 if variant in (3, 4) else 11
        order = [("RF", natural_royal), ("SF", sf)]
        if variant == 2:
            quad = [r for r in set(ranks) if ranks.count(r) == 4]
            order += [("4A", quad == [14]), ("4KQJ", quad and quad[0] in (11, 12, 13)), ("4X", bool(quad))]
        else:
            order += [("4K", top == 4)]
        order += [("FH", full), ("F", suited), ("S", straight), ("3K", three), ("2P", two_pair),
                  ("TT" if low == 10 else "JJ", any(r >= low for r in pairs))]
    elif variant <= 7:
        order = [("NRF", natural_royal), ("4D", twos == 4), ("WRF", wild_royal), ("5K", five), ("SF", sf),
                 ("4K", four), ("FH", full), ("F", suited), ("S", straight), ("3K", three)]
    elif variant <= 9:
        order = [("NRF", natural_royal), ("5K", five), ("WRF", wild_royal), ("SF", sf), ("4K", four),
                 ("FH", full), ("F", suited), ("S", straight), ("3K", three), ("2P", two_pair)]
        if variant == 8:
            order += [("KK", any(r >= 13 for r in pairs) or (w == 1 and any(r >= 13 for r in ranks)))]
    else:
        order = [("4DJ", twos == 4 and jokers == 1), ("NRF", natural_royal), ("4D", twos == 4),
                 ("WRF", wild_royal), ("5K", five), ("SF", sf), ("4K", four), ("FH", full), ("F", suited),
                 ("S", straight), ("3K", three)]
    for name, hit in order:
        if hit:
            return name
    return "none"

def count(variant):
    deuces = variant in (5, 6, 7, 10)
    jokers_in_deck = 2 if variant >= 8 else 0
    natural_ranks = range(3, 15) if deuces else range(2, 15)
    totals = {}
    for twos in range(0, 5 if deuces else 1):
        for jokers in range(0, jokers_in_deck + 1):
            w = twos + jokers
            if w > 5:
                continue
            ways_wild = comb(4, twos) * comb(jokers_in_deck, jokers)
            for ranks in combinations_with_replacement(natural_ranks, 5 - w):
                ranks = list(ranks)
                if any(ranks.count(r) > 4 for r in ranks):
                    continue
                total = prod(comb(4, ranks.count(r)) for r in set(ranks))
                suited_ways = (4 if ranks else 1) if len(set(ranks)) == len(ranks) else 0
                for suited, ways in ((True, suited_ways), (False, total - suited_ways)):
                    if ways:
                        name = classify(variant, ranks, suited, twos, jokers)
                        totals[name] = totals.get(name, 0) + ways * ways_wild
    return totals

for variant in range(11):
    totals = count(variant)
    print(variant, " ".join(f"{name}={totals.get(name, 0)}" for name in NAMES[variant].split() + ["none"]))
