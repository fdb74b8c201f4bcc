// The help box of the chess options page: the text of the control under the pointer.
#pragma once
#include "voklib/voktext.h"

class ChessHelpText : public vokText {
public:
  void HandleEvent(vokEvent *event) override;
};
