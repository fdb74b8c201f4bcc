/*
 * Describes the game to the shell: its menus, settings block, statistics, player counts and room.
 * The number of players lives in the main player's playersWanted entry, which PrepareStart writes
 * and GetPlayerCounts reads back when no number is given. A start can come from the entry's own
 * menu, which calls StartGame directly, or through the players box that IsNotStartable opens. The
 * block functions hand their work to the PRSettings helpers.
 */
#include "Demo/ravuro/RavuroZuzivRoomInterface.h"
#include "Demo/DemoShell.h"
#include "Demo/ravuro/PRRoom.h"
#include "Demo/ravuro/RavuroZuzivNumberOfPlayersDialog.h"
#include "Demo/ravuro/rules/PRSettings.h"
#include "Demo/shell/util.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "shell/samplermenutables.h"

#include <new>

namespace {
constexpr int32_t kBase = 3014000; // the game's name text too
// The game's entry in the games menu opens its own menu of the two starts.
constexpr int32_t kEntryMenu = 3014001;
// Each of these tables ends with a record of -1; new entries go before it.
const MenuItemRecord kGamesMenuEntry[] = {{3014000, "3014000", kEntryMenu, 0}, {-1, "SID_GENERIC_EMPTY", -1, 0}};
// Both seats' control menus list the same three items, so an item tells the choice but not the
// seat; the room learns the seat from the drop list's id.
const MenuDefinition kMenus[] = {{PRRoom::kGameMenu, {PRRoom::kPauseItem, -1}},
                                 {kEntryMenu, {PRRoom::kOnePlayerItem, PRRoom::kTwoPlayersItem, -1}},
                                 {PRRoom::kFirstControlMenu, {3014008, 3014009, 3014010, -1}},
                                 {PRRoom::kFirstControlMenu + 1, {3014008, 3014009, 3014010, -1}},
                                 {-1, {-1}}};
const MenuItemRecord kGameItems[] = {{kBase, "3014000", kBase, 0}, // the game's entry
                                     {PRRoom::kOnePlayerItem, "600031", -1, 0},
                                     {PRRoom::kTwoPlayersItem, "600032", -1, 0},
                                     {PRRoom::kPauseItem, "600036", -1, 27},
                                     {3014008, "3014001", -1, 0}, // the control choices 0 to 2
                                     {3014009, "3014002", -1, 0},
                                     {3014010, "3014003", -1, 0},
                                     {-1, "SID_GENERIC_EMPTY", -1, 0}};
} // namespace

RavuroZuzivRoomInterface::RavuroZuzivRoomInterface() : StandardRoomInterface(DemoShell::kRavuroZuziv, kBase) {}

const char *RavuroZuzivRoomInterface::GetName() { return GetStringById(kBase); }

Room *RavuroZuzivRoomInterface::CreateRoom() { return new PRRoom; }

int32_t RavuroZuzivRoomInterface::GetSettingsSize() { return PRSettings::kSize; }

bool RavuroZuzivRoomInterface::SetDefaultSettings(uint8_t *block) {
  if (!block)
    return false;
  WritePRDefaults(block);
  return true;
}

// The seven options of a saved game's block; the statistics stay the player's own.
bool RavuroZuzivRoomInterface::ApplySavedSettings(const uint8_t *block) {
  return CopyToMainPlayer(DemoShell::kRavuroZuziv, block, CopyPROptions);
}

bool RavuroZuzivRoomInterface::AreSavedSettingsSound(const uint8_t *block) {
  // Uses the same CopyPROptions as ApplySavedSettings, so the check and the copy cover the same
  // options.
  return OptionsStandAsRead(block, CopyPROptions);
}

bool RavuroZuzivRoomInterface::ClearStatistics(uint8_t *block) {
  if (!block)
    return false;
  ClearPRStatistics(block);
  return true;
}

// A missing player or block isn't a failure: the rows are filled from a default PRSettings. Only a
// missing dialog returns false.
bool RavuroZuzivRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(DemoShell::kRavuroZuziv) : nullptr;
  if (!dialog)
    return false;
  const PRSettings s = block ? ReadPRSettings(block) : PRSettings();
  // The order has to match the texts from 3014032 on: bestRound is row 1 and stands beside text
  // 3014033.
  const int values[4] = {s.onePlayerGames, s.bestRound, s.twoPlayerGames, s.twoPlayerWins};
  for (int row = 0; row < 4; row++)
    dialog->AddNumberRow(row, GetStringById(uint32_t(3014032 + row)), values[row]);
  return true;
}

bool RavuroZuzivRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  for (int id : {2, 4, 6, 8})
    dialog->SetText(id, "0");
  return true;
}

namespace {
// Points into the player's settings, so PrepareStart can write through it; null without a shell or
// a main player.
uint8_t *PlayersWanted() {
  Shell *shell = GetProductShell();
  Player *me = shell ? shell->GetMainPlayer() : nullptr;
  return me ? &me->GetSettings()->playersWanted[DemoShell::kRavuroZuziv] : nullptr;
}
} // namespace

bool RavuroZuzivRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t wanted) {
  if (!counts)
    return false;
  // -1 asks for the stored number, or 1 if none can be read. Any number other than 1 then becomes
  // 2, so a stored 0 gives two players.
  if (wanted == -1) {
    const uint8_t *stored = PlayersWanted();
    wanted = stored ? *stored : 1;
  }
  const int32_t n = wanted == 1 ? 1 : 2;
  // Equal minimum and maximum make the count exact: two wanted means two people, with no seat for
  // a computer player.
  counts->minPlayers = counts->maxPlayers = n;
  counts->minHumans = counts->maxHumans = n;
  counts->minComputers = counts->maxComputers = 0;
  return true;
}

// Always answers true, since the start is left to the box's buttons. A box already open is shown
// again, so repeated calls don't stack boxes.
bool RavuroZuzivRoomInterface::IsNotStartable() {
  RavuroZuzivNumberOfPlayersDialog *box = RavuroZuzivNumberOfPlayersDialog::Open();
  if (!box) {
    box = new RavuroZuzivNumberOfPlayersDialog;
    box->CreateControls();
    box->MoveTo(75, 15);
  }
  box->Show();
  return true;
}

bool RavuroZuzivRoomInterface::PrepareStart(int32_t, int32_t option) {
  // Only option 2 stores two players; everything else stores 1. MarkCurrentGame reads the same
  // entry to decide which start command to disable.
  if (uint8_t *stored = PlayersWanted())
    *stored = uint8_t(option == 2 ? 2 : 1);
  return true;
}

const MenuDefinition *RavuroZuzivRoomInterface::GetMenuDefinitions() { return kMenus; }
// GameMenuButton answers for the number after its base.
MenuBarEntry *RavuroZuzivRoomInterface::GetMenuItem(int32_t menuId) {
  return gameMenuButton_.Get(PRRoom::kGameMenu - 1, menuId);
}
const MenuItemRecord *RavuroZuzivRoomInterface::GetGameMenuItems() { return kGameItems; }

const MenuItemRecord *RavuroZuzivRoomInterface::GetMenuItems() { return kGamesMenuEntry; }

bool RavuroZuzivRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
  // The menu is tested too, because the same two commands coming from any other menu belong to the
  // base class.
  if (menuId == kEntryMenu && (command == PRRoom::kOnePlayerItem || command == PRRoom::kTwoPlayersItem)) {
    if (Shell *shell = GetProductShell())
      shell->StartGame(DemoShell::kRavuroZuziv, command == PRRoom::kOnePlayerItem ? 1 : 2);
    return true;
  }
  return StandardRoomInterface::HandleMenuCommand(command, menuId);
}

// Returns null instead of throwing when memory runs out.
RoomInterface *NewRavuroZuzivRoomInterface() { return new (std::nothrow) RavuroZuzivRoomInterface; }
