// The result of a Reversi game: who won, resigned or tied, each seat's discs, and OK,
// which starts the next game.
#pragma once
#include "voklib/vokdialogbox.h"

class vokText;

class ReversiScoreDialog : public vokDialogBox {
public:
  ReversiScoreDialog();
  void CreateControls() override;
  void ButtonPressed(int id) override;
  const char *GetHeadline() const;

private:
  vokText *headline_ = nullptr;
  vokText *names_[2] = {};
  vokText *counts_[2] = {};
};
