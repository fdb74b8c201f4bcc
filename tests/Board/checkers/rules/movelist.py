# Reads positions with the single moves the rules allowed and lists the moves again from
# the plain rules; prints every position where the two lists differ.
import sys

def moves(board, colour, must_jump, jumper):
    forward = -1 if colour == board['c0'] else 1
    out, jumps = [], []
    for x in range(8):
        for y in range(8):
            v = board['cells'][y * 8 + x]
            if v == 0 or (v > 0) != (colour > 0):
                continue
            if jumper is not None and (x, y) != jumper:
                continue
            dys = [forward, -forward] if abs(v) == 2 else [forward]
            for dy in dys:
                for dx in (-1, 1):
                    ox, oy, tx, ty = x + dx, y + dy, x + 2 * dx, y + 2 * dy
                    if 0 <= tx < 8 and 0 <= ty < 8:
                        o = board['cells'][oy * 8 + ox]
                        if o != 0 and (o > 0) != (colour > 0) and board['cells'][ty * 8 + tx] == 0:
                            jumps.append((x, y, tx, ty))
                    if jumper is None and 0 <= ox < 8 and 0 <= oy < 8 and board['cells'][oy * 8 + ox] == 0:
                        out.append((x, y, ox, oy))
    if must_jump and jumps:
        out = []
    return sorted(out + jumps)

bad = 0
for line in open(sys.argv[1]):
    head, listed = line.split('|')
    f = list(map(int, head.split()))
    c0, colour, must_jump, jx, jy = f[:5]
    cells = f[5:69]
    jumper = None if jx < 0 else (jx, jy)
    got = sorted(tuple(map(int, m.split(','))) for m in listed.split())
    want = moves({'c0': c0, 'cells': cells}, colour, must_jump, jumper)
    if got != want:
        bad += 1
        print('differs:', head.strip(), got, want)
print('positions differing:', bad)
sys.exit(1 if bad else 0)
