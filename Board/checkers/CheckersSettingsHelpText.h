// The options page's help: the text of the control under the pointer, with the restart
// note on the must-jump box while a game is in progress.
#pragma once
#include "voklib/voktext.h"

class CheckersSettingsHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
};
