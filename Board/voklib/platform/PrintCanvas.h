// A window that never reaches the screen: a frame buffer that a print plane draws into
// and a print job reads.
#pragma once
#include "platform/VWindow.h"

class PrintCanvas : public VWindow {
public:
  void EraseRect(const RECT &) override {}
  void BlitRect(const RECT &) override {}
  bool EnterFullScreen() override { return false; }
  bool LeaveFullScreen(bool) override { return false; }
  bool ToggleFullScreen() override { return false; }
  bool IsFullScreen() const override { return false; }
  void Destroy() override {}
};
