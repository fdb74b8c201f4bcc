// The Pause button: pauses and resumes the word time (menu items 3308005 and 3308006); enabling or disabling it does the same to its menu item.
#pragma once
#include "voklib/vokbutton.h"

class WYachtDisplay;

class WYachtPauseBtn : public vokButton {
public:
  explicit WYachtPauseBtn(WYachtDisplay *display) : display_(display) {}
  void DoClick() override;
  void Enable() override;
  void Disable() override;

private:
  WYachtDisplay *display_;
};
