// The options page's help box: the text of the control under the mouse, with the restart
// warning for the options that start a new game while one is in progress.
#pragma once
#include "voklib/voktext.h"

class BackgammonSettingsHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
  // Keys: 0 cube check box, 1 automatic doubles, 8 destinations, 9-11 first roll, 12-14 skill.
  static bool WillRestart(int key);
};
