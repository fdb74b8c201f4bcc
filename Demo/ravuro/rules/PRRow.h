// A row of eight cells. Rows with shift flag 0 stand 15 pixels left of those with flag 1;
// flipping the flag moves the row (and its pieces) by those 15 pixels.
#pragma once
#include "Demo/ravuro/rules/PRGrid.h"

class PRRow {
public:
  void Init(int x, int y, int rowIndex, PRBoard *board);
  void SetPosition(int x, int y);
  bool ContainsY(int y) const;
  PRGrid *GetGridAt(int x, int y);
  void ToggleShift();
  void Show();
  void Hide();
  int Left() const { return left_; }
  int Top() const { return top_; }
  int GetShift() const { return shift_; }

  PRGrid cells[ravuro::kColumns];
  int rowIndex = 0;
  int pieceCount = 0;

private:
  int shift_ = 0;
  int left_ = 0, top_ = 0;
  bool shown_ = false;
};
