// The help text at the foot of the Pachisi options page: the text of the control under the
// pointer, with the restart note for the rule while a game is in progress.
#pragma once
#include "voklib/voktext.h"

class PachisiHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
  static bool NeedsRestartNote(int group);
};
