// The rollover help of the Veriru options page: what the control under the pointer does,
// and while a game is in progress that changing it restarts the game.
#pragma once
#include "voklib/voktext.h"

class SettingsDialog;

class VeriruSettingsHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
  // The index of the control under the point (Default 0 .. Expert 8), -1 for none.
  static int ControlAt(SettingsDialog *dialog, const vokEvent *event);
  static const char *HelpOf(int index);
};
