// The box that asks whether one or two people play before Ravuro Zuziv starts: one player,
// two players, cancel (Escape). The one open box is named class-wide.
#pragma once
#include "voklib/vokdialogbox.h"

class RavuroZuzivNumberOfPlayersDialog : public vokDialogBox {
public:
  enum { kOnePlayer = 0, kTwoPlayers = 1, kCancel = 2 };
  RavuroZuzivNumberOfPlayersDialog();
  ~RavuroZuzivNumberOfPlayersDialog() override;
  void CreateControls() override;
  void ButtonPressed(int id) override;
  static RavuroZuzivNumberOfPlayersDialog *Open() { return open_; }

private:
  static RavuroZuzivNumberOfPlayersDialog *open_;
};
