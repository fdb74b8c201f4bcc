#include "voklib/vokactor.h"
#include "voklib/vokmotion.h"

vokActor::~vokActor() { SetMotion(nullptr); }

void vokActor::Doit() {
  if (IsPaused())
    return;
  vokProp::Doit();
  if (motion_)
    motion_->Doit();
}

// A motion that cannot move ends inside its Init and removes itself again; nothing of
// it is touched after that call.
void vokActor::SetMotion(vokMotion *motion) {
  vokMotion *old = motion_;
  motion_ = nullptr;
  delete old;
  motion_ = motion;
  if (motion_)
    motion_->Init(this);
}
