/*
 * Runs the fly as a state machine on one actor: a long hidden pause, an entry at a side edge, then
 * flight legs until it is caught or comes down near a side. Each leg ends in state 3, which tries
 * the pieces through TryCatch. A catch leads to the eating frames of state 4, a miss to state 10,
 * which picks another leg or the pause. The frog and its saved picture are held from the catch
 * until the meal ends.
 */
#include "checkers/CheckersFlyScript.h"
#include "checkers/CheckersDisplay.h"
#include "checkers/CheckersObjects.h"
#include "checkers/CheckersManDisplay.h"
#include "checkers/CheckersRoom.h"
#include "checkers/rules/CheckersState.h"
#include "platform/hostcalls.h"
#include "shell/Shell.h"
#include "voklib/vokactor.h"
#include "voklib/vokmotion.h"

#include <cmath>

namespace {
const int kBuzz = 3010, kGulp = 3053, kCatchView = 3401210;
const int kHeadingCels[9] = {1, 0, 7, 6, 5, 4, 3, 2, 1};
} // namespace

int CheckersFlyScript::HeadingCel(int degrees) {
  int a = degrees;
  if (a < 0)
    a += 360;
  // Half a sector is added so that each cel covers the angles around its heading: 90 gives 112 /
  // 45 = 2 and cel 7, while 359 gives 381 / 45 = 8, which is cel 1 again, the same as for 0.
  a += 22;
  const int index = a / 45;
  return kHeadingCels[index >= 0 && index <= 8 ? index : 0];
}

int CheckersFlyScript::FlightCel(int x, int y, int tx, int ty) {
  // Screen y grows downward, so y is subtracted the other way round from x to make up the screen a
  // positive angle.
  return HeadingCel(static_cast<int>(std::atan2(static_cast<double>(y - ty), static_cast<double>(tx - x)) *
                                     57.29746936176985));
}

void CheckersFlyScript::HandleState() {
  CheckersState *state = gCheckersState;
  CheckersDisplay *display = gCheckersDisplay;
  vokActor *fly = dynamic_cast<vokActor *>(GetClient());
  Shell *shell = GetProductShell();
  // The fly lives only on the frog board with the option on; meanwhile it is gone, and its
  // script looks again a second later and starts over.
  if (!state || !display || !fly || !shell || CheckersDisplay::GetBoardType() != 1 || !state->IsIncludeFly()) {
    if (fly)
      fly->Hide();
    if (fly)
      fly->SetMotion(nullptr);
    frog_ = nullptr;
    if (display)
      display->SetFlyEaten(false);
    QueueState(0, 60);
    return;
  }
  switch (GetState()) {
  case 0:
    fly->Hide();
    shell->StopShellSound(kBuzz, true);
    QueueStateSeconds(1, 30 + RandomNumber(30));
    break;
  case 1:
    fly->SetPosition(RandomNumber(2) == 1 ? 640 : 0, 50 + RandomNumber(350));
    fly->Show();
    QueueState(2, 0);
    break;
  case 2: {
    if (!shell->IsShellSoundPlaying(kBuzz))
      shell->PlaySound(kBuzz);
    // No ticks are queued for this leg: the motion is given this script, and state 3 has to be
    // chosen before it starts.
    SetNextState(3);
    fly->SetStepSize(25);
    fly->SetMoveSpeed(3);
    const int tx = RandomNumber(640), ty = 50 + RandomNumber(350);
    fly->SetCel(FlightCel(fly->GetX(), fly->GetY(), tx, ty));
    fly->SetMotion(new vokMotionTo(this, tx, ty, false));
    break;
  }
  case 3:
    // A catch waits for a quiet board, because a moving or croaking frog has its picture changed
    // by other code.
    if (!(gCheckersRoom && gCheckersRoom->IsScriptBusy()) && !display->IsCroaking() && !display->IsFlyEaten())
      for (int i = 0; i < 24; ++i)
        if (TryCatch(display->GetPiece(i), fly)) {
          fly->Hide();
          shell->StopShellSound(kBuzz, true);
          // TryCatch has already shown cel 1, so the frames run from 1 to 5, four ticks apart, and
          // the count of 6 ends the meal.
          eating_ = 1;
          shell->PlaySound(kGulp);
          QueueState(4, 0);
          display->SetFlyEaten(true);
          display->ShowRipple(4, frog_);
          return;
        }
    QueueState(10, 0);
    break;
  case 4:
    if (eating_ < 6) {
      if (frog_)
        frog_->SetCel(eating_);
      ++eating_;
      QueueState(4, 4);
      break;
    }
    if (frog_) {
      frog_->SetView(savedView_);
      frog_->SetCel(savedCel_);
    }
    frog_ = nullptr;
    QueueState(0, 4);
    display->SetFlyEaten(false);
    break;
  case 10:
    // A leg that ends within 30 pixels of either side ends the visit: x = 615 goes to the pause, x
    // = 300 flies on.
    QueueState(fly->GetX() < 30 || fly->GetX() > 610 ? 0 : 2, 0);
    break;
  default:
    QueueState(0, 0);
    break;
  }
}

// A man catches the fly hovering two rows ahead of it in its column three times in four.
bool CheckersFlyScript::TryCatch(CheckersPieceDisplay *frog, vokActor *fly) {
  CheckersState *state = gCheckersState;
  if (!frog || frog->IsHidden() || !state)
    return false;
  const int cell = state->GetBoardPiece(frog->square);
  if (cell == 0 || CheckersState::IsPieceKing(cell))
    return false;
  const int d = CheckersState::GetPlayerDirection(frog->player);
  const CheckersPoint under = CheckersDisplay::ScreenToSquare(fly->GetX(), fly->GetY());
  // With direction 1, a man on (3, 2) reaches only a fly over (3, 4).
  if (under.x != frog->square.x || under.y != frog->square.y + 2 * d)
    return false;
  if (RandomNumber(4) == 0)
    return false; // it got away
  frog_ = frog;
  // Its own picture, not the one it shows: a croaking frog would keep its croak after the meal.
  savedView_ = CheckersDisplay::GetPieceView(cell, frog->square);
  savedCel_ = CheckersDisplay::GetPieceCel(cell, frog->square);
  frog->SetView(kCatchView + (d == 1 ? 1 : 0) + (CheckersState::GetPieceColor(cell) != -1 ? 2 : 0));
  frog->SetCel(1);
  return true;
}
