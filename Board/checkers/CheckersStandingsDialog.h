// The result of a finished game: who won, or a draw, and OK, which begins the next game
// the turn driver has set up meanwhile.
#pragma once
#include "voklib/vokdialogbox.h"

#include <string>

class vokText;

class CheckersStandingsDialog : public vokDialogBox {
public:
  CheckersStandingsDialog();
  void CreateControls() override;
  void ShowResult();
  void ButtonPressed(int id) override;
  const std::string &GetResultText() const { return result_; }

private:
  vokText *resultText_ = nullptr;
  std::string result_;
};
