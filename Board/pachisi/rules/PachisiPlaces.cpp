// Where pieces, dice and the dice area stand on the screen, and which square a point is on.
#include "pachisi/rules/PachisiTable.h"

using namespace pach;

// Shifts a square's point to where the piece is drawn. Of two pieces sharing a square the lower
// index goes 8 to the left, or 8 up in a tall cell, and the other 8 the opposite way. The order of
// arrival doesn't matter, so neither piece changes sides.
void PachisiTable::OffsetForStacking(int seat, int piece, int square, bool checkPartner, int *x, int *y) const {
  int partner = -1;
  if (checkPartner)
    for (const auto &other : players_[seat & 3]->pieces)
      if (other.index != piece && other.square == square)
        partner = other.index;
  if (IsWideCell(square)) {
    *x -= 8, *y -= 8;
    if (partner >= 0)
      *x += partner > piece ? -8 : 8;
  } else {
    *x -= 22, *y += 6;
    if (partner >= 0)
      *y += partner > piece ? -8 : 8;
  }
}

void PachisiTable::GetPiecePosition(int seat, int piece, int square, bool checkPartner, int *x, int *y,
                                    int *priority) const {
  const int colour = players_[seat & 3]->colour;
  Point p{0, 0};
  // The order of the tests leaves only home columns for the last branch. The last digit is the
  // place within the column or home, so 674 gives 4 and slot 1102 gives 2.
  if (square < 0)
    p = NestPoint(colour, piece);
  else if (square < kTrackSquares)
    p = TrackPoint(square);
  else if (square >= kHome)
    p = HomeSlotPoint(colour, square % 10);
  else
    p = HomeColumnPoint(colour, square % 10);
  *x = p.x, *y = p.y;
  if (square >= 0 && square < kHome)
    OffsetForStacking(seat, piece, square, checkPartner, x, y);
  if (priority)
    *priority = square < kHome ? 70 : 210;
}

void PachisiTable::PlacePieces() {
  for (auto &player : players_)
    for (auto &piece : player->pieces)
      piece.priority = int16_t(piece.square < kHome ? 70 : 210);
}

// Points exactly on a cell's edge belong to no square.
int PachisiTable::GetSquareAt(int x, int y) const {
  auto inside = [&](Point o, bool wide) {
    const int w = wide ? 44 : 16, h = wide ? 16 : 44;
    return o.x < x && x < o.x + w && o.y < y && y < o.y + h;
  };
  for (int s = 0; s < kTrackSquares; ++s)
    if (inside(TrackPoint(s), IsWideCell(s)))
      return s;
  for (int colour = 0; colour < 4; ++colour)
    for (int k = 1; k <= 7; ++k) {
      const int square = HomeTurn(colour) * 10 + k;
      if (inside(HomeColumnPoint(colour, k), IsWideCell(square)))
        return square;
    }
  // The whole middle stands for the mover's next free home slot, the same number CanMove gives for
  // a piece getting home.
  if (275 < x && x < 375 && 160 < y && y < 260)
    return GetCurrentPlayer()->GetNextHomeSlot();
  return -1;
}

void PachisiTable::ShowTurnStart() {
  PachisiPlayer *mover = GetCurrentPlayer();
  for (auto &p : players_)
    if (p)
      p->cornerLit = p.get() == mover;
  passShown_ = false;
  const Point at = DicePoint(mover->colour);
  diceAreaShown_ = true;
  diceAreaX_ = at.x, diceAreaY_ = at.y;
  dice_[0].homeX = at.x - 24, dice_[0].homeY = at.y + 9;
  dice_[1].homeX = at.x + 24, dice_[1].homeY = at.y + 9;
  for (auto &d : dice_)
    d.shown = false, d.alpha = 255;
}
