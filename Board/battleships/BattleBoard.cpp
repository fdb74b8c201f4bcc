/*
 * Makes the aiming grid on the first Attach and on each Attach places it again, two priorities
 * below the board itself.
 */
#include "battleships/BattleBoard.h"
#include "battleships/BattleAimGrid.h"

BattleBoard::~BattleBoard() { delete aimGrid_; }

void BattleBoard::Attach() {
  vokView::Attach();
  if (!aimGrid_)
    aimGrid_ = new BattleAimGrid;
  aimGrid_->SetPriority(GetPriority() - 2);
  aimGrid_->SetPosition(215, 89);
  aimGrid_->SetSize(212, 184);
  aimGrid_->Attach();
  aimGrid_->Show();
}

int BattleBoard::GetRowPriority(int, int y) const { return GetPriority() + 10 + 10 * y; }
