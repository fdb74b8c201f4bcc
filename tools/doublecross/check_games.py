#!/usr/bin/env python3
"""Checks transcripts of computer-only Double Cross games on their own terms.

usage: check_games.py TRANSCRIPT[,TRANSCRIPT...] [SCOWL_FOLDER]

Each play report's step stream is decoded here and replayed on the board it started from:
the first step places a tile from the player's rack (or a bomb), every word read back from
the cells is on the word lists the dictionary was built from, the board after the steps is
the board the server holds, every score change is the sum of its steps, stable letters
never leave, and bag, racks, board and removed tiles add up to 116. A saved game reads with
its layout and holds the state of its turn; a player's statistics block reads with its.

Then it sums how the games ended, per skill, seat count and options: out of tiles with the
bag empty, everybody passing with tiles still in the bag (and whether the seat that passed
last held a word the server would have made, HELD lines), or the driver's limit; the
mean score of a seat with the standard deviation of the seats' scores and the 95 % interval
of the mean (Student's t over the games, each game's seats averaged, since the seats of one
game are not independent); and the tiles the server refused as they were laid (a placement with no
text that the next step takes off again), which a computer that judges its words as the
server does never lays.
"""
import glob
import math
import os
import re
import struct
import sys

STATE = 560
SAVED = "<HHBBhH2x560sH6H118s"
BLOCK = "<7BxHHB3x4iH2x3i3i"
MYSTERY_POINTS = {0: 10, 1: 15, 2: 25, 3: 35, 4: 0}


def load_words(folder):
    words = set()
    for path in glob.glob(os.path.join(folder, "*-words.*")):
        m = re.fullmatch(r"(english|american)-words\.(\d+)", os.path.basename(path))
        if not m or int(m.group(2)) > 70:
            continue
        with open(path, encoding="latin-1") as f:
            for line in f:
                w = line.strip()
                if 2 <= len(w) <= 15 and re.fullmatch(r"[a-z]+", w):
                    words.add(w.upper())
    return words


class State:
    def __init__(self, raw):
        assert len(raw) == STATE, "a state record is 560 bytes"
        self.raw = raw
        self.num, self.cur = struct.unpack_from("<hh", raw, 0)
        self.multiplier = raw[14]
        self.board = list(raw[15:240])
        self.stable = raw[240:269]
        self.racks = [raw[269 + 6 * p:275 + 6 * p].decode("latin-1") for p in range(4)]
        self.scores = list(struct.unpack_from("<4i", raw, 312))

    def is_stable(self, i):
        return (self.stable[i // 8] >> (7 - i % 8)) & 1

    def letters(self):
        return sum(1 for c in self.board if 1 <= (c & 0x1F) <= 26)

    def rack_tiles(self):
        return sum(sum(1 for ch in self.racks[p] if "A" <= ch <= "Z") for p in range(self.num))


def is_letter(c):
    return 1 <= (c & 0x1F) <= 26


def decode(stream):
    steps, pos = [], 0

    def sb(b):
        return b - 256 if b > 127 else b

    while True:
        if pos >= len(stream):
            raise ValueError("the stream has no end byte")
        if stream[pos] == 0xFF:
            if pos != len(stream) - 1:
                raise ValueError("bytes after the end byte")
            return steps
        s = {"kind": stream[pos], "x": sb(stream[pos + 1]), "y": sb(stream[pos + 2])}
        pos += 3
        k = s["kind"]
        if k > 8:
            raise ValueError("step kind %d" % k)
        if k == 1:
            s["x2"], s["y2"] = sb(stream[pos]), sb(stream[pos + 1])
            pos += 2
        if k == 8:
            s["rack"] = stream[pos:pos + 6].decode("latin-1")
            pos += 6
        if k in (4, 8):
            s["flag"] = stream[pos]
            pos += 1
        s["player"] = sb(stream[pos])
        pos += 1
        s["value16"] = s["value8"] = 0
        if k in (0, 3, 6, 8):
            s["value16"], s["value8"] = sb(stream[pos]), stream[pos + 1]
            pos += 2
        elif k in (2, 5, 7):
            s["value8"] = stream[pos]
            pos += 1
        end = stream.index(0, pos)
        s["text"] = stream[pos:end].decode("latin-1")
        pos = end + 1
        steps.append(s)


def number_in(text):
    m = re.search(r"Get (\d+)", text)
    return int(m.group(1)) if m else 0


def replay(before, after, steps, words, errors, where):
    """Replays a report's steps on the board and scores it started from; gives tiles removed."""
    board = list(before.board)
    stable = [before.is_stable(i) for i in range(225)]
    scores = list(before.scores)
    m = before.multiplier
    cur = before.cur
    removed = 0
    if not steps or steps[0]["kind"] != 0:
        errors.append("%s: a report starts with its placement" % where)
        return 0

    def add(p, v, floor=False):
        if 0 <= p < 4:
            scores[p] += v
            if floor and scores[p] < 0:
                scores[p] = 0

    for s in steps:
        k, x, y = s["kind"], s["x"], s["y"]
        i = y * 15 + x if 0 <= x < 15 and 0 <= y < 15 else None
        if k == 0:
            if s["player"] != cur:
                errors.append("%s: placed by %d in %d's turn" % (where, s["player"], cur))
            if s["value8"] != 27:
                letter = chr(s["value8"])
                if letter not in before.racks[cur]:
                    errors.append("%s: %s is not on the rack %s" % (where, letter, before.racks[cur]))
                board[i] = (ord(letter) - 64) | (cur << 5)
        elif k == 1:
            xs = range(x, s["x2"] + 1) if y == s["y2"] else [x] * (s["y2"] - y + 1)
            ys = range(y, s["y2"] + 1) if x == s["x2"] else [y] * (s["x2"] - x + 1)
            cells = [b * 15 + a for a, b in zip(xs, ys)]
            if not all(is_letter(board[c]) for c in cells):
                errors.append("%s: word at (%d,%d) is not on the board" % (where, x, y))
                continue
            word = "".join(chr(64 + (board[c] & 0x1F)) for c in cells)
            if "Made Word: %s." % word != s["text"]:
                errors.append("%s: %r does not read %s" % (where, s["text"], word))
            if word not in words:
                errors.append("%s: %s is not on the word lists" % (where, word))
            add(cur, len(cells) * m)
        elif k == 2:
            stable[i] = True
            add(s["player"], s["value8"] * m)
        elif k == 3:
            if not is_letter(board[i]):
                errors.append("%s: removed an empty square (%d,%d)" % (where, x, y))
            elif stable[i]:
                errors.append("%s: removed a stable letter (%d,%d)" % (where, x, y))
            owner = board[i] >> 5
            add(owner if owner < 4 else cur, -4 * m, True)
            board[i] = s["value8"]
            removed += 1
        elif k == 4:
            add(cur, number_in(s["text"]) * m)
        elif k == 5:
            add(cur, (8 if s["value8"] else 16) * m)
        elif k == 6:
            add(cur, (4 if s["value16"] == 2 else 2) * m)
        elif k == 8:
            o = s["value16"]
            if o in MYSTERY_POINTS:
                add(cur, MYSTERY_POINTS[o] * m)
            elif o == 5:
                add(cur, number_in(s["text"]) * m)
            elif o in (6, 7):
                add(cur, -(10 if o == 6 else 25) * m, True)
            elif o == 8:
                m = 2
            elif 10 <= o <= 13:
                add(cur, (8 if s["value8"] else 16) * m)
            elif o in (14, 15):
                add(cur, 2 * m)
            elif o == 16:
                add(cur, 4 * m)
            elif 17 <= o <= 19:
                add(cur, -4 * m, True)
                board[i] = 0
                removed += 1
    for c in range(225):
        a, b = board[c], after.board[c]
        if is_letter(a) != is_letter(b) or (is_letter(a) and (a & 0x1F) != (b & 0x1F)):
            errors.append("%s: square (%d,%d) replays as %d, the server holds %d" % (where, c % 15, c // 15, a, b))
            break
        if stable[c] != bool(after.is_stable(c)):
            errors.append("%s: stability of (%d,%d) differs" % (where, c % 15, c // 15))
            break
    if scores[:after.num] != after.scores[:after.num]:
        errors.append("%s: scores replay as %s, the server holds %s" % (where, scores[:after.num], after.scores[:after.num]))
    return removed


def refused(steps):
    """1 when the report's tile was refused as it was laid: taken off in the next step."""
    first = steps[0] if steps else None
    if not first or first["kind"] != 0 or first["value8"] == 27 or first["text"]:
        return 0
    return int(len(steps) > 1 and steps[1]["kind"] == 3 and (steps[1]["x"], steps[1]["y"]) == (first["x"], first["y"]))


class Ending:
    def __init__(self):
        self.games = 0
        self.kinds = {"bag-empty": 0, "all-passed": 0, "limit": 0}
        self.passed_with_tiles = 0
        self.tiles = []
        self.held = 0
        self.own = 0
        self.scores = []
        self.game_scores = []
        self.refused = 0
        self.words = 0


def game_key(rest):
    fields = dict(f.split("=") for f in rest.split(" "))
    mode = "grid" if fields["grid"] == "1" else "all" if fields["options"] == "1" else "plain"
    return int(fields["skill"]), int(fields["seats"]), mode


def check(path, words, endings=None):
    if endings is None:
        endings = {}
    errors = []
    games = 0
    key = None
    ended = 0
    prev = None
    removed = 0
    before = None
    last_turn = None
    final = None
    with open(path) as f:
        lines = [l.rstrip("\n") for l in f]
    n = 0
    for line in lines:
        n += 1
        where = "%s:%d" % (os.path.basename(path), n)
        head, _, rest = line.partition(" ")
        if head == "GAME":
            if games and ended != 1:
                errors.append("%s: the game before ends %d times" % (where, ended))
            games += 1
            prev, removed, before, final = None, 0, None, None
            key, ended = game_key(rest), 0
            continue
        if head == "ENDED":
            ended += 1
            kind, *pairs = rest.split(" ")
            fields = dict(p.split("=") for p in pairs)
            tiles = int(fields["tiles"])
            e = endings.setdefault(key, Ending())
            e.games += 1
            if kind not in e.kinds:
                errors.append("%s: a game ends as %s" % (where, kind))
                continue
            e.kinds[kind] += 1
            if final is not None:
                e.scores.extend(final.scores[:final.num])
                e.game_scores.append(sum(final.scores[:final.num]) / final.num)
            if kind == "all-passed" and tiles > 0:
                e.passed_with_tiles += 1
                e.tiles.append(tiles)
                if int(fields.get("held", "0")) > 0:
                    e.held += 1
                if int(fields.get("own", "0")) > 0:
                    e.own += 1
            final_bag = int(final_bag_text) if final is not None else None
            if kind == "bag-empty" and final_bag != 0:
                errors.append("%s: out of tiles with %s in the bag" % (where, final_bag))
            if kind == "all-passed" and final_bag != tiles:
                errors.append("%s: %d tiles left, the bag holds %s" % (where, tiles, final_bag))
            continue
        if head in ("STARTED", "TURN", "RESTORED", "BEFORE", "AFTER", "OVER"):
            bag, hexstate = rest.split(" ")
            state = State(bytes.fromhex(hexstate))
            if head != "OVER" and int(bag) + state.letters() + state.rack_tiles() + removed != 116:
                errors.append("%s: bag %s, board %d, racks %d and %d removed do not add to 116" %
                              (where, bag, state.letters(), state.rack_tiles(), removed))
            if prev is not None:
                for i in range(225):
                    if prev.is_stable(i) and (not state.is_stable(i) or prev.board[i] & 0x1F != state.board[i] & 0x1F):
                        errors.append("%s: the stable letter at (%d,%d) left" % (where, i % 15, i // 15))
                        break
            prev = state
            if head == "BEFORE":
                before = state
            if head == "TURN":
                last_turn = state
            if head == "OVER":
                final, final_bag_text = state, bag
            continue
        if head == "REPORT":
            fields = rest.split(" ")
            stream = bytes.fromhex(fields[4])
            try:
                steps = decode(stream)
            except (ValueError, IndexError) as e:
                errors.append("%s: %s" % (where, e))
                continue
            after_line = lines[n + len(steps)] if n + len(steps) < len(lines) else ""
            if not after_line.startswith("AFTER "):
                errors.append("%s: the report has %d steps but the driver listed others" % (where, len(steps)))
                continue
            after = State(bytes.fromhex(after_line.split(" ")[2]))
            removed += replay(before, after, steps, words, errors, where)
            e = endings.setdefault(key, Ending())
            e.words += sum(1 for s in steps if s["kind"] == 1)
            e.refused += refused(steps)
            continue
        if head == "SAVED":
            blob = bytes.fromhex(rest)
            if len(blob) != 704:
                errors.append("%s: a saved game is 704 bytes" % where)
                continue
            fields = struct.unpack(SAVED, blob)
            state, bag = fields[6], fields[14]
            if b"\0" not in bag or not all(65 <= c <= 90 for c in bag[:bag.index(b"\0")]):
                errors.append("%s: the saved bag is not letters ended by a NUL" % where)
            if fields[1] > 7:
                errors.append("%s: bonus index %d past the ladder" % (where, fields[1]))
            if last_turn is not None:
                a, b = bytearray(state), bytearray(last_turn.raw)
                for c in (a, b):
                    c[10:12] = b"\0\0"
                    c[14] = 0
                if a != b:
                    errors.append("%s: the saved state is not its turn's" % where)
            continue
        if head == "BLOCK":
            stats = struct.unpack(BLOCK, bytes.fromhex(rest))
            played, won, tied = stats[15], stats[16], stats[17]
            highs = stats[18:21]
            if final is None:
                errors.append("%s: statistics without a finished game" % where)
                continue
            scores = final.scores[:final.num]
            top = max(scores + [0])
            at_top = [p for p, s in enumerate(scores) if top > 0 and s == top]
            expect_high = [0, 0, 0]
            expect_high[final.num - 2] = max(0, scores[0])
            if played != 1 or list(highs) != expect_high:
                errors.append("%s: statistics %s after scores %s" % (where, stats[15:], scores))
            if won != (at_top == [0]) or tied != (0 in at_top and len(at_top) > 1):
                errors.append("%s: wins %d, ties %d after scores %s" % (where, won, tied, scores))
    if games and ended != 1:
        errors.append("%s: the last game ends %d times" % (os.path.basename(path), ended))
    if games == 0:
        errors.append("no games in the transcript")
    return games, errors


def t975(df):
    """Student's t at 97.5 % (Cornish-Fisher series about 1.96; within 0.001 from 7 degrees up)."""
    z = 1.959964
    return (z + (z ** 3 + z) / (4 * df) + (5 * z ** 5 + 16 * z ** 3 + 3 * z) / (96 * df ** 2) +
            (3 * z ** 7 + 19 * z ** 5 + 17 * z ** 3 - 15 * z) / (384 * df ** 3))


def spread(values):
    """Standard deviation, or 0 for fewer than two values."""
    if len(values) < 2:
        return 0.0
    mean = sum(values) / len(values)
    return math.sqrt(sum((v - mean) ** 2 for v in values) / (len(values) - 1))


def summary(endings):
    """A table of the endings, a row per skill, seat count and options."""
    rows = ["skill seats options | games | bag empty | all passed: bag empty, tiles left (mean, most) | "
            "last passer held a word (of its own skill) | limit | mean score (sd; 95 % interval) | tiles refused"]
    for key in sorted(endings):
        e = endings[key]
        passed = e.passed_with_tiles
        mean = sum(e.tiles) / passed if passed else 0
        score = sum(e.scores) / len(e.scores) if e.scores else 0
        n = len(e.game_scores)
        half = t975(n - 1) * spread(e.game_scores) / math.sqrt(n) if n > 1 else 0.0
        rows.append("%d %d %s | %d | %d | %d, %d (%.0f, %d) | %d (%d) | %d | %.0f (%.0f; %.0f to %.0f) | %d" % (
            key[0], key[1], key[2], e.games, e.kinds["bag-empty"], e.kinds["all-passed"] - passed, passed, mean,
            max(e.tiles or [0]), e.held, e.own, e.kinds["limit"], score, spread(e.scores), score - half,
            score + half, e.refused))
    return rows


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    folder = sys.argv[2] if len(sys.argv) > 2 else "/usr/share/dict/scowl"
    words = load_words(folder)
    if not words:
        print("no word lists in %s" % folder)
        return 2
    endings = {}
    games, errors = 0, []
    for path in sys.argv[1].split(","):
        g, e = check(path, words, endings)
        games += g
        errors += e
    for e in errors[:50]:
        print(e)
    for row in summary(endings):
        print(row)
    print("%d games, %d errors, %d tiles refused as they were laid, %d words made" % (
        games, len(errors), sum(e.refused for e in endings.values()), sum(e.words for e in endings.values())))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
