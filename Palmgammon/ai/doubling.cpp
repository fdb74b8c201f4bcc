// The computer's doubling: when it offers and when it takes.
#include "Palmgammon/ai/opponent.h"

#include "Palmgammon/rules/gammon_game.h"

#include <cstdlib>

namespace gammon {
namespace {

// Tells OffersDouble when a bear-off speaks against doubling. Once a race is on, it sets the
// computer's remaining stones against the occupied points between its rearmost point and 18. With
// 4 stones left, one such point is enough to hold back; with 6 it takes at least 7.
bool BearOffHoldsBack(const Board &b) {
  if (b.Count(kTray1) > 0) return false;
  bool bearingOff = GetPhase(b, kComputer) == kPhaseBearOff;
  if (HasContact(b)) return bearingOff && b.StonesOf(kHuman, kBar1) > 0;
  if (!bearingOff) return false;
  int stones = 0, highest = 0;
  for (int p = 1; p <= 6; ++p)
    if (b.Owns(p, kComputer)) {
      stones += b.Count(p);
      highest = p;
    }
  int occupied = 0;
  for (int p = highest + 1; p <= 18; ++p) occupied += b.Count(p) > 0;
  return stones < occupied || (stones < 5 && occupied > 0);
}

} // namespace

bool OffersDouble(const GammonGame &game) {
  const Board &b = game.board();
  if (!game.MayDouble(kComputer) || BearOffHoldsBack(b)) return false;
  int own = b.PipCount(kComputer), opp = b.PipCount(kHuman);
  if (own <= 0 || own >= opp || HasContact(b)) return false;
  int lead = opp - own;
  // The lead is counted in half percents of the computer's own pips. Own 80 against 86 gives 6 *
  // 200 / 80 = 15, enough for the first double but short of the 20 needed once the cube has been
  // turned.
  int ratio = lead * 200 / own;
  if (ratio >= (b.cubeExponent == 0 ? 15 : 20)) return true;
  if (lead == 4) return own >= 55 && own < 76;
  if (lead >= 8) return own >= 55 && own < 116;
  return false;
}

bool AcceptsDouble(const GammonGame &game) {
  const Board &b = game.board();
  int computer = b.PipCount(kComputer), human = b.PipCount(kHuman);
  // An even or leading count takes at once, and a count of 0 must leave here because the ratio
  // below divides by it.
  if (computer < human || computer == 0) return true;
  int lead = std::abs(computer - human);
  int ratio = lead * 100 / computer;
  if (!HasContact(b)) {
    int left2 = kStonesPerSide - b.Count(kTray2), left1 = kStonesPerSide - b.Count(kTray1);
    if (left2 > left1) {
      int extra = left2 - left1;
      if (extra < 3 || (extra < 5 && lead > 7) || (extra <= 6 && ratio >= 11)) return false;
    }
  }
  // Being behind by under 15 percent of its own count is a take: 100 against 86 gives 14 and
  // passes, 100 against 85 gives 15 and does not.
  return ratio < 15;
}

} // namespace gammon
