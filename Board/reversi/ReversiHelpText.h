// The options page's rollover help: the text of the control under the pointer.
#pragma once
#include "voklib/voktext.h"

class ReversiHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
};
