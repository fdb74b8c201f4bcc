// What follows a game: a new layout, a new deal, the same deal again, a reshuffle of the
// tiles left, taking back the last pair, or leaving for the main screen.
#pragma once
#include "voklib/vokdialogbox.h"

class MJMahjongReplayDialog : public vokDialogBox {
public:
  MJMahjongReplayDialog();
  void CreateControls() override;
  void ButtonPressed(int id) override;
  int GetChoice() const;

  enum Choice { kNewLayout = 3, kNewDeal = 4, kSameDeal = 5, kShuffleRemaining = 6, kUndoLast = 7 };
};
