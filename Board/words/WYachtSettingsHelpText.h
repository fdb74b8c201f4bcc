// The rollover help of the options page.
#pragma once
#include "voklib/voktext.h"

class WYachtSettingsHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
};
