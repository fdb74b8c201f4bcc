/*
 * Moves an actor by precomputed fractional steps. SetTarget has Start record the position and
 * distance, then divides the distance into steps. Each Doit that is due adds one step, and
 * MotionDone puts the actor exactly on the target and cues the caller.
 */
#include "voklib/vokmotion.h"
#include "voklib/vokactor.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void vokMotion::Init(vokActor *actor) {
  client_ = actor;
  // A virtual call, so a timed move works out its own steps here.
  SetTarget(targetX_, targetY_);
}

bool vokMotion::Start(int x, int y) {
  targetX_ = x;
  targetY_ = y;
  if (!client_)
    return false;
  moving_ = true;
  x_ = static_cast<float>(client_->GetX());
  y_ = static_cast<float>(client_->GetY());
  deltaX_ = static_cast<float>(x) - x_;
  deltaY_ = static_cast<float>(y) - y_;
  lastStepTick_ = ShellTicks();
  return true;
}

// The arrival test compares the distance left with the step size, so a step size of 0
// or less could never arrive: such a move ends at once.
void vokMotion::SetTarget(int x, int y) {
  if (!Start(x, y))
    return;
  if (client_->GetStepSize() <= 0)
    return MotionDone();
  const float size = static_cast<float>(client_->GetStepSize());
  // The longer axis sets the count: 30 by -8 at size 4 gives 7.5 + 0.5 = 8 steps of 3.75 and -1.
  int steps = static_cast<int>(std::max(std::fabs(deltaX_), std::fabs(deltaY_)) / size + 0.5f);
  // At least one step, so the divisions below never meet 0; at speed 0 that one step covers the
  // whole way.
  if (steps == 0 || client_->GetMoveSpeed() == 0)
    steps = 1;
  stepX_ = deltaX_ / static_cast<float>(steps);
  stepY_ = deltaY_ / static_cast<float>(steps);
}

void vokMotion::Doit() {
  if (!moving_ || !client_)
    return;
  if (client_->GetStepSize() <= 0)
    return MotionDone();
  const int32_t now = ShellTicks();
  if (std::abs(now - lastStepTick_) < client_->GetMoveSpeed())
    return;
  lastStepTick_ = now;
  x_ += stepX_;
  y_ += stepY_;
  // Only these copies are cut to whole pixels; x_ and y_ keep the fractions, or steps below one
  // pixel would get lost.
  const int x = static_cast<int>(x_), y = static_cast<int>(y_);
  client_->SetPosition(x, y);
  if (std::abs(x - targetX_) < client_->GetStepSize() && std::abs(y - targetY_) < client_->GetStepSize())
    MotionDone();
}

void vokMotion::MotionDone() {
  if (caller_)
    caller_->SetTicks(0);
  moving_ = false;
  client_->SetPosition(targetX_, targetY_);
  if (hideAtEnd_)
    client_->Hide();
  client_->SetMotion(nullptr);
}

vokMotionTo::vokMotionTo(vokScript *caller, int x, int y, bool hideAtEnd) : vokMotion(caller) {
  targetX_ = x;
  targetY_ = y;
  hideAtEnd_ = hideAtEnd;
}

vokMotionToTimed::vokMotionToTimed(vokScript *caller, int x, int y, int ticks, bool hideAtEnd)
    : vokMotionTo(caller, x, y, hideAtEnd), ticks_(ticks) {}

// A move of 0 ticks or fewer has no steps to spread over: it ends at once.
void vokMotionToTimed::SetTarget(int x, int y) {
  if (ticks_ == -1)
    return vokMotion::SetTarget(x, y);
  if (!Start(x, y))
    return;
  if (ticks_ <= 0)
    return MotionDone();
  const float ticks = static_cast<float>(ticks_);
  const float major = std::fabs(deltaX_) < std::fabs(deltaY_) ? deltaY_ : deltaX_;
  // The size stays above the true step, as the arrival test needs: 100 in 8 ticks is 12.5 a tick
  // and gives 13.
  client_->SetStepSize(static_cast<int>(std::fabs(major / ticks) + 1.0f));
  client_->SetMoveSpeed(1);
  stepX_ = deltaX_ / ticks;
  stepY_ = deltaY_ / ticks;
}
