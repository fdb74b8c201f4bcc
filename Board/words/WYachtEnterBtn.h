// The Enter button: submits the word in the row (menu item 3308004); enabling or disabling it does the same to its menu item.
#pragma once
#include "voklib/vokbutton.h"

class WYachtDisplay;

class WYachtEnterBtn : public vokButton {
public:
  explicit WYachtEnterBtn(WYachtDisplay *display) : display_(display) {}
  void DoClick() override;
  void Enable() override;
  void Disable() override;

private:
  WYachtDisplay *display_;
};
