// The Pass button: ends the person's turn. The Pass menu item follows its state.
#pragma once
#include "voklib/vokbutton.h"

class DblCrossPassBtn : public vokButton {
public:
  static constexpr int kMenuItem = 3301002;

  DblCrossPassBtn() = default;
  ~DblCrossPassBtn() override;
  // A release over the button sounds it (1000) and holds the room script for the sound; the
  // keys and the menu click it silently.
  void OnLeftUp(vokEvent *event) override;
  void DoClick() override;
  void Enable() override;
  void Disable() override;
};
