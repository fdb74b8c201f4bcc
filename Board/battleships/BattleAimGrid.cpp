/*
 * Turns mouse presses on a 10 x 10 set of squares into targets of a player and shows their state
 * as cels. The squares are made on the first Attach and reused by later ones; the grid owns and
 * deletes them.
 */
#include "battleships/BattleAimGrid.h"
#include "battleships/BattlePlayer.h"
#include "battleships/BattleShellCalls.h"
#include "battleships/BattleShipsTable.h"
#include "battleships/rules/BattleGeometry.h"
#include "voklib/vokevent.h"

namespace {
const int kClickSound = 3007000;
bool IsUnclaimedPress(const vokEvent *event) { return event && event->type == kEventMousePressed && !event->claimed; }
} // namespace

void BattleAimSquare::HandleEvent(vokEvent *event) {
  if (!IsUnclaimedPress(event) || !OnMe(event))
    return;
  // Claimed before the aiming test, so a press on a square is used up even while aiming is off.
  event->claimed = true;
  BattleShipsTable *table = gBattleShipsTable;
  if (!table || !table->IsAimingOn())
    return;
  battleshell::PlaySound(kClickSound);
  BattlePlayer *player = table->IsTwoHumans() ? table->GetAimingPlayer() : table->GetPlayerOne();
  const int state = player->ToggleTarget(column_, row_, true);
  // Any other state returned leaves the square's cel as it is.
  if (state == SQUARESTATE_EMPTY || state == SQUARESTATE_TARGETED)
    SetCel(state);
}

BattleAimGrid::~BattleAimGrid() {
  for (auto &column : squares_)
    for (BattleAimSquare *&square : column) {
      delete square;
      square = nullptr;
    }
}

void BattleAimGrid::HandleEvent(vokEvent *event) {
  if (IsUnclaimedPress(event) && Contains(event->x, event->y))
    event->claimed = true;
}

void BattleAimGrid::Attach() {
  vokFeature::Attach();
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      BattleAimSquare *&square = squares_[x][y];
      if (!square)
        square = new BattleAimSquare(x, y);
      // One priority above the grid, which itself claims presses inside its area.
      square->Init(BattleGeometry::AimSquareView(x, y), BattleGeometry::AimSquareX(x), BattleGeometry::AimSquareY(x, y),
                   GetPriority() + 1, -1);
      square->SetCel(0);
      square->Show();
    }
}

int BattleAimGrid::GetSquareCel(int x, int y) const {
  // A square off the grid, or not yet made by Attach, reads as cel 0.
  return IsBattleSquare(x, y) && squares_[x][y] ? squares_[x][y]->GetCel() : 0;
}

void BattleAimGrid::SetSquareCel(int x, int y, int cel) {
  if (IsBattleSquare(x, y) && squares_[x][y])
    squares_[x][y]->SetCel(cel);
}
