#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"

bool vokRadioButton::reentryGuard_ = false;

// A member deleted on its own (a plane tearing down its cast) leaves its group.
vokRadioButton::~vokRadioButton() {
  if (group_)
    group_->Forget(this);
}

void vokRadioButton::Toggle() {
  if (!checked_ && group_)
    group_->SelectById(id_);
}

void vokRadioButton::Check() {
  if (!reentryGuard_ && group_) {
    reentryGuard_ = true;
    group_->UncheckAll();
    reentryGuard_ = false;
  }
  vokCheckBox::Check();
}
