// The choice shown when Var Urar Ezuze is picked on the main screen: one player, the
// two-player challenge, the layout maker, or cancel (Escape).
#pragma once
#include "voklib/vokdialogbox.h"

class MahjongSelectionDialog : public vokDialogBox {
public:
  MahjongSelectionDialog();
  void CreateControls() override; // adds only the buttons not made yet
  void ButtonPressed(int id) override;
};
