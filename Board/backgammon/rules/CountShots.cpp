/*
 * Counts how many of the 36 rolls let the opponent hit a given point. It walks outward from the
 * point, pip by pip, up to the opponent's bar. Each opposing stone found marks its hitting rolls
 * in one shared table, so a roll that several stones could use counts once.
 */
#include "backgammon/rules/MarkMoves.h"

namespace backgammon {

int CountShots(const BackPosition &p, int point) {
  if (point < 0 || point >= kBoardPoints) return 0;
  int other = OtherColour(p.mover);
  // The opponent's stones lie farther from its home; `dist` pips away from the point.
  auto pointAt = [&](int dist) { return other == 1 ? point + dist : point - dist; };
  auto openFor = [&](int dist) {
    int at = pointAt(dist);
    return at >= 0 && at < kBoardPoints && p.StonesOf(p.mover, at) < 2;
  };
  bool hits[6][6] = {};
  int farthest = other == 1 ? kBoardPoints - point : point + 1; // the opponent's bar
  for (int dist = 1; dist <= farthest; ++dist) {
    bool onBar = dist == farthest;
    int from = onBar ? BarOf(other) : pointAt(dist);
    if (p.StonesOf(other, from) == 0) continue;
    for (int v = 1; v <= 6; ++v)
      for (int steps = 1; steps <= 4 && v * steps <= dist; ++steps) {
        int left = dist - v * steps;
        if (left == 0) {
          hits[v - 1][v - 1] = true;
          break;
        }
        if (!openFor(left)) break;
      }
    if (dist > 12) continue;
    for (int a = 1; a <= 6; ++a)
      for (int b = a + 1; b <= 6; ++b)
        if (dist == a || dist == b || (dist == a + b && (openFor(dist - a) || openFor(dist - b))))
          hits[a - 1][b - 1] = true;
  }
  // One stone 6 pips away with open points between: any 6 gives 11, 1-5 and 2-4 add 4, 3-3 and 2-2
  // add 2, so 17.
  int outcomes = 0;
  for (int a = 0; a < 6; ++a)
    for (int b = a; b < 6; ++b)
      if (hits[a][b]) outcomes += a == b ? 1 : 2;
  return outcomes;
}

} // namespace backgammon
