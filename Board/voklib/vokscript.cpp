/*
 * Runs a script as a chain of numbered states. Doit compares the shell's tick count with the wake
 * tick and, once it is due, Cue enters nextState_ through HandleState. While a child is set, Doit
 * and Cue pass to it instead.
 */
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"

vokScript::vokScript(vokScript *caller) : caller_(caller) {
  if (caller_)
    caller_->cuer_ = this;
}

vokScript::~vokScript() {
  SetScript(nullptr);
  if (caller_) {
    caller_->SetTicks(0);
    caller_->cuer_ = nullptr;
  }
  if (cuer_)
    cuer_->caller_ = nullptr;
  caller_ = cuer_ = nullptr;
}

void vokScript::QueueState(int state, int ticks) {
  nextState_ = state;
  if (ticks > -1)
    SetTicks(ticks);
}

void vokScript::QueueStateSeconds(int state, int seconds) { QueueState(state, seconds * 60); }

void vokScript::ChangeState(int state) {
  state_ = state;
  HandleState();
}

void vokScript::SetTicks(int ticks) {
  wakeTick_ = ShellTicks() + ticks;
  waking_ = true;
}

void vokScript::Init(vokObject *client) {
  client_ = client;
  QueueState(0, 0);
}

void vokScript::Doit() {
  if (child_) {
    child_->Doit();
    return;
  }
  if (waking_ && ShellTicks() >= wakeTick_) {
    // Cleared before Cue, because the state handler may set a new wake-up that clearing afterwards
    // would lose.
    waking_ = false;
    Cue();
  }
}

void vokScript::Cue() {
  if (gShell && gShell->IsQuitFlagSet())
    return;
  if (child_)
    child_->Cue();
  else
    ChangeState(nextState_);
}

void vokScript::SetScript(vokScript *child) {
  vokScript *old = child_;
  child_ = nullptr;
  delete old;
  child_ = child;
  if (child_)
    child_->Init(this);
}
