/*
 * Gives the program's forms their shared life cycle: Open requests the form, the load event
 * creates it and attaches the common event handler, and Close frees it and clears the pointer.
 */
#include "Palmgammon/program/app_form.h"

namespace gammon {

// With no current form this one becomes current at once; otherwise it waits as pending.
void AppForm::Open() {
  (forms_.current ? forms_.pending : forms_.current) = this;
  kit::GotoForm(formId_);
}

void AppForm::Close() {
  kit::FreeForm(form_);
  form_ = nullptr;
}

bool AppForm::HandleEvent(kit::KitEvent *event) {
  switch (event->kind) {
  case kit::EVENT_FORM_LOAD:
    form_ = kit::InitForm(formId_);
    kit::SetFormEventHandler(form_, forms_.handler);
    return true;
  case kit::EVENT_FORM_OPEN:
    return true; // drawing the form is the kit's stub
  default:
    return false;
  }
}

} // namespace gammon
