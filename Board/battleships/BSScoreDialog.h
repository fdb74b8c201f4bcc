// The end of a Battling Ships game: the outcome, and for each player its name, shots fired,
// hits and enemy ships sunk, with a marker at the winner's row; OK goes on to the next game.
#pragma once
#include "voklib/vokdialogbox.h"

class vokText;
class vokView;

class BSScoreDialog : public vokDialogBox {
public:
  BSScoreDialog();
  void CreateControls() override;
  void ButtonPressed(int id) override;
  void ShowResult();
  void SetEndOfGame(bool endOfGame) { endOfGame_ = endOfGame; }
  bool IsDismissed() const { return dismissed_; }
  vokText *GetCell(int row, int column) const { return cells_[row][column]; }
  vokText *GetResultLine() const { return resultLine_; }
  vokView *GetMarker() const { return marker_; }

private:
  vokText *cells_[3][4] = {};
  vokText *resultLine_ = nullptr;
  vokView *marker_ = nullptr;
  bool dismissed_ = false;
  bool endOfGame_ = false;
};
