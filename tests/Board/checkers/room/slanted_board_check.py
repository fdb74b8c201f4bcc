# Checks the perspective board's squares against shapely: argv[1] holds one line per dark
# square "x y x1 y1 x2 y2 x3 y3 x4 y4", argv[2] one line per sampled point "px py sx sy"
# with the square the game found there (-1 -1 for none). Prints the faults, exits 1 on any.
import sys
from shapely.geometry import Point, Polygon
from shapely.ops import unary_union
from shapely.prepared import prep

squares = {}
for line in open(sys.argv[1]):
    v = [int(t) for t in line.split()]
    squares[(v[0], v[1])] = Polygon([(v[2], v[3]), (v[4], v[5]), (v[6], v[7]), (v[8], v[9])])
faults = []
if len(squares) != 32:
    faults.append("%d squares, not 32" % len(squares))
for key, poly in squares.items():
    if not poly.is_valid or poly.area <= 0:
        faults.append("square %s is no simple trapezoid" % (key,))
keys = sorted(squares)
for i, a in enumerate(keys):
    for b in keys[i + 1:]:
        area = squares[a].intersection(squares[b]).area
        if area > 0:
            faults.append("squares %s and %s overlap by %.1f" % (a, b, area))
checked = 0
edges = unary_union([poly.exterior for poly in squares.values()])
near_edges = prep(edges.buffer(1.0))
prepared = [(k, prep(squares[k])) for k in keys]
for line in open(sys.argv[2]):
    px, py, sx, sy = [int(t) for t in line.split()]
    p = Point(px, py)
    if near_edges.contains(p):
        continue  # on or next to an edge: either answer is fair
    inside = [k for k, poly in prepared if poly.contains(p)]
    want = inside[0] if inside else (-1, -1)
    checked += 1
    if want != (sx, sy):
        faults.append("point %d,%d: the game says %d,%d, shapely %s" % (px, py, sx, sy, want))
if checked < 1000:
    faults.append("only %d points off the edges" % checked)
for f in faults[:20]:
    print(f)
sys.exit(1 if faults else 0)
