// The single-line input box in a sunken field.
#pragma once
#include "ZANAPI/GUI/InputBox.h"

namespace ZANAPI {
class MSInputBox : public InputBox {
public:
  void Paint(Graphics &g) override;
};
} // namespace ZANAPI
