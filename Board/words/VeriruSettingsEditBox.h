// A number box of the Veriru options page. Only one of the page's two boxes (the winning
// score and the seconds per turn) takes typing at a time; a click on the other one moves the
// focus there.
#pragma once
#include "voklib/vokeditbox.h"

class SettingsDialog;

class VeriruSettingsEditBox : public vokEditBox {
public:
  static constexpr int kScoreBox = 1001, kSecondsBox = 1002;

  void HandleEvent(vokEvent *event) override;
  // The box of that id takes the focus and its caret; the other box is disabled.
  static void FocusBox(SettingsDialog *dialog, int id);
};
