// The help box of the family's options pages: the text of the control under the pointer,
// with the restart note in a font of its own when changing it would restart a game.
#pragma once
#include "voklib/voktext.h"

class MahjongSettingsHelpText : public vokText {
public:
  ~MahjongSettingsHelpText() override = default;
  void HandleEvent(vokEvent *event) override;
  // Whether the control at that index of the mode's table restarts a game in progress.
  static bool WillRestartGame(int index);
  // The key of the help text of the control at that index in the running mode, or null.
  static const char *HelpKey(int index);
};
