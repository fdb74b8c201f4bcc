/*
 * Runs the idle life of the frog board: ripples spread and now and then a frog croaks. State 0
 * steps the ripples and decides what comes next, and state 1 croaks with a borrowed frog whose own
 * picture returns at the next HandleState. On the other boards it only looks again every 60 ticks.
 */
#include "checkers/CheckersDisplayScript.h"
#include "checkers/CheckersDisplay.h"
#include "checkers/CheckersObjects.h"
#include "checkers/CheckersManDisplay.h"
#include "checkers/CheckersRoom.h"
#include "checkers/rules/CheckersState.h"
#include "shell/Shell.h"
#include "platform/hostcalls.h"
#include "win32/time.h"

namespace {
const int kCroakSound = 3012, kCroakGap = 2000;
const int kCroakViews[2][2] = {{3401210, 3401213}, {3401211, 3401212}}; // [player 0 is +1][piece is +1]
// Shared by all objects of this script, so the gap between croaks outlasts any one of them.
uint32_t gLastCroak = 0;
} // namespace

uint32_t CheckersDisplayScript::LastCroakTime() { return gLastCroak; }
void CheckersDisplayScript::SetLastCroakTime(uint32_t milliseconds) { gLastCroak = milliseconds; }

void CheckersDisplayScript::HandleState() {
  CheckersDisplay *display = gCheckersDisplay;
  if (!display || CheckersDisplay::GetBoardType() != 1) {
    QueueState(0, 60);
    return;
  }
  // The croaking frog gets its own picture back.
  if (borrowed_ && !borrowed_->IsHidden() && gCheckersState)
    borrowed_->SetPiece(borrowed_->player, borrowed_->square, gCheckersState->GetBoardPiece(borrowed_->square));
  borrowed_ = nullptr;
  display->SetCroaking(false);
  switch (GetState()) {
  case 0:
    StepRipples();
    if (display->IsFlyEaten()) {
      QueueState(0, 10);
    } else if (GetTickCount() - gLastCroak > static_cast<uint32_t>(kCroakGap) && RandomNumber(60) == 0) {
      display->SetCroaking(true);
      QueueState(1, 1);
    } else if (RandomNumber(20) == 0) {
      // State 2 leads straight back to 0, so the ripples now and then step without the usual wait
      // of 10 ticks.
      QueueState(2, 0);
    } else {
      QueueState(0, 10);
    }
    break;
  case 1:
    Croak();
    break;
  default:
    QueueState(0, 0);
    break;
  }
}

// Every shown ripple grows one cel and is gone after its last; two ripples set off a
// second ring behind them.
void CheckersDisplayScript::StepRipples() {
  CheckersDisplay *display = gCheckersDisplay;
  for (int i = 0; i < CheckersDisplay::kRipples; ++i) {
    vokView *ripple = display->GetRipple(i);
    if (!ripple || ripple->IsHidden())
      continue;
    if (ripple->GetCel() >= 3) {
      ripple->Hide();
      continue;
    }
    ripple->SetCel(ripple->GetCel() + 1);
    // The new ring takes its place from the ripple before it. The loop reaches it in the same
    // pass, so it is already at cel 1 when the pass ends.
    if (ripple->GetCel() == 2 && i == 1)
      display->ShowRipple(2, nullptr);
    if (ripple->GetCel() == 2 && i == 4)
      display->ShowRipple(5, nullptr);
  }
}

void CheckersDisplayScript::Croak() {
  CheckersDisplay *display = gCheckersDisplay;
  CheckersState *state = gCheckersState;
  if (!state || (gCheckersRoom && gCheckersRoom->IsScriptBusy())) {
    QueueState(0, 0);
    return;
  }
  // Set before the search, so a search that finds no frog also waits out the gap.
  gLastCroak = GetTickCount();
  CheckersPieceDisplay *frog = nullptr;
  // The tries are limited because there may be no fitting frog, for example when only kings are
  // left.
  for (int tries = 0; tries < 100 && !frog; ++tries) {
    CheckersPieceDisplay *piece = display->GetPiece(RandomNumber(24));
    if (piece && !piece->IsHidden() && !piece->IsPressed() &&
        !CheckersState::IsPieceKing(state->GetBoardPiece(piece->square)) && state->GetBoardPiece(piece->square) != 0)
      frog = piece;
  }
  if (!frog) {
    QueueState(0, 0);
    return;
  }
  borrowed_ = frog;
  display->ShowRipple(3, frog);
  if (Shell *shell = GetProductShell())
    shell->PlaySound(kCroakSound);
  const bool zeroIsPlus = state->GetPlayerColor(0) == 1;
  const bool plus = CheckersState::GetPieceColor(state->GetBoardPiece(frog->square)) == 1;
  // Views 3401210 and 3401212 are for player 0's frogs, the other two for player 1's. If player 0
  // has colour 1, a frog of colour 1 gets 3401212.
  frog->SetView(kCroakViews[zeroIsPlus][plus]);
  frog->SetCel(0);
  QueueState(0, 20);
}
