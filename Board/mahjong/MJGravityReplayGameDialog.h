// After the final score: a new deal or the same one again, or leave for the main screen.
#pragma once
#include "voklib/vokdialogbox.h"

class MJGravityReplayGameDialog : public vokDialogBox {
public:
  static constexpr int kOk = 100, kLeave = 101, kGroup = 0, kNewGame = 0, kSameGame = 1;
  MJGravityReplayGameDialog() : vokDialogBox(true, nullptr) {}
  void CreateControls() override;
  void ButtonPressed(int id) override;
};
