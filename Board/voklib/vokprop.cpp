/*
 * Keeps a prop on its plane's tick list while it is attached, and passes each tick to the script
 * and cycle it owns.
 */
#include "voklib/vokprop.h"
#include "voklib/vokcycle.h"
#include "voklib/vokplane.h"
#include "voklib/vokscript.h"

vokProp::~vokProp() {
  if (plane_)
    plane_->RemoveProp(this);
  SetScript(nullptr);
  SetCycle(nullptr);
}

void vokProp::Attach() {
  vokView::Attach();
  if (plane_)
    plane_->AddProp(this);
}

void vokProp::SetPlane(vokPlane *plane) {
  if (plane_) {
    Invalidate();
    plane_->RemoveProp(this);
  }
  vokFeature::SetPlane(plane);
  // Before attachment only the plane is noted; Attach does the adding later.
  if (IsAttached() && plane_) {
    plane_->AddProp(this);
    Invalidate();
  }
}

// OnCelChanged follows every request for another cel, also one the loop's end clamped.
void vokProp::SetCel(int cel) {
  const int before = cel_;
  vokView::SetCel(cel);
  if (cel != before)
    OnCelChanged();
}

void vokProp::Doit() {
  if (IsPaused())
    return;
  if (script_)
    script_->Doit();
  // Tested after the script has run, so a cycle the script sets starts in the same tick.
  if (cycle_)
    cycle_->Doit();
}

void vokProp::SetScript(vokScript *script) {
  vokScript *old = script_;
  // The member is null during the delete, so code reached from the old script's destructor finds
  // no half-destroyed script.
  script_ = nullptr;
  delete old;
  script_ = script;
  if (script_)
    script_->Init(this);
}

void vokProp::SetCycle(vokCycle *cycle) {
  vokCycle *old = cycle_;
  cycle_ = nullptr;
  delete old;
  cycle_ = cycle;
  if (cycle_)
    cycle_->Init(this, false);
}
