// Where the throw of the dice goes: each cup's 29 positions, the eight flight paths of the
// dice (by half, colour and die), where the landed dice rest by face, and which pictures a
// throw uses for its seat and the colour setting. Seat 1 throws from the left cup onto the
// left half, seat 0 from the right cup onto the right half.
#pragma once
#include "backgammon/BackGeometry.h"

namespace backgammon::dicethrow {

constexpr int kCupFrames = 29, kCupShakeEnd = 20, kWhiteFrames = 19, kBrownFrames = 15;
constexpr int kLeftCupX = 0, kRightCupX = 575, kCupY = 217;

// The cup of a seat at a frame 0 to 28; frame 0 is its home.
ScreenPoint CupPosition(int seat, int frame);
// A die in flight at a frame 0 to its colour's length - 1 (clamped), on the half of a seat.
ScreenPoint FlightPosition(int seat, int slot, bool white, int frame);
// Where a landed die of a half lies for a face 1 to 6 and the colour setting.
ScreenPoint RestingPlace(int seat, int slot, int colour, int face);

// One die of a throw: the half (seat) and slot of its flying and landed views.
struct ThrowDie {
  int seat, slot;
  bool white;
  int flyingView, landedView;
  int Frames() const { return white ? kWhiteFrames : kBrownFrames; }
};
struct ThrowPlan {
  bool opening;
  ThrowDie dice[2];  // carrying dieOne and dieTwo
  int countedView[2]; // dieOne's and dieTwo's pictures
};
// The opening throw (one die from each cup: dieOne from the left, dieTwo from the right), or
// the throw of a seat.
ThrowPlan PlanThrow(bool opening, int seat, int colour);
// The views of a half's landed die for the colour setting.
int LandedView(int seat, int slot, int colour);
bool WhiteOnHalf(int seat, int colour);

} // namespace backgammon::dicethrow
