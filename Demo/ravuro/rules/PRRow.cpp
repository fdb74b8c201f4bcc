/*
 * Places eight cells side by side and keeps their position, shift flag and visibility in step with
 * the row's own.
 */
#include "Demo/ravuro/rules/PRRow.h"

using namespace ravuro;

void PRRow::Init(int x, int y, int index, PRBoard *board) {
  rowIndex = index;
  pieceCount = 0;
  for (int c = 0; c < kColumns; c++) {
    cells[c].Init(c, board);
    // Row 2 gets 3027 down to 3020 from left to right, so lower rows rank higher and no two cells
    // share a value.
    cells[c].priority = 10 * index + 3007 - c;
    cells[c].rowIndex = index;
  }
  if (index % 2 == 0)
    shift_ = 1, SetPosition(x, y);
  else
    shift_ = 0, SetPosition(x - 15, y);
  for (PRGrid &g : cells)
    g.shifted = shift_;
  Show();
}

void PRRow::SetPosition(int x, int y) {
  left_ = x, top_ = y;
  for (int c = 0; c < kColumns; c++)
    cells[c].SetPosition(x + 31 * c, y);
}

bool PRRow::ContainsY(int y) const { return shown_ && top_ <= y && y <= top_ + 31; }

PRGrid *PRRow::GetGridAt(int x, int y) {
  for (PRGrid &g : cells)
    if (g.Contains(x, y))
      return &g;
  return nullptr;
}

void PRRow::ToggleShift() {
  shift_ = shift_ ? 0 : 1;
  for (PRGrid &g : cells)
    g.shifted = shift_;
  // Moving by 15 either way means that two flips restore the position.
  SetPosition(shift_ ? left_ + 15 : left_ - 15, top_);
  Show();
}

void PRRow::Show() {
  shown_ = true;
  for (PRGrid &g : cells)
    g.Show();
}

void PRRow::Hide() {
  shown_ = false;
  for (PRGrid &g : cells)
    g.Hide();
}
