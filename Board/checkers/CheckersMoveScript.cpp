/*
 * Animates a move as a state machine and makes it in the rules when the piece arrives. States 1
 * and 2 are the glide; states 10 to 105 are the frog's crouch, leap and landing, prepared once by
 * PrepareLeap. States 200 and 201 play the captured frog's end, after the move has already been
 * made. Any other state, such as the 1000 queued at the end, goes to Finish, which wakes the room
 * script and lets it delete this one.
 */
#include "checkers/CheckersMoveScript.h"
#include "checkers/CheckersDisplay.h"
#include "checkers/CheckersGame.h"
#include "checkers/CheckersObjects.h"
#include "checkers/CheckersManDisplay.h"
#include "checkers/CheckersRoom.h"
#include "checkers/rules/CheckersHost.h"
#include "checkers/rules/CheckersState.h"
#include "platform/globals.h"
#include "shell/Shell.h"
#include "voklib/vokmotion.h"
#include "voklib/vokview.h"

#include <cstdlib>

namespace {
const int kStepSound = 5006, kJumpSound = 3042, kCrownSound = 4018, kLandSound = 3011, kCaptureSound = 3066;
const int kMovingPriority = 500;
} // namespace

CheckersMovePieceScript::CheckersMovePieceScript(CheckersPoint from, CheckersPoint to) : from_(from), to_(to) {
  piece_ = gCheckersDisplay ? gCheckersDisplay->FindPiece(from) : nullptr;
  // Without a piece the first HandleState goes straight to Finish, so no move is made.
  if (!piece_)
    CheckersHost::Assert("false", "Board/checkersdisplay", __LINE__);
}

// The captured picture is null for a plain step; deleting it here also covers a script dropped
// halfway.
CheckersMovePieceScript::~CheckersMovePieceScript() { delete capture_; }

void CheckersMovePieceScript::HandleState() {
  CheckersState *state = gCheckersState;
  Shell *shell = GetProductShell();
  if (!piece_ || !state || !gCheckersDisplay) {
    Finish();
    return;
  }
  const int cell = state->GetBoardPiece(from_);
  switch (GetState()) {
  case 0:
    if (CheckersDisplay::GetBoardType() == 1) {
      PrepareLeap();
      QueueState(10, 0);
    } else {
      QueueState(1, 0);
    }
    gCheckersDisplay->Show();
    piece_->SetPriority(kMovingPriority);
    break;
  case 1: {
    if (shell)
      shell->PlaySound(std::abs(to_.x - from_.x) == 1 ? kStepSound : kJumpSound);
    SetNextState(2);
    int speed = shell ? shell->GetSpeed(5) : 0;
    // A running demo raises the speed value by one, but never to less than 0.
    if (shell && shell->IsDemoRunning())
      speed = speed + 1 > 0 ? speed + 1 : 0;
    piece_->SetMoveSpeed(speed);
    if (CheckersDisplay::GetBoardType() == 2) {
      // The piece takes its destination's size as it sets off.
      piece_->SetView(CheckersDisplay::GetPieceView(cell, to_));
      piece_->SetCel(CheckersDisplay::GetPieceCel(cell, to_));
    }
    piece_->SetMotion(new vokMotionTo(this, CheckersDisplay::GetPieceX(to_, cell), CheckersDisplay::GetPieceY(to_, cell),
                                      false));
    break;
  }
  case 2:
    Arrive();
    QueueState(1000, 0);
    break;
  case 10:
    piece_->SetCel(crouch1_);
    QueueState(11, 3);
    break;
  case 11:
    piece_->SetCel(crouch2_);
    QueueState(100, 3);
    break;
  case 100:
    gCheckersDisplay->ShowRipple(0, piece_);
    piece_->SetView(leapView_);
    piece_->SetCel(0);
    // The leap starts with a jolt of ten steps, 30 pixels each way, and the three phases cover the
    // rest.
    piece_->SetPosition(piece_->GetX() + 10 * stepX_, piece_->GetY() + 10 * stepY_);
    QueueState(101, 1);
    break;
  case 101:
  case 102:
  case 103: {
    // States 101 to 103 are phases 0 to 2, each with its own counter and cel; phase 0 keeps the
    // cel 0 set in state 100. The pass that finds the counter at 0 moves nothing and only goes on
    // to the next phase.
    const int phase = GetState() - 101;
    if (phase > 0)
      piece_->SetCel(phase);
    if (counters_[phase] > 0) {
      Step();
      --counters_[phase];
      QueueState(GetState(), 1);
    } else {
      QueueState(GetState() + 1, 1);
    }
    break;
  }
  case 104:
    gCheckersDisplay->ShowRipple(1, piece_);
    if (shell)
      shell->PlaySound(kLandSound);
    piece_->SetView(restView_);
    piece_->SetCel(crouch1_);
    QueueState(105, 3);
    break;
  case 105:
    // The cell was read at the top, before Arrive moves the piece, so it still describes the
    // leaping frog.
    piece_->SetView(CheckersDisplay::GetPieceView(cell, from_));
    piece_->SetCel(CheckersDisplay::GetPieceCel(cell, from_));
    Arrive();
    // The picture was hidden until now because the real piece stood there during the leap; with
    // fullCopy set, its end is left out.
    if (capture_ && !gFramework.fullCopy) {
      capture_->Show();
      QueueState(200, 15);
    } else {
      QueueState(1000, 0);
    }
    break;
  case 200:
    if (shell)
      shell->PlaySound(kCaptureSound);
    capture_->SetView(captureView_);
    capture_->SetCel(4);
    QueueState(201, 0);
    break;
  case 201:
    if (capture_->GetCel() >= capture_->LastCel()) {
      capture_->Hide();
      QueueState(1000, 0);
    } else {
      capture_->SetCel(capture_->GetCel() + 1);
      QueueState(201, 2);
    }
    break;
  default:
    Finish();
    break;
  }
}

// Direction, crouch, leap picture and phases of a frog's hop; a jump also keeps the captured
// frog's picture to play its end after the landing.
void CheckersMovePieceScript::PrepareLeap() {
  CheckersState *state = gCheckersState;
  // The direction comes from pixel positions, not board squares, so it follows the way the squares
  // are laid out on the screen.
  const int sx = CheckersDisplay::GetSquareX(from_) + CheckersDisplay::GetFrogOffsetX();
  const int sy = CheckersDisplay::GetSquareY(from_) + CheckersDisplay::GetFrogOffsetY();
  const int tx = CheckersDisplay::GetSquareX(to_) + CheckersDisplay::GetFrogOffsetX();
  const int ty = CheckersDisplay::GetSquareY(to_) + CheckersDisplay::GetFrogOffsetY();
  struct Leap {
    int crouch1, crouch2, view, dx, dy;
  };
  Leap leap;
  if (sx < tx && sy < ty)
    leap = {8, 9, 3401308, 1, 1};
  else if (sx < tx)
    leap = {14, 13, 3401300, 1, -1};
  else if (sy < ty)
    leap = {6, 5, 3401312, -1, 1};
  else
    leap = {0, 1, 3401304, -1, -1};
  const int cell = state->GetBoardPiece(from_);
  crouch1_ = leap.crouch1;
  crouch2_ = leap.crouch2;
  // Each direction has four views in a row: a king of colour 1 leaping right and down uses 3401308
  // + 2 + 1 = 3401311.
  leapView_ = leap.view + (CheckersState::GetPieceColor(cell) == 1 ? 2 : 0) + (CheckersState::IsPieceKing(cell) ? 1 : 0);
  counters_[0] = 2;
  counters_[1] = 3;
  counters_[2] = 2;
  // With the 10 steps of the start, a single move makes 10 + 2 + 3 + 2 = 17 steps of 3 pixels, or
  // 51, and a jump 10 + 2 + 20 + 2 = 34, or 102. A change to one counter must keep these sums in
  // line with the distance between squares.
  if (std::abs(to_.y - from_.y) == 2) {
    counters_[1] = 20;
    const CheckersPoint jumped{static_cast<int8_t>(from_.x + CheckersState::GetDirectionX(from_, to_)),
                               static_cast<int8_t>(from_.y + CheckersState::GetDirectionY(from_, to_))};
    if (CheckersPieceDisplay *victim = gCheckersDisplay->FindPiece(jumped)) {
      // A separate picture is needed because the move takes the captured piece off the board
      // before its end is played.
      capture_ = new vokView;
      capture_->Init(victim->GetView(), victim->GetX(), victim->GetY(), kMovingPriority, -1);
      capture_->SetCel(victim->GetCel());
      capture_->Hide();
    }
    captureView_ = CheckersDisplay::GetFrogJumpView(jumped);
  }
  stepX_ = 3 * leap.dx;
  stepY_ = 3 * leap.dy;
  // Kept from before the leap, as the landing crouch is drawn from this view and not the leap's.
  restView_ = piece_->GetView();
}

void CheckersMovePieceScript::Step() { piece_->SetPosition(piece_->GetX() + stepX_, piece_->GetY() + stepY_); }

// The move is made where the piece has landed, when the rules still allow it.
void CheckersMovePieceScript::Arrive() {
  CheckersState *state = gCheckersState;
  const int player = state->GetCurrentPlayer();
  if (!state->IsMoveLegal(player, from_, to_))
    return;
  const bool wasKing = CheckersState::IsPieceKing(state->GetBoardPiece(from_));
  state->MakeMove(player, from_, to_);
  if (state->IsGameFinished() && gCheckersGame)
    gCheckersGame->UpdateStatistics();
  // Shows the board again from the new position, before the crowning is checked.
  gCheckersDisplay->Show();
  Shell *shell = GetProductShell();
  if (shell && !wasKing && CheckersState::IsPieceKing(state->GetBoardPiece(to_)))
    shell->PlaySound(kCrownSound);
}

// Hands back to the room script, which deletes this script on the way.
void CheckersMovePieceScript::Finish() {
  vokScript *room = gCheckersRoom ? gCheckersRoom->GetScript() : nullptr;
  // If the room script already has another child or none, it is left alone.
  if (room && room->GetChild() == this) {
    room->QueueState(1, 0);
    room->SetScript(nullptr); // deletes this script: nothing may follow
  }
}
