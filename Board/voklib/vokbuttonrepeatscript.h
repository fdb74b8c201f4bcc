// Clicks its button while it is held: first after the button's first delay, then every
// first + repeat delay ticks.
#pragma once
#include "voklib/vokscript.h"

class vokButtonRepeatScript : public vokScript {
public:
  explicit vokButtonRepeatScript(bool right) : right_(right) {}
  void HandleState() override;
  bool IsRight() const { return right_; }

private:
  bool right_;
};
