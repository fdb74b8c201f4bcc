/*
 * Places one display square on the board drawn in perspective and tests screen points against it.
 * Set reads four corners from the two lattice tables, and Contains and Centre work from those
 * corners, so Set has to run before them.
 */
#include "chess/ChessZone.h"
#include "chess/ChessBoard.h"
#include "chess/ChessGame.h"
#include "shell/util.h"

namespace {
// Rows deepen towards the near edge, from 18 pixels (198 to 216) to 39 (380 to 419).
const int kRowY[9] = {198, 216, 236, 260, 285, 313, 344, 380, 419};
const int kRowX[9][9] = {
    {131, 178, 225, 273, 319, 367, 414, 462, 508}, {122, 171, 221, 270, 319, 369, 418, 468, 516},
    {113, 164, 216, 268, 319, 372, 423, 475, 525}, {101, 156, 211, 265, 319, 374, 429, 483, 538},
    {90, 147, 204, 262, 319, 377, 435, 492, 549},  {77, 137, 198, 259, 320, 380, 441, 502, 562},
    {62, 126, 190, 255, 320, 384, 449, 513, 578},  {45, 113, 182, 251, 320, 388, 457, 526, 594},
    {26, 99, 173, 246, 320, 392, 466, 540, 613},
};

} // namespace

void ChessZone::Corner(int row, int column, int &x, int &y) {
  x = kRowX[row][column];
  y = kRowY[row];
}

// Square 10 is row 1, column 2, so its top-left corner is (221, 216). The + 1 steps reach index 8
// at most.
void ChessZone::Set(int displaySquare) {
  square_ = displaySquare;
  const int r = displaySquare / 8, c = displaySquare % 8;
  Corner(r, c, corners[0], corners[1]);
  Corner(r, c + 1, corners[2], corners[3]);
  Corner(r + 1, c + 1, corners[4], corners[5]);
  Corner(r + 1, c, corners[6], corners[7]);
}

bool ChessZone::Contains(int x, int y) const { return IsPointInPolygon(x, y, corners, 4); }

// Subtracting from 63 is a half turn: on a flipped board display square 0 is engine square 63.
int ChessZone::GetSquare() const {
  const ChessBoard *board = gChessGame ? gChessGame->GetBoard() : nullptr;
  return board && board->IsFlipped() ? 63 - square_ : square_;
}

void ChessZone::Centre(int &x, int &y) const {
  x = (corners[0] + corners[2] + corners[4] + corners[6]) / 4;
  y = (corners[1] + corners[3] + corners[5] + corners[7]) / 4;
}
