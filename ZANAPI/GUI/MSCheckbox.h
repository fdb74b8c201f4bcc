// A check box: a sunken 13 by 13 box left of its label, with a tick when checked.
#pragma once
#include "ZANAPI/GUI/MSButtonBase.h"

namespace ZANAPI {
class MSCheckbox : public MSButtonBase {
public:
  MSCheckbox();
  void Paint(Graphics &g) override;
};
} // namespace ZANAPI
