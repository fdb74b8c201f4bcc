/*
 * Keeps a seat's pieces and answers questions about them from their square numbers: negative is
 * the nest, 1000 and up is home. Counts are worked out afresh from the pieces, so no running total
 * has to follow a move. Distances and free home slots are asked of the table, and whether a person
 * plays the seat is asked of its host.
 */
#include "pachisi/rules/PachisiPlayer.h"
#include "pachisi/rules/PachisiTable.h"

int PachisiPiece::GetStepsToHome() const {
  if (IsHome())
    return 0;
  // One more than from the entry square: colour 0 on 4 has 63 to its home turn, 7 in the column
  // and 1 into home, 71 in all.
  if (InNest())
    return 72;
  const int colour = owner ? owner->colour : 0;
  return owner->table.GetDistance(square, pach::LastHomeColumn(colour), colour) + 1;
}

PachisiPlayer::PachisiPlayer(PachisiTable &t, int s) : table(t), seat(int16_t(s)) {
  for (int k = 0; k < 4; ++k) {
    pieces[k].owner = this;
    pieces[k].index = int16_t(k);
  }
  SetUp(s, s);
}

// The colour must be set before the squares, as nest numbers contain it. The start roll and legal
// moves stay as they were; Reset clears those too.
void PachisiPlayer::SetUp(int newColour, int newSeat) {
  colour = int16_t(newColour & 3);
  seat = int16_t(newSeat & 3);
  for (int k = 0; k < 4; ++k) {
    pieces[k].square = int16_t(pach::NestPlace(colour, k));
    pieces[k].priority = 70;
  }
  cornerLit = false;
}

void PachisiPlayer::Reset() {
  SetUp(colour, seat);
  startRollValue = 0;
  ClearMoves();
}

void PachisiPlayer::ClearMoves() {
  for (auto &m : legalMoves)
    m = PachisiMoveRecord{};
}

bool PachisiPlayer::IsHuman() const { return table.Host().IsHuman(seat); }

bool PachisiPlayer::IsBeginner() const { return IsComputer() && table.GetSkill() < 2; }

int PachisiPlayer::CountInNest() const {
  int n = 0;
  for (const auto &p : pieces)
    n += p.InNest();
  return n;
}

int PachisiPlayer::CountFinished() const {
  int n = 0;
  for (const auto &p : pieces)
    n += p.IsHome();
  return n;
}

int PachisiPlayer::GetStepsToHome() const {
  int n = 0;
  for (const auto &p : pieces)
    n += p.GetStepsToHome();
  return n;
}

int PachisiPlayer::GetNextHomeSlot() const {
  for (int k = 0; k < 4; ++k)
    if (table.IsSquareEmpty(pach::HomeSlot(colour, k)))
      return pach::HomeSlot(colour, k);
  table.Host().Assert("false", __LINE__);
  return -1;
}
