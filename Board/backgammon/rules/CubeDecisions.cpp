// The computer's doubling-cube decisions, from the two sides' weighted counts.
#include "backgammon/rules/ComputerPlayer.h"

#include "common/Random.h"

#include <cstdlib>

namespace backgammon {

namespace {
struct Counts {
  int a, b, d;
  double percent;
};

// The gap is measured against the mover's own count: 80 against 88 gives d 8 and 10 percent. A
// count of zero gives 0 percent instead of a division by zero.
Counts CountsOf(const BackPosition &p, bool isRace) {
  Counts c{};
  c.a = WeightedCount(p, p.mover, isRace);
  c.b = WeightedCount(p, OtherColour(p.mover), isRace);
  c.d = std::abs(c.a - c.b);
  c.percent = c.a > 0 ? static_cast<double>(c.d) / c.a * 100.0 : 0.0;
  return c;
}
} // namespace

bool IsTooGoodToDouble(const BackPosition &p, bool isRace) {
  const int own = p.mover, other = OtherColour(own);
  if (p.StonesOf(other, TrayOf(other)) > 0) return false;
  const bool allHome = AllHomeOf(p, own);
  if (!isRace) return allHome && p.StonesOf(other, BarOf(other)) > 0;
  if (!allHome) return false;
  int stones = 0, highest = -1;
  for (int r = 0; r < 6; ++r) {
    const int n = p.StonesOf(own, Relative(own, r));
    stones += n;
    if (n > 0) highest = r;
  }
  int outside = 0;
  // Counts points, not stones, that the opponent holds between the mover's rearmost stone and
  // relative point 17. With 7 stones left 8 such points are needed; with 4 or fewer a single one
  // is enough.
  for (int r = highest + 1; r <= 17; ++r) outside += p.StonesOf(other, Relative(own, r)) > 0;
  return stones < outside || (stones < 5 && outside > 0);
}

bool ShouldOfferDouble(const BackPosition &p, bool isRace, int cubeValue, int skill, Random &random) {
  if (IsTooGoodToDouble(p, isRace)) return false;
  const Counts c = CountsOf(p, isRace);
  if (c.a >= c.b) return false;
  if (isRace) {
    if (cubeValue == 1 && c.percent >= 7.5) return true;
    if (cubeValue > 1 && c.percent >= 10.0) return true;
    // Catches small leads that the percentages miss: 60 against 64 is only 6.7 percent, yet
    // passes.
    if (c.d == 4 && c.a >= 55 && c.a <= 75) return true;
    return c.d >= 8 && c.a >= 55 && c.a <= 115;
  }
  if (AllHomeOf(p, p.mover)) return false;
  auto draw = [&](uint32_t n) { return random.Next(n); };
  if (c.d >= 6 && c.d <= 8) {
    if (skill == 1) return draw(5) < 4;
    if (skill == 2) return draw(3) < 2;
    return draw(2) != 0;
  }
  if (c.d >= 9) {
    if (skill == 1) return draw(3) < 2;
    if (skill == 2) return draw(2) != 0;
    return true;
  }
  return false;
}

// The mover is the doubler here. The taker accepts when its own count is lower or when it trails
// by under 15 percent, so 100 against 114 is taken and 100 against 115 is not.
bool ShouldAcceptDouble(const BackPosition &p, bool isRace) {
  const Counts c = CountsOf(p, isRace);
  if (c.b < c.a) return true;
  return c.percent < 15.0;
}

} // namespace backgammon
