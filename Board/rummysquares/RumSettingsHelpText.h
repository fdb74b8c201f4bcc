// The options page's help: the text of the skill choice under the pointer.
#pragma once
#include "voklib/voktext.h"

class RumSettingsHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
};
