/*
 * Holds the board's geometry and answers which squares are safe, valid or wide. The point tables
 * turn a square, or a colour and an index, into a screen position, and the functions bring the
 * index into range before reading a table. Colours 0 to 3 are the top, right, bottom and left
 * arms.
 */
#include "pachisi/rules/PachisiBoard.h"

namespace pach {
namespace {
// Square 0 is at the top of the upper arm's left side, and the numbers run anticlockwise on the
// screen through the left, lower and right arms. Square 67, the middle of the top edge, closes the
// ring.
const Point kTrack[kTrackSquares] = {
    {255, 20},  {255, 37},  {255, 54},  {255, 72},  {255, 89},  {255, 106}, {255, 124}, {255, 141}, {252, 143},
    {234, 143}, {217, 143}, {200, 143}, {182, 143}, {165, 143}, {148, 143}, {131, 143}, {131, 188}, {131, 234},
    {148, 234}, {165, 234}, {182, 234}, {200, 234}, {217, 234}, {234, 234}, {252, 234}, {255, 266}, {255, 283},
    {255, 300}, {255, 317}, {255, 334}, {255, 352}, {255, 369}, {255, 386}, {300, 386}, {345, 386}, {345, 369},
    {345, 352}, {345, 334}, {345, 317}, {345, 300}, {345, 283}, {345, 266}, {376, 235}, {393, 235}, {410, 235},
    {428, 235}, {445, 235}, {462, 235}, {480, 235}, {497, 235}, {497, 189}, {497, 144}, {480, 144}, {462, 144},
    {445, 144}, {429, 144}, {410, 144}, {393, 144}, {376, 144}, {345, 141}, {345, 124}, {345, 106}, {345, 89},
    {345, 72},  {345, 54},  {345, 37},  {345, 20},  {300, 20}};
// Each row runs from the outer edge towards the centre, so its first point is step 1 of the home
// column.
const Point kColumns[4][7] = {
    {{300, 37}, {300, 54}, {300, 72}, {300, 89}, {300, 106}, {300, 124}, {300, 141}},
    {{480, 189}, {462, 189}, {445, 189}, {428, 189}, {410, 189}, {393, 189}, {376, 189}},
    {{300, 369}, {300, 352}, {300, 334}, {300, 317}, {300, 300}, {300, 283}, {300, 266}},
    {{148, 188}, {165, 188}, {182, 188}, {200, 188}, {217, 188}, {234, 188}, {252, 188}}};
const Point kNests[4][4] = {{{117, 14}, {209, 14}, {209, 108}, {117, 108}},
                            {{383, 16}, {473, 16}, {473, 106}, {383, 106}},
                            {{382, 280}, {472, 280}, {472, 371}, {382, 371}},
                            {{119, 281}, {209, 280}, {209, 371}, {119, 371}}};
const Point kSlots[4][4] = {{{324, 152}, {305, 152}, {286, 152}, {267, 152}},
                            {{335, 220}, {335, 202}, {335, 184}, {335, 166}},
                            {{267, 235}, {286, 235}, {305, 235}, {324, 235}},
                            {{254, 166}, {254, 184}, {254, 202}, {254, 220}}};
const Point kDice[4] = {{155, 40}, {419, 40}, {419, 304}, {156, 304}};
const Point kCorners[4] = {{101, 9}, {365, 9}, {365, 266}, {101, 265}};
} // namespace

// The pattern repeats every 17 squares, a quarter of the 68: 4, 11 and 16 are followed by 21, 28
// and 33.
bool IsSafe(int square) {
  switch (square) {
  case 4: case 11: case 16: case 21: case 28: case 33: case 38: case 45: case 50: case 55: case 62: case 67:
    return true;
  default:
    return false;
  }
}

// A piece may stand only in its own nest place, but in any of its colour's four home slots. The
// range test needs those slots to be numbered consecutively.
bool IsValidSquare(int square, int colour, int piece) {
  return square == NestPlace(colour, piece) || IsTrack(square) || InHomeColumn(square, colour) ||
         (square >= HomeSlot(colour, 0) && square <= HomeSlot(colour, 3));
}

// Wraps round the ring in both directions. The remainder of a negative number is negative in C++,
// so the length is added before the second remainder: -1 becomes 67, and 70 becomes 2.
Point TrackPoint(int square) { return kTrack[((square % kTrackSquares) + kTrackSquares) % kTrackSquares]; }
// Steps count from 1 and are held to 1 to 7, so 0 gives the first point and 9 the last. The
// colour, like the indexes in the functions below, wraps by its low two bits instead.
Point HomeColumnPoint(int colour, int k) { return kColumns[colour & 3][(k < 1 ? 1 : k > 7 ? 7 : k) - 1]; }
Point NestPoint(int colour, int k) { return kNests[colour & 3][k & 3]; }
Point HomeSlotPoint(int colour, int k) { return kSlots[colour & 3][k & 3]; }
Point DicePoint(int colour) { return kDice[colour & 3]; }
Point CornerPoint(int colour) { return kCorners[colour & 3]; }

// Tells the cells of the upper and lower arms, about 45 across and 17 high, from the upright ones
// of the side arms. On the track, 8 to 24 and 42 to 58 are the side arms.
bool IsWideCell(int square) {
  if (IsTrack(square))
    return square <= 7 || (square >= 25 && square <= 41) || square >= 59;
  if (square > 100 && square < kHome) {
    // Dropping the last digit leaves the number that marks whose column it is: 123 gives 12.
    // Colours 0 and 2 have the vertical columns.
    const int turn = square / 10;
    return turn == HomeTurn(0) || turn == HomeTurn(2);
  }
  // Nest places and home slots are not wide.
  return false;
}
} // namespace pach
