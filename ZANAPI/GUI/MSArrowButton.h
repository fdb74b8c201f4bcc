// A scroll-bar arrow: a raised square with a small triangle, repeating while held.
#pragma once
#include "ZANAPI/GUI/Button.h"

namespace ZANAPI {
class MSArrowButton : public Button {
public:
  enum Direction : int32_t { Up = 0, Down = 1, Right = 2, Left = 3 };
  explicit MSArrowButton(int direction);
  void Paint(Graphics &g) override;

  int32_t direction;
};
} // namespace ZANAPI
