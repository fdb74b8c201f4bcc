// The result of a game: who won, tied or resigned, each seat's name and store, and an OK
// button that lets the room script lay out the next game.
#pragma once
#include "voklib/vokdialogbox.h"

class vokText;

class MancalaScoreDialog : public vokDialogBox {
public:
  MancalaScoreDialog();
  void CreateControls() override;
  void ButtonPressed(int id) override;
  const char *GetResultText() const;
  const char *GetNameText(int seat) const;
  const char *GetScoreText(int seat) const;

private:
  vokText *result_ = nullptr;
  vokText *names_[2] = {};
  vokText *scores_[2] = {};
};
