/*
 * Answers where cups and dice are drawn at a given frame and which views a throw uses, all from
 * fixed tables. The position functions clamp the frame or face, then read a table or interpolate
 * between key frames. PlanThrow resolves seat and colour setting into two dice, whose seat, slot
 * and white are what FlightPosition takes. No state is kept between calls, so they may come in any
 * order.
 */
#include "backgammon/DiceThrowPaths.h"

#include <algorithm>
#include <array>
#include <vector>

namespace backgammon::dicethrow {
namespace {
struct Key {
  // Frames must rise along a path, since Along takes the first segment that ends at or after the
  // frame asked for.
  int frame, x, y;
};

// The positions of every frame, straight between key frames.
ScreenPoint Along(const std::vector<Key> &keys, int frame) {
  if (frame <= keys.front().frame) return {keys.front().x, keys.front().y};
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key &a = keys[i - 1], &b = keys[i];
    if (frame <= b.frame) {
      // Here frame is past a.frame, so span is at least 1. Integer division drops the fraction:
      // between {6, 435, 262} and {10, 396, 283}, frame 7 gives x = 435 - 39 / 4 = 426 and y = 262
      // + 21 / 4 = 267.
      const int span = b.frame - a.frame, at = frame - a.frame;
      return {a.x + (b.x - a.x) * at / span, a.y + (b.y - a.y) * at / span};
    }
  }
  return {keys.back().x, keys.back().y};
}

// Lifted, shaken in place, tipped as the dice leave (frame 20), set down again.
ScreenPoint LeftCup(int frame) {
  // CupPosition clamps the frame to 0 to 28 before this is indexed. The last entry is 216, so
  // frame 28 leaves the cup one pixel above its home.
  static const int y[kCupFrames] = {217, 211, 189, 161, 142, 147, 142, 147, 142, 147, 142, 147, 142, 147, 142,
                                    147, 142, 147, 142, 147, 150, 158, 163, 171, 181, 191, 200, 209, 216};
  return {kLeftCupX, y[frame]};
}

ScreenPoint RightCup(int frame) {
  static const ScreenPoint at[kCupFrames] = {
      {575, 217}, {566, 200}, {555, 178}, {545, 155}, {538, 140}, {531, 144}, {520, 148}, {531, 144},
      {520, 148}, {531, 144}, {520, 148}, {531, 144}, {520, 148}, {531, 144}, {520, 148}, {531, 144},
      {520, 148}, {531, 144}, {520, 148}, {525, 146}, {477, 160}, {488, 168}, {500, 176}, {512, 184},
      {524, 192}, {536, 199}, {549, 205}, {562, 211}, {575, 216}};
  return at[frame];
}

// [seat][white][slot]: from the cup's mouth over the board, a bounce, to the resting place.
const std::vector<Key> &Path(int seat, bool white, int slot) {
  // Brown paths end at frame 14 and white ones at 18, the last frames FlightPosition lets through;
  // a change to kBrownFrames or kWhiteFrames needs last keys to match.
  static const std::vector<Key> paths[2][2][2] = {
      // Seat 0, the right half.
      {{{{0, 477, 196}, {6, 435, 262}, {10, 396, 283}, {14, 393, 296}},
        {{0, 480, 190}, {4, 430, 240}, {8, 375, 275}, {11, 350, 286}, {14, 362, 284}}},
       {{{0, 478, 192}, {6, 450, 240}, {12, 400, 286}, {15, 385, 298}, {18, 407, 296}},
        {{0, 483, 184}, {6, 455, 230}, {12, 420, 275}, {15, 410, 290}, {18, 425, 287}}}},
      // Seat 1, the left half.
      {{{{0, 82, 179}, {4, 150, 225}, {8, 235, 278}, {11, 250, 286}, {14, 216, 282}},
        {{0, 84, 190}, {4, 160, 240}, {8, 250, 292}, {11, 268, 300}, {14, 245, 297}}},
       {{{0, 67, 198}, {5, 144, 228}, {10, 216, 284}, {14, 270, 285}, {18, 179, 290}},
        {{0, 70, 206}, {5, 150, 245}, {10, 228, 290}, {14, 262, 292}, {18, 202, 285}}}}};
  return paths[seat & 1][white ? 1 : 0][slot & 1];
}

// [seat][slot][colour]: x for the faces 1 to 6, then y.
struct Rest {
  int x[6], y;
};
// A resting place may lie a few pixels from the end of the flight: on half 0, slot 0 with colour 0
// flies to 393, 296 and rests at 396, 298.
const Rest kRest[2][2][2] = {
    {{{{396, 396, 396, 396, 396, 396}, 298}, {{407, 406, 407, 407, 407, 406}, 296}},
     {{{362, 361, 361, 362, 361, 361}, 284}, {{427, 426, 426, 426, 426, 426}, 289}}},
    {{{{179, 178, 178, 178, 179, 178}, 292}, {{215, 215, 215, 215, 215, 215}, 284}},
     {{{202, 201, 201, 202, 201, 202}, 285}, {{245, 244, 245, 245, 244, 245}, 297}}}};
} // namespace

ScreenPoint CupPosition(int seat, int frame) {
  frame = std::clamp(frame, 0, kCupFrames - 1);
  return seat == 1 ? LeftCup(frame) : RightCup(frame);
}

ScreenPoint FlightPosition(int seat, int slot, bool white, int frame) {
  return Along(Path(seat, white, slot), std::clamp(frame, 0, (white ? kWhiteFrames : kBrownFrames) - 1));
}

ScreenPoint RestingPlace(int seat, int slot, int colour, int face) {
  const Rest &r = kRest[seat & 1][slot & 1][colour == 1 ? 1 : 0];
  return {r.x[std::clamp(face, 1, 6) - 1], r.y};
}

// The left half's dice are white with the colour setting 0, the right half's brown.
bool WhiteOnHalf(int seat, int colour) { return (seat == 1) == (colour != 1); }

int LandedView(int seat, int slot, int colour) {
  const bool white = WhiteOnHalf(seat, colour);
  // Seat 0's brown dice alternate flying and landed views, hence the doubled slot below: slot 1
  // flies as 2100 and lands as 2101. The other sets number their slots consecutively, so seat 1's
  // white slot 1 lands as 2072.
  if (seat == 1) return white ? 2071 + slot : 2295 + slot;
  return white ? 2297 + slot : 2099 + 2 * slot;
}

namespace {
int FlyingView(int seat, int slot, int colour) {
  const bool white = WhiteOnHalf(seat, colour);
  if (seat == 1) return white ? 2064 + slot : 2291 + slot;
  return white ? 2293 + slot : 2098 + 2 * slot;
}

ThrowDie DieOf(int seat, int slot, int colour) {
  return {seat, slot, WhiteOnHalf(seat, colour), FlyingView(seat, slot, colour), LandedView(seat, slot, colour)};
}

int CountedView(bool white) { return white ? views::kWhiteDie : views::kBrownDie; }
} // namespace

ThrowPlan PlanThrow(bool opening, int seat, int colour) {
  ThrowPlan plan{};
  plan.opening = opening;
  if (opening) {
    // The opening ignores seat. Its dice lie on opposite halves, so one is white and one brown,
    // and their flights differ in length (19 and 15 frames).
    plan.dice[0] = DieOf(1, 0, colour);
    plan.dice[1] = DieOf(0, 1, colour);
  } else {
    plan.dice[0] = DieOf(seat, 0, colour);
    plan.dice[1] = DieOf(seat, 1, colour);
  }
  plan.countedView[0] = CountedView(plan.dice[0].white);
  plan.countedView[1] = CountedView(plan.dice[1].white);
  return plan;
}

} // namespace backgammon::dicethrow
