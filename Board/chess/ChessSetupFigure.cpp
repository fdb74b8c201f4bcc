/*
 * Turns mouse events into changes of the set-up position held by the current ChessMiniSetup. A
 * press starts a drag, moves shift the piece and show the target square, and the release places
 * the piece, returns it or removes it. The grab offset is shared by all pieces, so it serves one
 * drag at a time. A claimed event is ignored by both handlers.
 */
#include "chess/ChessSetupFigure.h"
#include "chess/ChessMiniSetup.h"
#include "voklib/vokevent.h"

namespace {
const int kPiecePriority = 30, kDraggedPriority = 100;

bool IsPawn(char letter) { return letter == 'p' || letter == 'P'; }
bool IsKing(char letter) { return letter == 'k' || letter == 'K'; }
bool BackRank(int rank) { return rank == 1 || rank == 8; }
} // namespace

void ChessSetupBoard::HandleEvent(vokEvent *event) {
  ChessMiniSetup *setup = CurrentMiniSetup();
  if (!event || event->claimed || event->type != kEventMousePressed || !setup || !MiniSetupActive() || !OnMe(event))
    return;
  if ((event->modifiers & kModLeftButton) && setup->CanAdd(setup->chosenLetter)) {
    int rank, file;
    ChessMiniSetup::SquareAt(event->x, event->y, rank, file);
    if (BackRank(rank) && IsPawn(setup->chosenLetter))
      return;
    if (rank > 0 && setup->PieceAt(rank, file) == ' ')
      setup->AddPiece(setup->chosenLetter, rank, file);
  }
  event->claimed = true;
}

void ChessSetupPiece::HandleEvent(vokEvent *event) {
  ChessMiniSetup *setup = CurrentMiniSetup();
  if (!event || event->claimed || !setup || IsHidden() || !MiniSetupActive())
    return;
  const bool left = (event->modifiers & kModLeftButton) != 0;
  switch (event->type) {
  case kEventMousePressed: {
    if (dragging || !OnMe(event))
      return;
    if (!left) {
      if (event->modifiers & kModRightButton) {
        // The right button removes neither a palette piece nor a king.
        if (!OnBoard() || IsKing(letter))
          return;
        setup->RemovePiece(this);
        event->claimed = true;
      }
      return;
    }
    // Selecting comes before the CanAdd test, so a press on a piece that cannot be added still
    // chooses it but starts no drag.
    if (!OnBoard() && !setup->IsListed(this)) {
      setup->SelectPalettePiece(this);
      if (!setup->CanAdd(letter))
        return;
      setup->ReplacePalettePiece(this);
      setup->List(this);
    }
    event->claimed = true;
    dragging = true;
    // Keeps the grabbed point under the mouse: a press at x 130 on a piece at 120 gives 10, and a
    // move to 200 puts the piece at 190.
    ChessMiniSetup::dragOffsetX = event->x - GetX();
    ChessMiniSetup::dragOffsetY = event->y - GetY();
    SetPriority(kDraggedPriority);
    break;
  }
  case kEventMouseMoved: {
    if (!dragging)
      return;
    SetPosition(event->x - ChessMiniSetup::dragOffsetX, event->y - ChessMiniSetup::dragOffsetY);
    setup->HideTarget();
    int rank, file;
    ChessMiniSetup::SquareAt(event->x, event->y, rank, file);
    if (rank > 0 && setup->PieceAt(rank, file) == ' ')
      setup->ShowTarget(rank, file);
    break;
  }
  case kEventMouseReleased: {
    setup->HideTarget();
    if (!dragging)
      return;
    if (left || !(event->modifiers & kModRightButton)) {
      event->claimed = true;
      SetPriority(kPiecePriority);
      int rank, file;
      ChessMiniSetup::SquareAt(event->x, event->y, rank, file);
      // rank and file of the piece keep the old square until a drop is accepted, so a refused
      // piece can go back to it.
      const bool refused = rank > 0 && (setup->PieceAt(rank, file) != ' ' || (BackRank(rank) && IsPawn(letter)));
      if (rank < 0) {
        if (IsKing(letter) && OnBoard())
          SetPosition(ChessMiniSetup::SquareX(this->file), ChessMiniSetup::SquareY(this->rank));
        else
          setup->RemovePiece(this);
      } else if (!refused) {
        this->rank = static_cast<signed char>(rank);
        this->file = static_cast<char>(file);
        SetPosition(ChessMiniSetup::SquareX(file), ChessMiniSetup::SquareY(rank));
      } else if (OnBoard()) {
        SetPosition(ChessMiniSetup::SquareX(this->file), ChessMiniSetup::SquareY(this->rank));
      } else {
        // A piece fresh from the palette has no square to return to.
        setup->RemovePiece(this);
      }
    }
    // The piece is still written to after RemovePiece(this), so that call must not free it at
    // once.
    dragging = false;
    break;
  }
  default:
    break;
  }
}
