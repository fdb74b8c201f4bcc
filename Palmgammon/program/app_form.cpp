#include "app_form.h"

namespace gammon {

void AppForm::Open() {
  (forms_.current ? forms_.pending : forms_.current) = this;
  GotoForm(formId_);
}

void AppForm::Close() {
  FreeForm(form_);
  form_ = nullptr;
}

bool AppForm::HandleEvent(KitEvent *event) {
  switch (event->kind) {
  case EVENT_FORM_LOAD:
    form_ = InitForm(formId_);
    SetFormEventHandler(form_, forms_.handler);
    return true;
  case EVENT_FORM_OPEN:
    return true; // drawing the form is the kit's stub
  default:
    return false;
  }
}

} // namespace gammon
