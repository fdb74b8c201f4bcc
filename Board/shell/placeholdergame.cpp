/*
 * Stands in for a game's room interface, answering the shell's questions from a small data record,
 * and supplies a room that shows only a notice and a way back. The shell gets one menu entry from
 * it, and choosing that entry comes back through HandleMenuCommand, which starts the game by its
 * id.
 */
#include "shell/placeholdergame.h"
#include "shell/Shell.h"
#include "shell/placeholderrooms.h"

#include <cstdio>
#include <cstring>

namespace {
// Holds nothing but the null that ends the list, so a reader finds an empty list and not a null
// pointer.
const char *const kNoNames[] = {nullptr};
const MenuDefinition kNoMenus[] = {{-1, {-1}}};
const int32_t kDemonstration = 0, kGamesMenu = 100029, kGameGamesMenu = 100030;
const MenuItemRecord kEnd = {-1, "SID_GENERIC_EMPTY", -1, 0};
} // namespace

PlaceholderRoomInterface::PlaceholderRoomInterface(const PlaceholderGameData &data)
    : data_(data), gamesMenuEntry_{kEnd, kEnd, kEnd} {
  // All three entries start as end records, so the table stays ended whichever branch runs. Game 0
  // gets its entry, a separator and the end; another game gets its entry followed by the end.
  if (data.gameId == kDemonstration) {
    gamesMenuEntry_[0] = {data.baseNumber, "SID_DEMO_MODE", -1, 0};
    gamesMenuEntry_[1] = {-2, "SID_GENERIC_EMPTY", -1, 0};
  } else {
    gamesMenuEntry_[0] = {data.baseNumber, data.nameKey, -1, 0};
  }
}

Room *PlaceholderRoomInterface::CreateRoom() { return new PlaceholderGameRoom(GetName()); }

const char *PlaceholderRoomInterface::GetName() {
  return GetProductShell() ? GetProductShell()->GetString(data_.nameKey) : data_.nameKey;
}

bool PlaceholderRoomInterface::CopyName(char *buffer) {
  // The buffer must hold kGameNameSize bytes; a longer name is cut to fit.
  if (!buffer)
    return false;
  std::snprintf(buffer, kGameNameSize, "%s", GetName());
  return true;
}

const char *const *PlaceholderRoomInterface::GetResourceFolders() { return kNoNames; }
const char *const *PlaceholderRoomInterface::GetPrfFileNames() { return kNoNames; }

// One person, the rest of the table open to computer players.
bool PlaceholderRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  if (!counts)
    return false;
  counts->minPlayers = 1;
  counts->maxPlayers = data_.maxPlayers;
  counts->minHumans = 1;
  counts->maxHumans = data_.maxPlayers;
  counts->minComputers = 0;
  // One seat is kept for the required human: with maxPlayers 4, computers may take 0 to 3.
  counts->maxComputers = data_.maxPlayers - 1;
  return true;
}

bool PlaceholderRoomInterface::SetDefaultSettings(uint8_t *block) {
  if (!block)
    return false;
  // The block must be at least settingsSize bytes long, as that many are cleared.
  std::memset(block, 0, static_cast<size_t>(data_.settingsSize));
  return true;
}

const MenuItemRecord *PlaceholderRoomInterface::GetMenuItems() { return gamesMenuEntry_; }

bool PlaceholderRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
  // The command counts only when it comes from one of the two games menus; false leaves it to
  // others.
  if (command != data_.baseNumber || (menuId != kGamesMenu && menuId != kGameGamesMenu))
    return false;
  if (Shell *shell = GetProductShell())
    shell->StartGame(data_.gameId, -1);
  return true;
}
const MenuDefinition *PlaceholderRoomInterface::GetMenuDefinitions() { return kNoMenus; }

PlaceholderGameRoom::PlaceholderGameRoom(const char *gameName) {
  std::snprintf(gameName_, sizeof gameName_, "%s", gameName ? gameName : "");
}

bool PlaceholderGameRoom::Init() {
  // The page is added whatever the base class returns, and that result is passed on unchanged.
  bool ok = BoardRoom::Init();
  char text[160];
  std::snprintf(text, sizeof text, gShell->GetString("SID_SHELL_PLACEHOLDER_NOTBUILT_FORMAT"), gameName_);
  AddPlaceholderPage(text);
  return ok;
}

void PlaceholderGameRoom::ButtonPressed(int id) {
  if (id == kPlaceholderBackButton)
    gShell->NewRoom(1000);
}
