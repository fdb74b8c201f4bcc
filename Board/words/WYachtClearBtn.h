// The Clear button: empties the word row (menu item 3308003); enabling or disabling it does the same to its menu item.
#pragma once
#include "voklib/vokbutton.h"

class WYachtDisplay;

class WYachtClearBtn : public vokButton {
public:
  explicit WYachtClearBtn(WYachtDisplay *display) : display_(display) {}
  void DoClick() override;
  void Enable() override;
  void Disable() override;

private:
  WYachtDisplay *display_;
};
