// A horizontal groove: a shadow line over a highlight line, centred in its height.
#pragma once
#include "ZANAPI/GUI/Component.h"

namespace ZANAPI {
class MSSeperator : public Component {
public:
  explicit MSSeperator(int height) { SetSize(0, height); }
  void Paint(Graphics &g) override;
};
} // namespace ZANAPI
