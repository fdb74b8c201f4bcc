// A push button with the 3-D frame; a default button has a dark outline around it.
#pragma once
#include "ZANAPI/GUI/MSButtonBase.h"

namespace ZANAPI {
class MSButton : public MSButtonBase {
public:
  explicit MSButton(const GUIString &text);
  void Paint(Graphics &g) override;

  uint8_t flat = 0;
};
} // namespace ZANAPI
