// The help text at the foot of the Dominoes options page: the text of the control under
// the pointer, with the restart warning for options that end a game in progress.
#pragma once
#include "voklib/voktext.h"

class DominoesSettingsHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
};
