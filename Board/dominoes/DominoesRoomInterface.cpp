/*
 * Presents the game to the shell: it makes the room, states the seat limits, handles the player's
 * block of settings and statistics, and supplies the menu tables. The block is raw bytes, which
 * are read and written through the helpers of DominoesSettings. Calls that lack the dialog, block
 * or counts they need return false and change nothing.
 */
#include "dominoes/DominoesRoomInterface.h"
#include "dominoes/DominoesRoom.h"
#include "dominoes/rules/DominoesSettings.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "platform/sysfuncs.h"

namespace {
// The game id picks the player's settings block and the entry in playersWanted; DominoesRoom and
// DominoesShellHost use the same 7.
const int kGameId = 7, kBase = 3002000;
// An id of -1 ends each of these tables, including the item list inside a menu definition.
const MenuItemRecord kGamesMenuEntry[] = {{kBase, "SID_DOMINOES_DOMINOES", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuItemRecord kGameMenuItems[] = {{3002002, "SID_SHELL_MENU_PASS", -1, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
const MenuDefinition kMenus[] = {{3002001, {3002002, -1}}, {-1, {-1}}};
} // namespace

DominoesRoomInterface::DominoesRoomInterface() : StandardRoomInterface(kGameId, kBase) {}

Room *DominoesRoomInterface::CreateRoom() { return new DominoesRoom; }
const char *DominoesRoomInterface::GetName() { return ShellText("SID_DOMINOES_DOMINOES"); }

bool DominoesRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  if (!counts)
    return false;
  Shell *shell = GetProductShell();
  Player *main = shell ? shell->GetMainPlayer() : nullptr;
  if (!main || main->GetSettings()->kind == kEmptySeat)
    ReportAssert("!IsEmpty()", "shell/player", __LINE__);
  // Without a main player the count falls back to 2.
  const int wanted = main ? main->GetSettings()->playersWanted[kGameId] : 2;
  counts->minPlayers = 2;
  counts->maxPlayers = 4;
  counts->minHumans = counts->maxHumans = 1;
  counts->minComputers = 1;
  // With two players wanted, the one human leaves room for a single computer player; otherwise up
  // to three may sit.
  counts->maxComputers = wanted == 2 ? 1 : 3;
  return true;
}

bool DominoesRoomInterface::SetDefaultSettings(uint8_t *block) { return WriteBlock(block, WriteDominoesDefaults); }

bool DominoesRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(kGameId, block, CopyDominoesOptions);
}

bool DominoesRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  return OptionsStandAsRead(block, CopyDominoesOptions);
}

bool DominoesRoomInterface::ClearStatistics(uint8_t *block) {
  return WriteBlock(block, [](uint8_t *b) {
    // No options are read into s, so it is written with WriteDominoesStatistics and not with
    // WriteDominoesSettings.
    DominoesSettings s;
    s.played = s.wins = s.ties = 0;
    WriteDominoesStatistics(s, b);
  });
}

bool DominoesRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!dialog || !block)
    return false;
  const DominoesSettings s = ReadDominoesSettings(block);
  dialog->AddNumberRow(0, ShellText("SID_DOMINOES_GAMESPLAYED_COLON"), s.played);
  dialog->AddNumberRow(1, ShellText("SID_DOMINOES_GAMESWON_COLON"), s.wins);
  dialog->AddNumberRow(2, ShellText("SID_DOMINOES_GAMESTIED_COLON"), s.ties);
  return true;
}

bool DominoesRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  for (int id : {2, 4, 6})
    dialog->SetText(id, "0");
  return true;
}

const MenuItemRecord *DominoesRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *DominoesRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *DominoesRoomInterface::GetGameMenuItems() { return kGameMenuItems; }
