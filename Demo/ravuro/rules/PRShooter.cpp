/*
 * Turns key and mouse input into an aim index and hands shots to the board. Events just start or
 * stop a turn and make its first step; Doit, run per tick, repeats the step and times the flash.
 * While firing is set, cel is not turned and no second shot starts, because HighlightOn moves cel
 * out of the aim range until HighlightOff brings it back.
 */
#include "Demo/ravuro/rules/PRShooter.h"
#include "Demo/ravuro/rules/PRBoard.h"
#include "Demo/ravuro/rules/PRIniFile.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

// The first call lights the flash, the next two keep it, and the fourth returns false, upon which
// the shooter can fire again.
bool PRFireHighlight::Doit(PRShooter &shooter) {
  if (--wait_ > 0)
    return true;
  if (state_ == 0) {
    shooter.HighlightOn();
    state_ = 1, wait_ = 3;
    return true;
  }
  return false;
}

PRShooter::PRShooter() = default;
PRShooter::~PRShooter() { delete flash_; }

void PRShooter::Init(int left, int top, int right, int bottom, PRBoard *board) {
  board_ = board;
  cel = kStraightUp;
  aimY = top;
  const int half = (right - left) / 2, h = bottom - top;
  for (int i = 0; i < kStraightUp; i++) {
    // Index 0 is 70 degrees and index 34 is 2, with the right side mirrored. For h = 300 the
    // outermost points lie 824 pixels from the middle, so they may be beyond the side walls.
    const double a = (70 - 2 * i) * M_PI / 180.0;
    const int d = int(std::tan(a) * h);
    aimTable[i] = left + half - d;
    aimTable[70 - i] = left + half + d;
  }
  aimTable[kStraightUp] = left + half;
  if (PRIniFile *ini = board->GetIni()) {
    ini->SetSection("RAVUROZUZIV");
    mouseSensitivity = ini->GetInt("MouseSensitivity", 5);
    mouseDelay = ini->GetInt("MouseDelay", 0);
    keyJoyDelay = ini->GetInt("KeyJoyDelay", 1);
  }
}

void PRShooter::SetInputMode(int mode) {
  ResetAim();
  inputMode = mode;
  // The delay is copied, so Init has to load the settings before a mode is chosen.
  repeatDelay = mode == 1 ? mouseDelay : keyJoyDelay;
  if (mode != 0 && mode != 1 && board_)
    board_->GetHost()->Assert("false", __FILE__, __LINE__);
}

int PRShooter::ModeLabelView() const {
  if (inputMode == 0)
    return leftKey == kVkLeft ? 3014004 : 3014003;
  return inputMode == 1 ? 3014005 : 0;
}

void PRShooter::AimLeft() {
  if (AimIndex() == 0)
    return;
  lastStep = board_->Tick();
  aimMovement = kTurningLeft;
  // During a shot the turn is still noted, and Doit carries it on once firing ends.
  if (!firing) {
    cel--;
    board_->UpdatePreview();
  }
}

void PRShooter::AimRight() {
  if (AimIndex() == kAims - 1)
    return;
  lastStep = board_->Tick();
  aimMovement = kTurningRight;
  if (!firing) {
    cel++;
    board_->UpdatePreview();
  }
}

void PRShooter::Fire() {
  if (firing || board_->busy)
    return;
  // Since firing is false the flash is off, so cel is a valid index into the 71 aims.
  const int i = cel;
  firing = true;
  delete flash_;
  flash_ = new PRFireHighlight;
  board_->Shoot(aimTable[i], aimY, i < kStraightUp);
}

bool PRShooter::Matches(int key, int wanted, bool down) const {
  if (key == 0 || wanted == 0)
    return false;
  const int k = std::toupper(key), w = std::toupper(wanted);
  if (k == w)
    return true;
  return down && ((k == 3 && w == kVkLeft) || (k == 4 && w == kVkRight));
}

bool PRShooter::KeyDown(int key) {
  if (board_->GetHost()->IsPaused() || board_->stopped || inputMode != 0)
    return false;
  if (Matches(key, leftKey, true)) {
    // Repeated key-down events of a held key are not claimed; Doit does the repeating.
    if (aimMovement == kTurningLeft)
      return false;
    AimLeft();
    return true;
  }
  if (Matches(key, rightKey, true)) {
    if (aimMovement == kTurningRight)
      return false;
    AimRight();
    return true;
  }
  // fireReady comes back on key up, so holding the key gives one shot.
  if (Matches(key, fireKey, true) && !board_->busy && fireReady) {
    fireReady = false;
    Fire();
    return true;
  }
  return false;
}

bool PRShooter::KeyUp(int key) {
  if (board_->GetHost()->IsPaused() || board_->stopped || inputMode != 0)
    return false;
  if (aimMovement == kTurningLeft && Matches(key, leftKey, false)) {
    aimMovement = kStill;
    return true;
  }
  if (aimMovement == kTurningRight && Matches(key, rightKey, false)) {
    aimMovement = kStill;
    return true;
  }
  if (Matches(key, fireKey, false)) {
    fireReady = true;
    return true;
  }
  return false;
}

bool PRShooter::MouseDown() {
  if (board_->GetHost()->IsPaused() || board_->stopped || inputMode != 1)
    return false;
  Fire();
  return true;
}

void PRShooter::MouseOffset(int dx) {
  // With a sensitivity of 5, offsets from -5 to 5 hold the aim still and 6 turns it right.
  aimMovement = dx < -mouseSensitivity ? kTurningLeft : dx > mouseSensitivity ? kTurningRight : kStill;
}

void PRShooter::Doit() {
  if (board_->stopped || board_->GetHost()->IsPaused())
    return;
  if (flash_ && !flash_->Doit(*this)) {
    delete flash_;
    flash_ = nullptr;
    if (flashShown)
      HighlightOff();
    firing = false;
  }
  // The gap must exceed the delay: 0 steps on each tick, 1 on every second tick.
  if (aimMovement != kStill && std::abs(board_->Tick() - lastStep) > repeatDelay) {
    if (aimMovement == kTurningLeft)
      AimLeft();
    else
      AimRight();
  }
}
