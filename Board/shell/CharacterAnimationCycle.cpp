/*
 * Steps a prop through cels timed by pairs of bytes, a cel and the ticks to hold it. The
 * constructor copies the pairs and starts the clock, Init shows the first cel, and Doit advances
 * until the pairs run out.
 */
#include "shell/CharacterAnimationCycle.h"
#include "platform/VApplication.h"
#include "platform/resman.h"
#include "platform/resource.h"
#include "platform/restype.h"
#include "platform/sysfuncs.h"
#include "voklib/vokprop.h"
#include "voklib/vokshell.h"

#include <cstring>

CharacterAnimationCycle::CharacterAnimationCycle(int view, int offset, vokScript *caller)
    : vokCycle(caller), view_(view) {
  ResourceManager *resources = gApplication ? gApplication->GetResourceManager() : nullptr;
  Resource *resource = resources ? resources->GetResource(kResCDS, static_cast<uint32_t>(view + offset)) : nullptr;
  if (resource && resource->GetData()) {
    // Data that is too large is not copied; entryCount_ stays 0 and the first Doit ends the cycle.
    if (resource->GetSize() <= kMaxData) {
      std::memcpy(data_, resource->GetData(), resource->GetSize());
      entryCount_ = static_cast<int32_t>(resource->GetSize() / 2);
    } else {
      VOK_ASSERT_AS(false, "false");
    }
  }
  if (resource)
    resources->ReleaseResource(resource);
  if (entryCount_ > 0)
    nextStepTick_ = ShellTicks() + data_[1];
}

void CharacterAnimationCycle::Init(vokProp *client, bool hideWhenDone) {
  vokCycle::Init(client, hideWhenDone);
  if (client_ && entryCount_ > 0)
    client_->SetCel(data_[0]);
}

bool CharacterAnimationCycle::TimeToStep() {
  if (nextStepTick_ != 0 && ShellTicks() >= nextStepTick_) {
    nextStepTick_ = 0;
    return true;
  }
  return false;
}

void CharacterAnimationCycle::Doit() {
  if (entryCount_ == 0) {
    CycleDone();
    return;
  }
  // A loop, so that entries of 0 ticks pass within one call.
  while (running_ && TimeToStep()) {
    if (++entryIndex_ < entryCount_) {
      if (client_)
        client_->SetCel(data_[2 * entryIndex_]);
      nextStepTick_ = ShellTicks() + data_[2 * entryIndex_ + 1];
      // 0 means no step is pending and would stall the cycle, so a sum of 0 becomes 1.
      if (nextStepTick_ == 0)
        nextStepTick_ = 1;
    } else {
      CycleDone();
      return;
    }
  }
}

void CharacterAnimationCycle::CycleDone() { vokCycle::CycleDone(); }
