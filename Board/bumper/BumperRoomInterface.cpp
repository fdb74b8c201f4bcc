#include "bumper/BumperRoomInterface.h"
#include "bumper/BumperObjects.h"
#include "bumper/BumperRoom.h"
#include "bumper/rules/BumperSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"

namespace {
const int kBase = 3418000, kGameMenu = 3418001, kTakeTicket = 3418002;
const char *const kFolders[] = {"Bumper", "Bumper\\optional", "", nullptr};
const char *const kNoNames[] = {"", nullptr};
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_BUMPER_BUMPER", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuItemRecord kGameItems[] = {{kTakeTicket, "SID_BUMPER_MENU_TAKETICKET", -1, 32},
                                     {-1, "SID_GENERIC_EMPTY", -1, 0}};
#define BUMPER_COLOURS {100103, 100099, 100101, 100102, -1}
const MenuDefinition kMenus[] = {{kGameMenu, {kTakeTicket, -1}}, {3418004, BUMPER_COLOURS}, {3418005, BUMPER_COLOURS},
                                 {3418006, BUMPER_COLOURS},      {3418007, BUMPER_COLOURS}, {-1, {-1}}};
#undef BUMPER_COLOURS
MenuBarEntry gMenuButton{kGameMenu, 0, 0};
bool gMenuButtonMade = false;
} // namespace

BumperRoomInterface::BumperRoomInterface() = default;

Room *BumperRoomInterface::CreateRoom() { return new BumperRoom; }

const char *BumperRoomInterface::GetName() { return ShellText("SID_BUMPER_BUMPER"); }

bool BumperRoomInterface::CopyName(char *buffer) { return CopyNameInto(buffer); }

const char *const *BumperRoomInterface::GetResourceFolders() { return kFolders; }
const char *const *BumperRoomInterface::GetPrfFileNames() { return kNoNames; }

bool BumperRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  if (!counts)
    return false;
  counts->minPlayers = 2;
  counts->maxPlayers = 4;
  counts->minHumans = 1;
  counts->maxHumans = 4;
  counts->minComputers = 0;
  counts->maxComputers = 3;
  return true;
}

int32_t BumperRoomInterface::GetSettingsSize() { return kBumperSettingsSize; }

bool BumperRoomInterface::SetDefaultSettings(uint8_t *block) {
  if (!block)
    return false;
  WriteBumperDefaults(block);
  return true;
}

bool BumperRoomInterface::ApplySavedSettings(const uint8_t *block) {
  Shell *shell = GetProductShell();
  uint8_t *mine = shell ? shell->GetMainPlayerGameSettings(kBumperGameId) : nullptr;
  if (!block || !mine)
    return false;
  CopyBumperOptions(block, mine);
  return true;
}

bool BumperRoomInterface::ClearStatistics(uint8_t *block) {
  if (!block)
    return false;
  ClearBumperStatistics(block);
  return true;
}

bool BumperRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(kBumperGameId) : nullptr;
  if (!dialog || !block)
    return false;
  const BumperSettings s = ReadBumperSettings(block);
  dialog->AddNumberRow(0, ShellText("SID_BUMPER_GAMESPLAYED_COLON"), static_cast<int>(s.gamesPlayed));
  dialog->AddNumberRow(1, ShellText("SID_BUMPER_GAMESWON_COLON"), static_cast<int>(s.gamesWon));
  return true;
}

bool BumperRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  dialog->SetText(2, "0");
  dialog->SetText(4, "0");
  return true;
}

bool BumperRoomInterface::ShowStatisticsFor(int32_t baseNumber) {
  if (baseNumber != kBase)
    return false;
  if (gStatisticsDialog)
    gStatisticsDialog->ShowGame(kBumperGameId);
  return true;
}

const MenuItemRecord *BumperRoomInterface::GetMenuItems() { return kGamesMenuEntry; }

MenuBarEntry *BumperRoomInterface::GetMenuItem(int32_t command) {
  if (command != kGameMenu)
    return nullptr;
  if (!gMenuButtonMade) {
    if (Shell *shell = GetProductShell()) {
      gMenuButton.view = shell->GetGameMenuButtonView();
      gMenuButton.width = shell->GetMenuButtonWidth(gMenuButton.view);
      gMenuButtonMade = true;
    }
  }
  return &gMenuButton;
}

const MenuDefinition *BumperRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *BumperRoomInterface::GetGameMenuItems() { return kGameItems; }

bool BumperRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
  if (command != kBase || (menuId != shellmenu::kGamesMenu && menuId != shellmenu::kGameGamesMenu))
    return false;
  if (Shell *shell = GetProductShell())
    shell->StartGame(kBumperGameId, -1);
  return true;
}
