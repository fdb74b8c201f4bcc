// What the computer reads off the board: shots, blocks and the shape of moves.
#include "Palmgammon/ai/opponent_context.h"

#include <cstdlib>

namespace gammon {

bool OpponentContext::IsSlotNextToOwnPoint(int t) const {
  if (!IsEmpty(t) && !IsOpponentBlot(t)) return false;
  return (t - 1 < 24 && OwnStones(t - 1) > 1) || (t + 1 < 24 && OwnStones(t + 1) >= 2);
}

// Counts points, not stones: two human stones on one point are one shot. For t = 10, stones on 4
// and 2 count (distances 6 and 8), one on 3 does not (7).
int OpponentContext::CountShots(int t) const {
  // Direct and the common indirect distances; 7, 9, 11 and 12 on are too rare to count.
  auto counts = [](int distance) { return (distance >= 1 && distance <= 6) || distance == 8 || distance == 10; };
  int shots = 0;
  for (int p = 1; p <= 24; ++p)
    if (b_.Owns(p, kHuman) && counts(t - p)) ++shots;
  return shots;
}

// Entering from the bar costs 1 pip to point 24 and 6 to point 19.
int OpponentContext::PipDistance(const Move &m) const {
  if (m.from == kBar2) return std::abs(m.to - 24) + 1;
  return std::abs(int(m.from) - int(m.to));
}

// Finds the lowest run of three or more points held by at least two stones. With 4, 5 and 6 held
// and 7 not, farEnd becomes 6; it is left unchanged when the answer is false.
bool OpponentContext::FindOwnBlock(int &farEnd) const {
  if (IsRace()) return false;
  int run = 0;
  for (int p = 1; p <= 24; ++p) {
    if (OwnStones(p) > 1) {
      ++run;
      continue;
    }
    if (run >= 3) {
      farEnd = p - 1;
      return true;
    }
    run = 0;
  }
  return false;
}

bool OpponentContext::HoldsEntryZone() const {
  for (int p = 19; p <= 24; ++p)
    if (OwnStones(p) <= 1) return false;
  return true;
}

int OpponentContext::ThresholdPips(int threshold) const {
  // The sentinel is ruled out before it could be used as a point.
  if (threshold == kNoThreshold || !IsOwnPoint(threshold)) return 0;
  return PipValue(kComputer, threshold);
}

// Plain functions with one common signature, so any of these tests can be passed as an ordinary
// function pointer.
bool OwnBlotAt(const OpponentContext &c, int t) { return c.IsOwnBlot(t); }
bool OwnPointAt(const OpponentContext &c, int t) { return c.IsOwnPoint(t); }
bool OpponentBlotAt(const OpponentContext &c, int t) { return c.IsOpponentBlot(t); }
bool EmptyAt(const OpponentContext &c, int t) { return c.IsEmpty(t); }
bool SlotNextToOwnPointAt(const OpponentContext &c, int t) { return c.IsSlotNextToOwnPoint(t); }
bool ExposedOwnBlotAt(const OpponentContext &c, int t) { return c.IsExposedOwnBlot(t); }

} // namespace gammon
