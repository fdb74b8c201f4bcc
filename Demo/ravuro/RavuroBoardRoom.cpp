/*
 * Runs one board round after round, acting as the host that the rules call for sounds, random
 * numbers and the end of a round. Init builds the board before the display that refers to it, then
 * starts the first round. Each Doit steers by mouse, ticks the push timer, runs the board and
 * updates the display. DeadZoneReached and BoardCleared only set the phase and a wait; Doit counts
 * the wait down and calls StartRound. Events choose between key and mouse steering.
 */
#include "Demo/ravuro/RavuroBoardRoom.h"
#include "Demo/ravuro/PRBoardDisplay.h"
#include "Demo/ravuro/rules/PRBoard.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "voklib/vokevent.h"
#include "voklib/voksound.h"

#include <cstdlib>
#include <string>

namespace {
const int kBoardX = 160, kBoardY = -3;
// Counted in calls of Doit, not in seconds.
const int kClearedWait = 90, kLostWait = 180;
} // namespace

RavuroBoardRoom::RavuroBoardRoom() {
  for (auto &channel : channels_)
    channel = std::make_unique<vokSound>();
}

// A cursor hidden for steering is given back, and the display goes before the board it holds a
// reference to.
RavuroBoardRoom::~RavuroBoardRoom() {
  if (cursorHidden_)
    ShowMouseCursor();
  display_.reset();
  board_.reset();
}

bool RavuroBoardRoom::Init() {
  const bool ok = DemoRoom::Init();
  board_ = std::make_unique<PRBoard>(this, std::string(gFramework.programFolder) + "VADADA.INI");
  board_->Init(kBoardX, kBoardY, 0, true);
  board_->SetInputKeys(PRShooter::kVkLeft, PRShooter::kVkRight, ' ');
  board_->SetInputMode(0);
  display_ = std::make_unique<PRBoardDisplay>(*board_);
  board_->NewGame();
  StartRound(false);
  return ok;
}

void RavuroBoardRoom::StartRound(bool retry) {
  if (board_->round > 0)
    board_->Reset();
  // Lowered before NewBoard, so that a lost round is played again instead of the next one.
  if (retry)
    board_->round--;
  board_->NewBoard(retry);
  board_->Start();
  pushTimer_.pushTicks = 0;
  // Comes after NewBoard, as it reads the board's ceilingSeconds and round for the new round.
  pushTimer_.Reset(board_->ceilingSeconds, board_->round, false);
  phase_ = kPlaying;
}

void RavuroBoardRoom::Doit() {
  DemoRoom::Doit();
  if (!board_)
    return;
  if (phase_ == kPlaying && !board_->stopped) {
    SteerByMouse();
    switch (pushTimer_.Tick()) {
    case PRPushTimer::kCountDown:
      PlaySound(kEffectChannel, 3014425);
      board_->CountDown();
      break;
    case PRPushTimer::kPush:
      // Only a request: it is set before board_->Doit() below, which runs in this same tick.
      board_->pushPending = true;
      pushTimer_.Reset(board_->ceilingSeconds, board_->round, false);
      break;
    default: break;
    }
  } else if (cursorHidden_) {
    ShowMouseCursor();
    cursorHidden_ = false;
  }
  board_->Doit();
  // With wait_ at 90 the 90th pass through here brings it to 0 and starts the round. Only a lost
  // round passes retry as true.
  if (phase_ != kPlaying && --wait_ <= 0)
    StartRound(phase_ == kLost);
  display_->Update();
}

// Mouse mode: the cursor is put back on the window's centre and its sideways distance turns
// the aim. Where the host refuses the warp, the motion between events does the same.
void RavuroBoardRoom::SteerByMouse() {
  if (board_->shooter.GetInputMode() != 1)
    return;
  // In the background the cursor belongs to the other windows, so it is shown and not moved.
  if (!IsOwnWindowInForeground()) {
    if (cursorHidden_)
      ShowMouseCursor(), cursorHidden_ = false;
    return;
  }
  HideMouseCursor();
  cursorHidden_ = true;
  // mouseDx_ is gathered in HandleEvent and cleared once used, so no motion turns the aim twice.
  if (warpRefused_) {
    board_->shooter.MouseOffset(mouseDx_);
    mouseDx_ = 0;
    return;
  }
  VWindow *window = gApplication ? gApplication->GetWindow() : nullptr;
  // Window coordinates, with 320, 240 when there is no window; they are converted because the
  // cursor's position is read and set in screen coordinates.
  POINT centre{window ? window->GetWidth() / 2 : 320, window ? window->GetHeight() / 2 : 240};
  ClientToScreenPoint(&centre);
  const POINT at = GetScreenCursorPos();
  board_->shooter.MouseOffset(at.x - centre.x);
  if (at.x != centre.x) {
    SetScreenCursorPos(centre.x, centre.y);
    const POINT after = GetScreenCursorPos();
    // A refusal is a cursor that stayed exactly where it was: at 327 with the centre at 320, still
    // 327 after the warp. The flag is never cleared, so this room steers by events from then on.
    if (after.x != centre.x && after.x == at.x)
      warpRefused_ = true;
  }
}

void RavuroBoardRoom::UseMouse() {
  if (board_->shooter.GetInputMode() != 1)
    board_->shooter.SetInputMode(1);
}

void RavuroBoardRoom::UseKeys() {
  if (board_->shooter.GetInputMode() != 0) {
    board_->shooter.SetInputMode(0);
    if (cursorHidden_)
      ShowMouseCursor(), cursorHidden_ = false;
  }
}

void RavuroBoardRoom::HandleEvent(vokEvent *event) {
  DemoRoom::HandleEvent(event);
  // What the base class has claimed doesn't reach the shooter.
  if (!event || event->claimed || !board_)
    return;
  PRShooter &shooter = board_->shooter;
  switch (event->type) {
  case kEventKeyTyped: {
    const int key = event->key;
    // These keys switch back to key steering before the shooter sees them; other keys are passed
    // on without a change of mode.
    if (key == 3 || key == 4 || key == ' ')
      UseKeys();
    event->claimed = shooter.KeyDown(key) || event->claimed;
    break;
  }
  case kEventKeyUp:
    event->claimed = shooter.KeyUp(event->key) || event->claimed;
    break;
  case kEventMouseMoved:
    // Small jolts don't take the aim from the keys: from 100 to 102 nothing switches, from 100 to
    // 103 the mouse takes over. The first move only sets lastMouseX_, which is -1 until then.
    if (lastMouseX_ >= 0 && std::abs(event->x - lastMouseX_) > 2)
      UseMouse();
    mouseDx_ += lastMouseX_ >= 0 ? event->x - lastMouseX_ : 0;
    lastMouseX_ = event->x;
    break;
  case kEventMousePressed:
    UseMouse();
    event->claimed = shooter.MouseDown() || event->claimed;
    break;
  default: break;
  }
}

// The leading :: picks the platform's function; without it the method would call itself.
int RavuroBoardRoom::RandomNumber(int n) { return n <= 0 ? 0 : ::RandomNumber(n); }

void RavuroBoardRoom::Assert(const char *expression, const char *file, int line) { ReportAssert(expression, file, line); }

void RavuroBoardRoom::Trace(const char *line) { DebugPrintf("%s", line); }

void RavuroBoardRoom::PlaySound(int channel, int number) {
  if (channel >= 0 && channel < 9)
    channels_[channel]->Play(number);
}

void RavuroBoardRoom::DeadZoneReached(int) {
  // Only the first report in a round counts; a later one would start the wait afresh.
  if (phase_ != kPlaying)
    return;
  board_->Stop();
  board_->DimPieces();
  phase_ = kLost;
  wait_ = kLostWait;
}

void RavuroBoardRoom::BoardCleared(PRBoard *) {
  phase_ = kCleared;
  wait_ = kClearedWait;
}
