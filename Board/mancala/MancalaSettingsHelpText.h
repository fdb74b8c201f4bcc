// The rollover help of the Mancala options page: the text of the choice under the pointer,
// with the restart warning on the number of stones while a game is in progress.
#pragma once
#include "voklib/voktext.h"

class MancalaSettingsHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
  static bool WarnsOfRestart(int entry);
};
