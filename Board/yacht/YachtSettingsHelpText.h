// The rollover help of Yacht's options page.
#pragma once
#include "voklib/voktext.h"

class YachtSettingsHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
};
