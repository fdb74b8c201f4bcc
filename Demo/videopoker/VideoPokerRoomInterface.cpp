/*
 * Describes the game to the shell: the room to create, its resource folders, its statistics row
 * and its menus. A machine is chosen in two steps, a machine menu and then a credit value in it;
 * HandleMenuCommand translates both ids through the pair tables, stores the results in the shell
 * and starts the game. The room's host later reads variant and credit value from there. The
 * statistics methods work on the player's saved block, which holds one net amount.
 */
#include "Demo/videopoker/VideoPokerRoomInterface.h"
#include "Demo/DemoShell.h"
#include "Demo/shell/util.h"
#include "Demo/videopoker/VideoPokerRoom.h"
#include "Demo/videopoker/rules/VideoPokerRecord.h"
#include "shell/Player.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>

namespace {
constexpr int kGameId = DemoShell::kVideoPoker;
// An entry with id -1 ends the table, as it does in the tables below.
const MenuItemRecord kGamesMenuEntry[] = {{3208000, "3208000", 3208000, 0}, {-1, "", -1, 0}};
// Machine commands open their credit values; the game menu's items have their keys.
const MenuItemRecord kGameMenuItems[] = {
    {3208014, "3208073", 3208014, 0}, {3208015, "3208074", 3208015, 0}, {3208016, "3208075", 3208016, 0},
    {3208017, "3208076", 3208017, 0}, {3208018, "3208077", 3208018, 0}, {3208019, "3208078", 3208019, 0},
    {3208020, "3208079", 3208020, 0}, {3208021, "3208080", 3208021, 0}, {3208022, "3208083", 3208022, 0},
    {3208023, "3208084", -1, 0},      {3208024, "3208085", -1, 0},      {3208025, "3208086", -1, 0},
    {3208026, "3208087", -1, 0},      {3208002, "3208001", -1, '1'},    {3208003, "3208002", -1, '2'},
    {3208004, "3208003", -1, '3'},    {3208005, "3208004", -1, '4'},    {3208006, "3208005", -1, '5'},
    {3208007, "3208006", -1, 'A'},    {3208008, "3208007", -1, 'R'},    {3208009, "3208008", -1, 'B'},
    {3208010, "3208009", -1, 'M'},    {3208011, "3208010", -1, 'D'},    {3208012, "3208011", -1, 'C'},
    {-1, "", -1, 0}};
// The nine machines offer the same four credit values, so the list is written once and the macro
// is dropped after the table.
#define DENOMINATIONS {3208023, 3208024, 3208025, 3208026, -1}
// A row is a menu id followed by its item ids, closed by -1. A machine added to the first row also
// needs its own row here, an item record above and a pair in kVariantCommands.
const MenuDefinition kMenus[] = {
    {3208000, {3208014, 3208015, 3208016, 3208017, 3208018, 3208019, 3208020, 3208021, 3208022, -1}},
    {3208014, DENOMINATIONS}, {3208015, DENOMINATIONS}, {3208016, DENOMINATIONS}, {3208017, DENOMINATIONS},
    {3208018, DENOMINATIONS}, {3208019, DENOMINATIONS}, {3208020, DENOMINATIONS}, {3208021, DENOMINATIONS},
    {3208022, DENOMINATIONS},
    {3208001, {3208002, 3208003, 3208004, 3208005, 3208006, 3208007, 3208008, 3208009, 3208010, 3208011, 3208012, -1}},
    {-1, {-1}}};
#undef DENOMINATIONS
// Pairs of menu command and variant number. The variants do not follow the order of the commands,
// so they cannot be worked out by subtraction: 3208014 is variant 3 and 3208015 is variant 1.
const int kVariantCommands[][2] = {{3208014, 3}, {3208015, 1}, {3208016, 0}, {3208017, 2}, {3208018, 4},
                                   {3208019, 7}, {3208020, 6}, {3208021, 5}, {3208022, 10}};
// Pairs of menu command and denomination number, also with gaps: 3208024 gives 4, but 3208025
// gives 6.
const int kDenominationCommands[][2] = {{3208023, 3}, {3208024, 4}, {3208025, 6}, {3208026, 8}};
const char *const kResourceFolders[] = {"Casino\\Video Poker", "Casino\\Video Poker\\optional", "", nullptr};
const char *const kNoPackages[] = {"", nullptr};

} // namespace

uint8_t *GetVideoPokerStatistics() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
}

// The new room puts itself into gVideoPokerRoom in its constructor; the caller receives the
// pointer.
Room *VideoPokerRoomInterface::CreateRoom() { return new VideoPokerRoom; }
const char *VideoPokerRoomInterface::GetName() { return GetStringById(kBase); }
bool VideoPokerRoomInterface::CopyName(char *buffer) { return CopyNameInto(buffer); }
const char *const *VideoPokerRoomInterface::GetResourceFolders() { return kResourceFolders; }
const char *const *VideoPokerRoomInterface::GetPrfFileNames() { return kNoPackages; }

// One player is the only choice, so the requested value is ignored.
bool VideoPokerRoomInterface::GetPlayerCounts(PlayerCounts *counts, int32_t) {
  if (counts)
    counts->wanted = 1;
  return FillSeatCounts(counts, {1, 1, 1, 1, 0, 0});
}

bool VideoPokerRoomInterface::ClearStatistics(uint8_t *block) {
  if (!block)
    return false;
  // An empty amount is written in the record's own format, so ReadVideoPokerRecord can read the
  // block afterwards. The block must have the 8 bytes that GetSettingsSize asks for.
  WriteVideoPokerRecord(block, {});
  return true;
}

// Nothing is added to the dialog unless both it and the player's block exist; a null player counts
// as having no block.
bool VideoPokerRoomInterface::FillStatistics(StatisticsDialog *dialog, Player *player) {
  const uint8_t *block = player ? player->GetGameSettings(kGameId) : nullptr;
  if (!dialog || !block)
    return false;
  const CreditAmount net = ReadVideoPokerRecord(block);
  char value[48] = "";
  // The whole and cents parts are formatted together into the one value of the row.
  FormatCredits(net.whole, net.cents, value, true, true, true);
  dialog->AddRow(0, GetStringById(kStatisticsRowText), value);
  return true;
}

bool VideoPokerRoomInterface::LayoutStatistics(StatisticsDialog *dialog) {
  if (!dialog)
    return false;
  dialog->SetText(2, "0");
  return true;
}

bool VideoPokerRoomInterface::ShowStatisticsFor(int32_t baseNumber) {
  return ShowStatisticsPage(baseNumber, kBase, kGameId);
}

const MenuItemRecord *VideoPokerRoomInterface::GetMenuItems() { return kGamesMenuEntry; }
const MenuDefinition *VideoPokerRoomInterface::GetMenuDefinitions() { return kMenus; }
const MenuItemRecord *VideoPokerRoomInterface::GetGameMenuItems() { return kGameMenuItems; }

// The answer for an unknown command is -1 and not 0, because 0 is a real variant (command
// 3208016). Callers must therefore test for a negative number.
int VideoPokerRoomInterface::GetVariantOfCommand(int command) {
  for (const auto &c : kVariantCommands)
    if (c[0] == command)
      return c[1];
  return -1;
}

int VideoPokerRoomInterface::GetDenominationOfCommand(int command) {
  for (const auto &c : kDenominationCommands)
    if (c[0] == command)
      return c[1];
  return -1;
}

// A credit value chosen in a machine's menu (games menu -> machine -> credit value), or
// the casino floor's pair; the machine's command is the menu id.
bool VideoPokerRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
  // Menu 3208017 with command 3208024 gives variant 2 and denomination 4. A command such as
  // 3208002, which holds a card, gives denomination -1 and is refused below.
  const int variant = GetVariantOfCommand(menuId);
  const int denomination = GetDenominationOfCommand(command);
  DemoShell *shell = GetDemoShell();
  if (variant < 0 || denomination < 0 || !shell)
    return false;
  // Both fields must be set before StartGame, since the machine asks its host for them and the
  // host reads them from the shell. A refused command returns earlier and leaves the previous
  // choice as it was.
  shell->machineVariant = variant;
  shell->machineDenomination = denomination;
  shell->StartGame(kGameId, -1);
  return true;
}
