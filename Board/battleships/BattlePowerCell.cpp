/*
 * Shows a missile count as a cel with its own place on the screen, and steps that count by script.
 * The script alternates between showing the number and changing it, then cues its caller and takes
 * itself off the cell. ShowMissiles also words the aiming prompt.
 */
#include "battleships/BattlePowerCell.h"
#include "battleships/BattlePlayer.h"
#include "battleships/BattleShellCalls.h"
#include "battleships/BattleShipsTable.h"
#include "battleships/rules/BattleGeometry.h"

void BattlePowerCell::ShowMissiles(int n) {
  n = n < 0 ? 0 : n > 6 ? 6 : n;
  SetCel(n);
  const BattleGeometry::Point p = BattleGeometry::PowerCellPoint(side_, n);
  SetPosition(p.x, p.y);
  BattleShipsTable *table = gBattleShipsTable;
  if (side_ == 3 && table && table->IsTwoHumans())
    Hide();
  else
    Show();
  // The prompt is for player one aiming in a game that is not hot-seat; other calls change the
  // picture alone.
  if (!table || table->IsTwoHumans() || table->GetTurn() != 0 || !table->IsAimingOn())
    return;
  const int left = table->GetPlayerOne()->GetMissilesLeft();
  char line[256];
  if (left <= 0)
    battleshell::Format(line, sizeof line, "SID_BATTLING_FIREWHENREADY");
  else if (left == 1)
    battleshell::Format(line, sizeof line, "SID_BATTLING_PLACE1SHOT");
  else
    battleshell::Format(line, sizeof line, "SID_BATTLING_PLACESHOTS_FORMAT", left);
  table->ShowStatus(line, 2);
}

BattlePowerCellScript::BattlePowerCellScript(int start, int target, int ticksPerStep, vokScript *toCue)
    : count_(start), target_(target), step_(start > target ? -1 : 1), ticks_(ticksPerStep), toCue_(toCue) {}

void BattlePowerCellScript::ChangeState(int state) {
  vokScript::ChangeState(state);
  auto *cell = static_cast<BattlePowerCell *>(GetClient());
  switch (state) {
  case 0:
    if (cell)
      cell->ShowMissiles(count_);
    QueueState(1, ticks_);
    break;
  case 1:
    // From 3 to 0 the cell shows 3, 2, 1 and 0, holding each for ticks_, the last one included.
    if (count_ != target_) {
      count_ += step_;
      QueueState(0, 0);
    } else {
      QueueState(2, 0);
    }
    break;
  default:
    // Cued first, because toCue_ is gone once the script is deleted below.
    if (toCue_)
      toCue_->SetTicks(0);
    if (cell)
      cell->SetScript(nullptr); // deletes this script
    break;
  }
}
