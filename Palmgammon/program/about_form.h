// The splash at start and the About screen: the picture, with the title lines once the
// form has been closed before.
#pragma once
#include "Palmgammon/program/app_form.h"

namespace gammon {

constexpr uint16_t kAboutFormId = 1200;

class AboutForm : public AppForm {
public:
  explicit AboutForm(FormManager &forms) : AppForm(kAboutFormId, forms) {}
  bool HandleEvent(kit::KitEvent *event) override;

private:
  void Draw();
  bool closedBefore_ = false;
};

} // namespace gammon
