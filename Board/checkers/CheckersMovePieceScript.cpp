/*
 * Slides a piece to its target in eight equal steps, one tick apart, and then makes the move. The
 * piece is looked up by its starting square on every pass, which works because the position
 * changes only in Finish. If it cannot be found, the slide is skipped and Finish runs at once.
 */
#include "checkers/CheckersMovePieceScript.h"
#include "checkers/CheckersDisplay.h"
#include "checkers/CheckersGame.h"
#include "checkers/CheckersObjects.h"
#include "checkers/CheckersPieceDisplay.h"
#include "checkers/CheckersRoom.h"
#include "checkers/rules/CheckersState.h"
#include "shell/Shell.h"

namespace {
const int kSteps = 8;
} // namespace

void CheckersMovePieceScript::HandleState() {
  CheckersDisplay *display = gCheckersDisplay;
  CheckersPieceDisplay *piece = display ? display->FindPiece(from_) : nullptr;
  if (!piece) {
    Finish();
    return;
  }
  const int cell = gCheckersState ? gCheckersState->GetBoardPiece(from_) : 0;
  if (step_ == 0) {
    // Lifted above the resting pieces for the slide and set back to 10 at its end.
    piece->SetPriority(20);
    // On the perspective board the piece takes its destination's size as it sets off.
    if (CheckersDisplay::GetBoardType() == 2) {
      piece->SetView(CheckersDisplay::GetPieceView(cell, to_));
      piece->SetCel(CheckersDisplay::GetPieceCel(cell, to_));
    }
  }
  ++step_;
  const int x0 = CheckersDisplay::GetPieceX(from_, cell), y0 = CheckersDisplay::GetPieceY(from_, cell);
  const int x1 = CheckersDisplay::GetPieceX(to_, cell), y1 = CheckersDisplay::GetPieceY(to_, cell);
  // Multiplying before dividing makes the last step land exactly: from 100 to 180 the first step
  // gives 110 and the eighth 180.
  piece->SetPosition(x0 + (x1 - x0) * step_ / kSteps, y0 + (y1 - y0) * step_ / kSteps);
  if (step_ < kSteps) {
    QueueState(1, 1);
    return;
  }
  piece->SetPriority(10);
  Finish();
}

// Makes the move and hands back to the room script; this script is deleted on the way.
void CheckersMovePieceScript::Finish() {
  CheckersState *state = gCheckersState;
  if (state && state->IsMoveLegal(state->GetCurrentPlayer(), from_, to_)) {
    const int player = state->GetCurrentPlayer();
    const bool wasKing = CheckersState::IsPieceKing(state->GetBoardPiece(from_));
    state->MakeMove(player, from_, to_);
    if (state->IsGameFinished() && gCheckersGame)
      gCheckersGame->UpdateStatistics();
    Shell *shell = GetProductShell();
    if (shell && !wasKing && CheckersState::IsPieceKing(state->GetBoardPiece(to_)))
      shell->PlaySound(4018);
    else if (gCheckersDisplay)
      gCheckersDisplay->PlayMoveSound(from_, to_);
  }
  vokScript *room = gCheckersRoom ? gCheckersRoom->GetScript() : nullptr;
  // The room script is touched only while this script is still its child.
  if (room && room->GetChild() == this) {
    room->SetTicks(0);
    room->SetScript(nullptr); // deletes this script: nothing may follow
  }
}
