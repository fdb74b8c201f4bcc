// The options page's rollover help: the text of the control under the pointer, with the
// restart note on the controls that start a new game.
#pragma once
#include "voklib/voktext.h"

class BattlingShipsSettingsHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
};
