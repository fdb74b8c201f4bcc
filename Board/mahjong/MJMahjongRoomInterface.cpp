#include "mahjong/MJMahjongRoomInterface.h"
#include "mahjong/MahjongSelectionDialog.h"
#include "mahjong/rules/MahjongTilesSettings.h"
#include "platform/sysfuncs.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"

#include <cstring>

namespace {
uint8_t *PlayersWanted() {
  Shell *shell = GetProductShell();
  Player *main = shell ? shell->GetMainPlayer() : nullptr;
  if (!main || !main->GetSettings())
    return nullptr;
  return &main->GetSettings()->playersWanted[MJMahjongRoomInterface::kGameId];
}

void SetAll(PlayerCounts *c, int n) {
  c->minPlayers = c->maxPlayers = c->minHumans = c->maxHumans = n;
  c->minComputers = c->maxComputers = 0;
}
} // namespace

const char *MahjongStreakWordKey(int32_t streak) {
  if (streak == 1)
    return "SID_MAHJONG_WIN_STREAK";
  if (streak >= 0)
    return "SID_MAHJONG_WINS_STREAK";
  return streak == -1 ? "SID_MAHJONG_LOSS_STREAK" : "SID_MAHJONG_LOSSES_STREAK";
}

MJMahjongRoomInterface::~MJMahjongRoomInterface() { delete selection_; }

bool MJMahjongRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t value) {
  if (!counts)
    return false;
  Shell *shell = GetProductShell();
  if (shell && shell->IsPlayerEmpty(0))
    ReportAssert("!IsEmpty()", "Mahjongroominterface", __LINE__);
  switch (value) {
  case 1:
  case 3:
    SetAll(counts, 1);
    return true;
  case 2:
    SetAll(counts, 2);
    return true;
  case -1: {
    const uint8_t *wanted = PlayersWanted();
    SetAll(counts, !wanted || *wanted != 2 ? 1 : 2);
    return true;
  }
  default:
    ReportAssert("false", "Mahjongroominterface", __LINE__);
    return false;
  }
}

bool MJMahjongRoomInterface::SetDefaultSettings(uint8_t *block) {
  if (!block)
    return false;
  Shell *shell = GetProductShell();
  WriteMahjongDefaults(block, shell ? shell->GetString("SID_MAHJONG_CLASSIC") : "Classic");
  return true;
}

bool MJMahjongRoomInterface::ApplySavedSettings(const uint8_t *block) {
  Shell *shell = GetProductShell();
  uint8_t *mine = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  if (!block || !mine)
    return false;
  const MahjongTilesSettings saved = ReadMahjongSettings(block);
  MahjongTilesSettings s = ReadMahjongSettings(mine);
  s.startChoice = saved.startChoice;
  s.useTimer = saved.useTimer;
  s.turnSeconds = saved.turnSeconds;
  s.faceDown = saved.faceDown;
  std::memcpy(s.layoutName, saved.layoutName, sizeof s.layoutName);
  s.tileSet = saved.tileSet;
  WriteMahjongSettings(s, mine);
  return true;
}

bool MJMahjongRoomInterface::ClearStatistics(uint8_t *block) {
  if (!block)
    return false;
  ClearMahjongStatistics(block);
  return true;
}

bool MJMahjongRoomInterface::IsNotStartable() {
  if (!selection_)
    selection_ = new MahjongSelectionDialog;
  selection_->CreateControls();
  selection_->MoveTo(70, 91);
  selection_->Show();
  return true;
}

// The shell's statistics dialog is not built yet; its page follows it.
bool MJMahjongRoomInterface::FillStatistics(StatisticsDialog *, Player *) { return true; }
bool MJMahjongRoomInterface::LayoutStatistics(StatisticsDialog *) { return true; }

bool MJMahjongRoomInterface::ShowStatisticsFor(int32_t baseNumber) { return baseNumber == 3005011; }

bool MJMahjongRoomInterface::HandleMenuCommand(int32_t command, int32_t) {
  Shell *shell = GetProductShell();
  if (!shell)
    return false;
  switch (command) {
  case 3005011: // the games menu's entry: the shell's menus have no submenus, so it asks
    IsNotStartable();
    return true;
  case 3005017:
    shell->StartGame(kGameId, 1);
    return true;
  case 3005018:
    shell->StartGame(kGameId, 2);
    return true;
  case 3005012:
    shell->StartGame(kGameId, 3);
    return true;
  default:
    return false;
  }
}

bool MJMahjongRoomInterface::PrepareStart(int32_t, int32_t option) {
  Shell *shell = GetProductShell();
  uint8_t *block = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  if (!block)
    return true;
  MahjongTilesSettings s = ReadMahjongSettings(block);
  s.startChoice = option == 2 ? 1u : static_cast<uint32_t>(option);
  WriteMahjongSettings(s, block);
  if (uint8_t *wanted = PlayersWanted())
    *wanted = option == 2 ? 2 : 1;
  shell->SaveMainPlayer();
  return true;
}
