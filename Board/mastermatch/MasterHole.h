// One hole of a board's code row (row -1) or of a guess row: a click on it places the
// selected colour's peg.
#pragma once
#include "voklib/vokview.h"

class MasterHole : public vokView {
public:
  MasterHole(int board, int row, int position) : board_(board), row_(row), position_(position) {}
  void OnLeftUp(vokEvent *event) override;
  void OnRightUp(vokEvent *event) override;

  int GetBoard() const { return board_; }
  int GetRow() const { return row_; }
  int GetPosition() const { return position_; }

private:
  void Place(vokEvent *event);

  int board_, row_, position_;
};
