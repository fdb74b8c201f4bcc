// A 3-D frame drawn over whatever lies below it; the pointer passes through it.
#pragma once
#include "ZANAPI/GUI/Component.h"

namespace ZANAPI {
class MS3DFrame : public Component {
public:
  enum Style : int32_t { ButtonFrame = 1, RaisedEdge = 2, SunkenField = 3 };
  MS3DFrame(int style, bool raised);
  void Paint(Graphics &g) override;

  int32_t style;
  uint8_t raised;
};
} // namespace ZANAPI
