// The Pass button: ends the person's turn. The Pass menu item follows its state.
#pragma once
#include "voklib/vokbutton.h"

class DblCrossPassBtn : public vokButton {
public:
  static constexpr int kMenuItem = 3301002;

  DblCrossPassBtn() = default;
  ~DblCrossPassBtn() override;
  void DoClick() override;
  void Enable() override;
  void Disable() override;
};
