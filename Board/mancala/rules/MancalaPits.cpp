/*
 * Answers questions about places on the board from one table in board coordinates, adding kBoardX
 * and kBoardY wherever a screen position is needed. LandingLetter alone follows the sowing rule,
 * on numbers only, without touching a stone.
 */
#include "mancala/rules/MancalaPits.h"

#include <cmath>
#include <cstdlib>

namespace mancala {
namespace {
const PitGeometry kTable[kPits] = {
    {141, 159, 181, 107, 120, 128, 216, 131}, {211, 159, 181, 176, 120, 198, 216, 201},
    {280, 159, 181, 245, 120, 267, 216, 270}, {349, 159, 181, 315, 120, 337, 216, 340},
    {419, 159, 181, 384, 120, 407, 216, 409}, {488, 159, 181, 454, 120, 476, 216, 479},
    {557, 54, 181, 522, 16, 545, 216, 507},   {488, 54, 76, 454, 16, 476, 6, 479},
    {419, 54, 76, 384, 16, 407, 6, 409},      {349, 54, 76, 315, 16, 337, 6, 340},
    {280, 54, 76, 245, 16, 267, 6, 270},      {211, 54, 76, 176, 16, 198, 6, 201},
    {141, 54, 76, 107, 16, 128, 6, 131},      {72, 54, 181, 34, 16, 59, 6, 103},
};
} // namespace

const PitGeometry &Pit(int pit) { return kTable[pit >= 0 && pit < kPits ? pit : 0]; }

bool IsInPit(int r, int x, int y, int pit) {
  const PitGeometry &p = Pit(pit);
  const int top = p.top + kBoardY, bottom = p.bottom + kBoardY;
  // Between top and bottom dy is 0, so the hit area is an upright bar with round ends. Pit 0 spans
  // y 268 to 290 at x 144; with radius 28, (144, 318) hits and (164, 310) misses, as 400 + 400
  // exceeds 784.
  const int dy = y < top ? top - y : y > bottom ? y - bottom : 0;
  const int dx = std::abs(x - (p.x + kBoardX));
  return dx <= r && dy <= r && dx * dx + dy * dy <= r * r;
}

int16_t Distance(int x1, int y1, int x2, int y2) {
  const double dx = x1 - x2, dy = y1 - y2;
  return static_cast<int16_t>(std::sqrt(dx * dx + dy * dy));
}

int OriginX(int pit) { return Pit(pit).x - 40 + kBoardX; }
int OriginY(int pit) { return Pit(pit).top - 40 + kBoardY; }

char LandingLetter(int pit, int count, int *targetOut) {
  int target = pit;
  const int skipped = pit < 6 ? kStore1 : kStore0;
  for (int k = 0; k < count; ++k) {
    // Must agree with NextPit. Eight stones from pit 5 pass 6 to 12, skip 13 and end in 0.
    target += (target + 1) % kPits == skipped ? 2 : 1;
    target %= kPits;
  }
  if (targetOut)
    *targetOut = target;
  return target < 6 ? 'C' : target == 6 ? 'B' : target < 13 ? 'A' : 'D';
}
} // namespace mancala
