// The rollover help of Bumper's options page, with the restart warning for the options that
// start a new game while one is in progress.
#pragma once
#include "voklib/voktext.h"

class BumperHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
};
