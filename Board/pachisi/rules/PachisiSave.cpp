// The saved state: the block filled from the game, checked, and the game rebuilt from it.
#include "pachisi/rules/PachisiTable.h"

using namespace pach;

namespace {
// Numbers a piece from 1 to 16 and leaves 0 for none. Seat 2, piece 3 is 12, which RestoreState
// turns back with 11 / 4 = 2 and 11 % 4 = 3.
uint32_t PieceRef(const PachisiPiece *piece) {
  return piece ? uint32_t(piece->owner->seat * 4 + piece->index + 1) : 0;
}
// Besides the faces, 0 is a die with nothing left to play, and 10 and 20 are larger counts that a
// die may hold.
bool ValidDie(int v) { return (v >= 0 && v <= 6) || v == 10 || v == 20; }
bool ValidStart(int v) { return (v >= 0 && v <= 6) || v == kNeedsToRoll || v == kNotInStartRoll; }
} // namespace

// Fills only saveBlock. Starting from an empty block keeps values of an earlier save from staying
// behind. All four seats are written, in play or not, because ValidBlock checks the squares and
// start rolls of all four.
void PachisiTable::SaveState() {
  PachisiSaveBlock &b = saveBlock;
  b = PachisiSaveBlock{};
  b.freshGame = freshGame_ ? 1 : 0;
  b.currentPlayer = currentPlayer_;
  b.inputState = inputState_;
  for (int s = 0; s < 4; ++s) {
    b.startRollValue[s] = players_[s]->startRollValue;
    for (int k = 0; k < 4; ++k)
      b.squares[s * 4 + k] = players_[s]->pieces[k].square;
  }
  b.die1 = int16_t(dice_[0].value);
  b.die2 = int16_t(dice_[1].value);
  b.rollCounter = rollCounter_;
  b.splitPartner = splitPartner_;
  b.splitDestination = splitDestination_;
  b.undoPiece = PieceRef(undo_.piece);
  b.undoFrom = undo_.from;
  b.undoCaptured = PieceRef(undo_.captured);
  b.undoDie1Before = undo_.die1Before;
  b.undoDie2Before = undo_.die2Before;
  b.undoSplitPartner = undo_.splitPartnerBefore;
  b.undoSplitDestination = undo_.splitDestinationBefore;
  b.firstFinisher = firstFinisher_;
  for (int i = 0; i < 4; ++i)
    b.finishingOrder[i] = finishingOrder_[i];
}

// Refuses only what play cannot write. Without the three-doubles rule the roll counter
// rises with every doubles in a row, so it has no top.
bool PachisiTable::ValidBlock(const PachisiSaveBlock &b, int seated, int seatZeroColour) const {
  if (b.freshGame > 1 || b.inputState < 0 || b.inputState > 3 || b.currentPlayer < 0 || b.currentPlayer > 3)
    return false;
  // Seats 0 and 1 play in every game, seat 2 from three seated and seat 3 from four.
  auto active = [&](int seat) { return seat < 2 || (seat == 2 && seated >= 3) || (seat == 3 && seated >= 4); };
  if (!active(b.currentPlayer))
    return false;
  if (!ValidDie(b.die1) || !ValidDie(b.die2) || b.rollCounter < 0)
    return false;
  for (int s = 0; s < 4; ++s) {
    if (!ValidStart(b.startRollValue[s]))
      return false;
    // Nest places, columns and home slots depend on the colour, so a block fits only the seating
    // and first colour it is checked against.
    const int colour = SeatColourFor(s, seatZeroColour, seated);
    for (int k = 0; k < 4; ++k)
      if (!IsValidSquare(b.squares[s * 4 + k], colour, k))
        return false;
  }
  // A game not yet started has every piece in its nest.
  for (int i = 0; i < 16 && b.freshGame; ++i)
    if (active(i / 4) && b.squares[i] >= 0)
      return false;
  // At most two pieces a square and one a home slot, among the seats that play.
  for (int i = 0; i < 16; ++i) {
    if (!active(i / 4))
      continue;
    int same = 0;
    // The piece counts itself, so 1 means that it stands alone.
    for (int j = 0; j < 16; ++j)
      same += active(j / 4) && b.squares[j] == b.squares[i];
    if (same > 2 || (b.squares[i] >= kHome && same > 1))
      return false;
  }
  if (b.splitPartner < -1 || b.splitPartner > 3 || b.undoSplitPartner < -1 || b.undoSplitPartner > 3)
    return false;
  // Only a seat in play with its four pieces home finishes, and places fill in order.
  auto finished = [&](int seat) {
    if (!active(seat))
      return false;
    for (int k = 0; k < 4; ++k)
      if (b.squares[seat * 4 + k] < kHome)
        return false;
    return true;
  };
  if (b.firstFinisher < -1 || b.firstFinisher > 3 || (b.firstFinisher >= 0 && !finished(b.firstFinisher)))
    return false;
  for (int i = 0; i < 4; ++i) {
    if (b.finishingOrder[i] < -1 || b.finishingOrder[i] > 3)
      return false;
    // An order such as 2, -1, 0, -1 is refused because the third place is filled after an empty
    // second.
    if (b.finishingOrder[i] >= 0 && (!finished(b.finishingOrder[i]) || (i > 0 && b.finishingOrder[i - 1] < 0)))
      return false;
    for (int j = 0; j < i; ++j)
      if (b.finishingOrder[i] >= 0 && b.finishingOrder[i] == b.finishingOrder[j])
        return false;
  }
  // A split names the square (on the track, in a home column or a home slot) the other
  // piece of the pair went to.
  auto boardSquare = [](int square) {
    // The block keeps no colour for a split, so a square valid for any of the four will do.
    for (int c = 0; c < 4; ++c)
      if (square >= 0 && IsValidSquare(square, c, 0))
        return true;
    return false;
  };
  if ((b.splitPartner >= 0 && !boardSquare(b.splitDestination)) ||
      (b.undoSplitPartner >= 0 && !boardSquare(b.undoSplitDestination)))
    return false;
  if (b.undoPiece > 16 || b.undoCaptured > 16)
    return false;
  return true;
}

bool PachisiTable::CheckBlock(const uint8_t *bytes) const {
  return CheckBlockFor(bytes, host_.CountSeated(), Options().colour);
}

bool PachisiTable::CheckBlockFor(const uint8_t *bytes, int seated, int seatZeroColour) const {
  return bytes && ValidBlock(ReadPachisiSaveBlock(bytes), seated, seatZeroColour);
}

// The block is checked before anything is touched, so a refused one leaves the running game as it
// was. The work is done from a copy, which later writes to saveBlock can't change.
bool PachisiTable::RestoreState() {
  const PachisiSaveBlock b = saveBlock;
  if (!ValidBlock(b, host_.CountSeated(), Options().colour)) {
    host_.Trace("Pachisi: saved state refused\n");
    return false;
  }
  StopAnimations();
  // Init comes before the values of the block are put in place, so nothing it sets can replace
  // them.
  Init();
  freshGame_ = b.freshGame != 0;
  currentPlayer_ = b.currentPlayer;
  rollCounter_ = b.rollCounter;
  for (int s = 0; s < 4; ++s) {
    players_[s]->startRollValue = b.startRollValue[s];
    for (int k = 0; k < 4; ++k)
      players_[s]->pieces[k].square = b.squares[s * 4 + k];
  }
  dice_[0].value = b.die1;
  dice_[1].value = b.die2;
  splitPartner_ = b.splitPartner;
  splitDestination_ = b.splitDestination;
  firstFinisher_ = b.firstFinisher;
  for (int i = 0; i < 4; ++i)
    finishingOrder_[i] = b.finishingOrder[i];
  // This flag isn't saved but follows from the restored squares, so it must wait for them.
  someoneFinished_ = CountFinishedPlayers() > 0;
  // The undo is offered only when its piece still stands where it moved to.
  undo_ = PachisiUndo{};
  auto piece = [&](uint32_t ref) -> PachisiPiece * {
    return ref >= 1 && ref <= 16 ? &players_[(ref - 1) / 4]->pieces[(ref - 1) % 4] : nullptr;
  };
  PachisiPiece *moved = piece(b.undoPiece);
  // An undo that fails these checks is dropped, and the rest of the game is restored all the same.
  if (moved && moved->owner->seat == currentPlayer_ && moved->owner->active) {
    PachisiPiece *captured = piece(b.undoCaptured);
    // A captured piece must belong to another active seat and lie in its nest, and the piece that
    // took it must still be on the board short of home.
    const bool capturedHome = !captured || (captured->owner != moved->owner && captured->owner->active &&
                                            captured->InNest() && moved->square >= 0 && moved->square < kHome);
    // The move must have begun at this piece's own nest place or on a square short of home that
    // its colour may use.
    const bool fromFits = (b.undoFrom < 0 && b.undoFrom == NestPlace(moved->owner->colour, moved->index)) ||
                          (b.undoFrom >= 0 && IsValidSquare(b.undoFrom, moved->owner->colour, moved->index) &&
                           b.undoFrom < kHome);
    // Negative dice values are checked as 0 but stored below as they were saved.
    if (!moved->InNest() && capturedHome && fromFits && ValidDie(b.undoDie1Before < 0 ? 0 : b.undoDie1Before) &&
        ValidDie(b.undoDie2Before < 0 ? 0 : b.undoDie2Before)) {
      undo_.piece = moved;
      undo_.captured = captured;
      undo_.from = b.undoFrom;
      undo_.die1Before = b.undoDie1Before;
      undo_.die2Before = b.undoDie2Before;
      undo_.splitPartnerBefore = b.undoSplitPartner;
      undo_.splitDestinationBefore = b.undoSplitDestination;
    }
  }
  ShowTurnStart();
  // ShowTurnStart has just hidden both dice, so they are set again only after it. Input states 1
  // and 2 leave them as they are.
  if (b.inputState != 1 && b.inputState != 2) {
    for (int d = 0; d < 2; ++d)
      if (dice_[d].value != 0)
        SetDieValue(d, dice_[d].value);
  }
  PlacePieces();
  if (freshGame_)
    StartStartRoll();
  // Legal moves aren't saved. They are found again from the restored squares, dice and split, so
  // this cannot come earlier.
  if (b.inputState == 3)
    FindLegalMoves(GetCurrentPlayer());
  SetInputState(b.inputState, false);
  ResumeScript();
  return true;
}
