// The standings: every seat's name and moves in the order of its place, the winner's mark
// once all have finished, and OK, after which the next game begins.
#pragma once
#include "voklib/vokdialogbox.h"

class vokText;
class vokView;

class ChineseStandingsDialog : public vokDialogBox {
public:
  ChineseStandingsDialog();
  void CreateControls() override;
  void ButtonPressed(int id) override;
  void Fill(); // the texts of the current game
  const char *GetTitleText() const;
  const char *GetRowName(int row) const;
  const char *GetRowMoves(int row) const;
  bool IsMarkShown() const;

private:
  vokText *title_ = nullptr;
  vokText *names_[6] = {};
  vokText *moves_[6] = {};
  vokView *mark_ = nullptr;
};
