// A text that never activates; made with a text it is centred and sized to it.
#pragma once
#include "ZANAPI/GUI/MSButtonBase.h"

namespace ZANAPI {
class MSLabel : public MSButtonBase {
public:
  MSLabel();
  explicit MSLabel(const GUIString &text);
  void Paint(Graphics &g) override;

private:
  void Setup();
};
} // namespace ZANAPI
