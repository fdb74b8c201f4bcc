/*
 * Animates a prop's cel, visibility or alpha by the shell's tick count. Init ties the cycle to its
 * prop and starts it; Doit then asks TimeToStep whether a step is due and calls the virtual
 * CycleDone at the end. The endless cycles override CycleDone to rewind or turn round, while the
 * others reach vokCycle::CycleDone, which deletes the cycle. Code that calls CycleDone must
 * therefore return without touching members.
 */
#include "voklib/vokcycle.h"
#include "platform/VApplication.h"
#include "platform/hostcalls.h"
#include "platform/resman.h"
#include "platform/resource.h"
#include "platform/restype.h"
#include "voklib/vokprop.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"

#include <algorithm>
#include <cstdlib>

// The interval counts from construction, so the first step comes a full interval later.
vokCycle::vokCycle(vokScript *caller) : caller_(caller), lastStepTick_(ShellTicks()) {}

void vokCycle::Init(vokProp *client, bool hideWhenDone) {
  client_ = client;
  lastCel_ = client->LastCel();
  running_ = true;
  hideWhenDone_ = hideWhenDone;
}

bool vokCycle::TimeToStep() {
  const int32_t now = ShellTicks();
  // The absolute difference lets stepping go on if the tick count jumps back. Missed intervals are
  // not made up: with speed 6 and a last step at 100, a call at 120 steps once and the next is due
  // at 126.
  if (std::abs(now - lastStepTick_) < client_->GetCycleSpeed())
    return false;
  lastStepTick_ = now;
  return true;
}

// Uses up the interval when a step is due, so call it once a tick.
int vokCycle::NextCel() { return TimeToStep() ? client_->GetCel() + direction_ : client_->GetCel(); }

void vokCycle::CueCaller() {
  if (caller_)
    caller_->SetTicks(0);
}

void vokCycle::CycleDone() {
  CueCaller();
  running_ = false;
  // The prop is hidden first because SetCycle(nullptr) deletes this cycle and client_ with it.
  if (hideWhenDone_)
    client_->Hide();
  client_->SetCycle(nullptr);
}

void vokCycle::StepOrWrap() {
  if (!running_)
    return;
  const int next = NextCel();
  if (next == client_->GetCel())
    return;
  // With last cel 3, a step from 3 gives 4 and ends the pass; in reverse, a step from 0 gives -1.
  if (next > lastCel_ || next < 0)
    CycleDone();
  else
    client_->SetCel(next);
}

vokCycleForward::vokCycleForward(vokScript *caller) : vokCycle(caller) { direction_ = 1; }
// Does not call the base version, so the cycle stays on the prop and keeps running.
void vokCycleForward::CycleDone() { client_->SetCel(0); }

void vokCycleForwardWithCue::CycleDone() {
  CueCaller();
  client_->SetCel(0);
}

vokCycleReverse::vokCycleReverse(vokScript *caller) : vokCycle(caller) { direction_ = -1; }
void vokCycleReverse::CycleDone() { client_->SetCel(lastCel_); }

void vokCycleReverseWithCue::CycleDone() {
  CueCaller();
  client_->SetCel(lastCel_);
}

void vokCycleTo::Doit() {
  if (!running_)
    return;
  const int next = NextCel();
  if (next == client_->GetCel())
    return;
  // The end is matched by equality, so it must lie ahead in the cycle's direction: forward from 2
  // to 5 shows 3, 4 and 5, then finishes.
  if (next == endCel_ || endCel_ == -1) {
    client_->SetCel(endCel_);
    CycleDone();
  } else {
    client_->SetCel(next);
  }
}

vokCycleForwardTo::vokCycleForwardTo(vokScript *caller) : vokCycleTo(caller) { direction_ = 1; }
vokCycleForwardTo::vokCycleForwardTo(int endCel, vokScript *caller) : vokCycleForwardTo(caller) { endCel_ = endCel; }
vokCycleReverseTo::vokCycleReverseTo(vokScript *caller) : vokCycleTo(caller) { direction_ = -1; }
vokCycleReverseTo::vokCycleReverseTo(int endCel, vokScript *caller) : vokCycleReverseTo(caller) { endCel_ = endCel; }

void vokCycleReverseToZero::Init(vokProp *client, bool hideWhenDone) {
  vokCycleTo::Init(client, hideWhenDone);
  direction_ = -1;
  endCel_ = 0;
}

void vokCycleForwardToEnd::Init(vokProp *client, bool hideWhenDone) {
  vokCycleTo::Init(client, hideWhenDone);
  direction_ = 1;
  // lastCel_ is known only after the base Init, so the end is set after it.
  endCel_ = lastCel_;
}

vokCycleOscillate::vokCycleOscillate() { direction_ = 1; }

void vokCycleToggle::Doit() {
  // Any cel other than celA_ leads to celA_, so a prop that starts on some third cel goes there
  // first.
  if (running_ && TimeToStep())
    client_->SetCel(client_->GetCel() == celA_ ? celB_ : celA_);
}

void vokCycleRandom::Doit() {
  if (!running_)
    return;
  const int32_t now = ShellTicks();
  if (std::abs(now - lastStepTick_) < client_->GetCycleSpeed())
    return;
  lastStepTick_ = now;
  client_->SetCel(RandomNumber(lastCel_ + 1));
}

vokCycleFlash::vokCycleFlash(int count, bool endShown, bool forever, vokScript *caller, uint8_t offAlpha)
    : vokCycle(caller), count_(count), endShown_(endShown), forever_(forever), offAlpha_(offAlpha) {}

void vokCycleFlash::Doit() {
  if (!running_)
    return;
  if (TimeToStep()) {
    // With an off alpha of 0 the flash hides and shows the prop; otherwise any alpha below 255
    // counts as off.
    const bool off = offAlpha_ == 0 ? client_->IsHidden() : client_->GetAlpha() != 255;
    if (off) {
      offAlpha_ == 0 ? client_->Show() : client_->SetAlpha(255);
      // Counts on turning on: from a shown prop, count 2 runs off, on, off, on and finishes in
      // that same tick.
      if (!forever_)
        --count_;
    } else {
      offAlpha_ == 0 ? client_->Hide() : client_->SetAlpha(offAlpha_);
    }
  }
  if (!forever_ && count_ <= 0)
    CycleDone();
}

void vokCycleFlash::CycleDone() {
  if (!endShown_) {
    client_->Hide();
  } else {
    client_->Show();
    if (offAlpha_ != 0)
      client_->SetAlpha(255);
  }
  // Comes last, since it deletes the cycle.
  vokCycle::CycleDone();
}

vokCycleFade::vokCycleFade(vokScript *caller, int8_t alphaStep, bool hideAtEnd, int direction)
    : vokCycle(caller), alphaStep_(alphaStep), hideAtEnd_(hideAtEnd) {
  direction_ = direction;
}

void vokCycleFade::Doit() {
  if (!running_ || !TimeToStep())
    return;
  int alpha = client_->GetAlpha() + alphaStep_ * direction_;
  // A step or direction of 0 changes nothing, so such a fade does not end by itself.
  if (alpha == client_->GetAlpha())
    return;
  // Computed as int and clamped so that an overshoot still meets the end test: 250 + 10 becomes
  // 255.
  alpha = std::clamp(alpha, 0, 255);
  if ((direction_ == -1 && alpha == 0) || (direction_ == 1 && alpha == 255))
    CycleDone();
  else
    client_->SetAlpha(static_cast<uint8_t>(alpha));
}

void vokCycleFade::CycleDone() {
  if (hideAtEnd_)
    client_->Hide();
  vokCycle::CycleDone();
}

vokCycleSync::vokCycleSync(int syncNumber, vokScript *caller) : vokCycle(caller), syncNumber_(syncNumber) {
  ResourceManager *resources = gApplication ? gApplication->GetResourceManager() : nullptr;
  if (resources && syncNumber > 0)
    syncData_ = resources->GetResource(kResCDS, static_cast<uint32_t>(syncNumber));
  // entry_ stays -1 without entries, and Init takes that as the sign not to start.
  if (EntryCount() == 0)
    return;
  entry_ = 0;
  nextStepTick_ = ShellTicks() + EntryTicks(0);
}

vokCycleSync::~vokCycleSync() {
  if (syncData_ && gApplication && gApplication->GetResourceManager())
    gApplication->GetResourceManager()->ReleaseResource(syncData_);
}

int vokCycleSync::EntryCount() const {
  // Each entry takes two values, so a size of 7 gives 3 entries and the odd one is ignored.
  return syncData_ && syncData_->GetData() ? static_cast<int>(syncData_->GetSize() / 2) : 0;
}
// The index is not checked here; callers keep it below EntryCount.
int vokCycleSync::EntryCel(int index) const { return syncData_->GetData()[2 * index]; }
int vokCycleSync::EntryTicks(int index) const { return syncData_->GetData()[2 * index + 1]; }

void vokCycleSync::Init(vokProp *client, bool hideWhenDone) {
  // Without the base Init running_ stays false, so Doit returns before it uses the null client_.
  if (entry_ >= 0)
    vokCycle::Init(client, hideWhenDone);
}

bool vokCycleSync::TimeToStep() {
  // 0 means no step is scheduled, so whoever handles a step must set the next tick or the cycle
  // stalls.
  if (nextStepTick_ == 0 || ShellTicks() < nextStepTick_)
    return false;
  nextStepTick_ = 0;
  return true;
}

void vokCycleSync::Doit() {
  if (!running_ || !TimeToStep())
    return;
  if (++entry_ >= EntryCount()) {
    // May delete the cycle, hence the return straight after.
    CycleDone();
    return;
  }
  client_->SetCel(EntryCel(entry_));
  nextStepTick_ = ShellTicks() + EntryTicks(entry_);
}

void vokCycleSyncLoop::CycleDone() {
  entry_ = 0;
  client_->SetCel(EntryCel(0));
  // Schedules the next step again, because TimeToStep has just cleared it.
  nextStepTick_ = ShellTicks() + EntryTicks(0);
}

vokCycleForwardCount::vokCycleForwardCount(int count, vokScript *caller) : vokCycleForward(caller), count_(count) {}

void vokCycleForwardCount::CycleDone() {
  client_->SetCel(0);
  // With count 3 the first two wraps go on and the third stops. The cycle then stays on the prop,
  // idle, as SetCycle is not called.
  if (--count_ <= 0)
    running_ = false;
}
