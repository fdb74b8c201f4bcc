/*
 * Builds the shell's menu data as tables ended by -1 and hands out pointers to them. Item records
 * tie a command number to a string key, definitions list the commands of each menu, and a bar
 * pairs menu ids with a button view and its width. Items and definitions are made once, on the
 * first call, and then stay unchanged. The two bars also live in static storage, but are filled
 * again when gShell changes. Callers read through the pointers and must not free them.
 */
#include "shell/menutables.h"
#include "shell/Shell.h"
#include "shell/charactertables.h"
#include "voklib/vokroom.h"

#include <algorithm>
#include <iterator>
#include <vector>

using namespace shellmenu;

// The list must be shorter than the command array: the copy does not check its length, and a
// reader needs at least one -1 after the last command. For example {kClearSeat, S} gives 100063,
// -2 and then 98 entries of -1.
MenuDefinition MakeMenu(int32_t menuId, std::initializer_list<int32_t> commands) {
  MenuDefinition menu{menuId, {}};
  // The braces above leave the array zeroed, and 0 is not the end mark, so -1 goes in everywhere
  // before the commands overwrite the front.
  std::fill(std::begin(menu.commands), std::end(menu.commands), kEnd);
  std::copy(commands.begin(), commands.end(), menu.commands);
  return menu;
}

namespace {
const char *const kEmptyKey = "SID_GENERIC_EMPTY";
// Goes into the last field of the full-screen and window records; the other records carry 0 there.
const int32_t kAltEnter = 1;

// The fixed records; the characters' items and the end record follow them.
const MenuItemRecord kFixedItems[] = {
    {kSeparator, kEmptyKey, -1, 0},
    {kExit, "SID_SHELL_MENU_EXIT", -1, 0},
    {kSignIn, "SID_SHELL_MENU_SIGNIN", -1, 0},
    {kStatistics, "SID_SHELL_MENU_STATISTICS", -1, 0},
    {kNew, "SID_SHELL_MENU_NEW", -1, 0},
    {kSave, "SID_SHELL_MENU_SAVE", -1, 0},
    {kRestore, "SID_SHELL_MENU_RESTORE", -1, 0},
    {100009, "SID_SHELL_MENU_PRINT", -1, 0},
    {kSyncViewer, "SID_SHELL_MENU_SYNCVIEWER", -1, 0},
    {kInternetGames, "SID_SHELL_MENU_INTERNETGAMES", -1, 0},
    {kMainScreen, "SID_SHELL_MENU_MAINSCREEN", -1, 0},
    {kFaceTool, "SID_SHELL_MENU_KELVO", -1, 0},
    {kEnvironment, "SID_SHELL_MENU_ENVIRONMENT", -1, 0},
    {kFullScreen, "SID_SHELL_MENU_FULLSCREEN", -1, kAltEnter},
    {kWindow, "SID_SHELL_MENU_WINDOW", -1, kAltEnter},
    {kGamePlayers, "SID_SHELL_MENU_GAMEPLAYERS", -1, 0},
    {kGameSettings, "SID_SHELL_MENU_GAMESETTINGS", -1, 0},
    {kBackgrounds, "SID_SHELL_MENU_BACKGROUNDS", -1, 0},
    {kCards, "SID_SHELL_MENU_CARDS", -1, 0},
    {100043, "SID_SHELL_MENU_PAUSETIMER", -1, 0},
    {100044, "SID_SHELL_MENU_RESUMETIMER", -1, 0},
    {100045, "SID_SHELL_MENU_PAUSE", -1, 0},
    {100046, "SID_SHELL_MENU_RESUME", -1, 0},
    {100047, "SID_SHELL_MENU_UNDO", -1, 0},
    {100048, "SID_SHELL_MENU_PASS", -1, 0},
    {100049, "SID_SHELL_MENU_CURRENTSTANDINGS", -1, 0},
    {100050, "SID_GENERIC_REVIEWLASTTRICK", -1, 0},
    {100051, "SID_SHELL_MENU_SOLVE", -1, 0},
    {100052, "SID_GENERIC_ENDREPLAY", -1, 0},
    {kGameRules, "SID_SHELL_MENU_GAMERULESANDHELP", -1, 0},
    {kProductHelp, "SID_SHELL_MENU_PRODUCTHELP", -1, 0},
    {kGettingStarted, "SID_SHELL_MENU_GETTINGSTARTED", -1, 0},
    {kLegend, "SID_SHELL_MENU_LEGEND", -1, 0},
    {kSetupWizard, "SID_SHELL_MENU_SETUPWIZARD", -1, 0},
    {kAbout, "SID_SHELL_MENU_PRODUCTABOUT", -1, 0},
    {kCredits, "SID_SHELL_MENU_CREDITS", -1, 0},
    {kMorvaGames, "SID_SHELL_MENU_MORVAGAMES", -1, 0},
    {100098, "SID_SHELL_COLOR_CYAN", -1, 0},
    {100099, "SID_SHELL_COLOR_GREEN", -1, 0},
    {100100, "SID_SHELL_COLOR_PURPLE", -1, 0},
    {100101, "SID_SHELL_COLOR_RED", -1, 0},
    {100102, "SID_SHELL_COLOR_YELLOW", -1, 0},
    {100103, "SID_SHELL_COLOR_BLUE", -1, 0},
    {100104, "SID_SHELL_COLOR_BROWN", -1, 0},
    {100105, "SID_SHELL_COLOR_WHITE", -1, 0},
    {100106, "SID_SHELL_COLOR_BLACK", -1, 0},
    {kClearSeat, "SID_SHELL_CLEAR", -1, 0},
    {kRealPerson, "SID_SHELL_MENU_REALPERSON", -1, 0},
};

// The entry with menu id -1 ends the list, so a new menu has to go before it. A menu without
// commands, such as 5005, still has an entry of its own.
std::vector<MenuDefinition> MakeDefinitions() {
  const int32_t S = kSeparator;
  return {MakeMenu(kFileMenu, {kSignIn, kStatistics, S, kExit}),
          MakeMenu(kGameFileMenu, {kNew, kSave, kRestore, S, kStatistics, S, kExit}),
          MakeMenu(kGamesMenu, {kInternetGames, S, kFaceTool, S}),
          MakeMenu(kGameGamesMenu, {kMainScreen, S, kInternetGames, S}),
          MakeMenu(kOptionsMenu, {kEnvironment, S, kFullScreen}),
          MakeMenu(kGameOptionsMenu, {kEnvironment, S, kFullScreen, S, kGamePlayers, kGameSettings}),
          MakeMenu(kHelpMenu, {kProductHelp, kSetupWizard, S, kCredits, kAbout}),
          MakeMenu(kGameHelpMenu, {kGettingStarted, S, kGameRules, kProductHelp}),
          MakeMenu(kListedGamesMenu, {}),
          MakeMenu(5000, {kClearSeat, S, kRealPerson, S}),
          MakeMenu(5001, {kClearSeat, S}),
          MakeMenu(5002, {kClearSeat, S, kRealPerson}),
          MakeMenu(5003, {kRealPerson, S}),
          MakeMenu(5004, {kRealPerson}),
          MakeMenu(5005, {}),
          MakeMenu(kEnd, {})};
}

std::vector<MenuItemRecord> MakeItems() {
  std::vector<MenuItemRecord> items(std::begin(kFixedItems), std::end(kFixedItems));
  // The 48 fixed records, 33 characters for the commands 100065 to 100097 and the end record add
  // up to 82. Command and name key come from the same id, which keeps them in step.
  for (int id = 0; id < kCharacterCount; ++id)
    items.push_back({CharacterCommand(id), CharacterNameKey(id), -1, 0});
  // Has to stay last, because FindMenuItemRecord walks on until it meets this command.
  items.push_back({kEnd, kEmptyKey, -1, 0});
  return items;
}

struct Bar {
  int32_t menuId, view;
};
// Both bars use the same four views and differ only in the menu ids behind them.
const Bar kGameRoomBar[] = {{kGameFileMenu, 3300000}, {kGameGamesMenu, 3300001}, {kGameOptionsMenu, 3300002},
                            {kGameHelpMenu, 3300004}};
const Bar kScreenBar[] = {{kFileMenu, 3300000}, {kGamesMenu, 3300001}, {kOptionsMenu, 3300002},
                          {kHelpMenu, 3300004}};

struct BuiltBar {
  const vokShell *madeFor = nullptr; // a test may run several shells one after another
  vokMenuBarRecord records[std::size(kGameRoomBar) + 1];
};

// The array reference accepts exactly four entries, so a bar of another length fails to compile
// instead of running past the records.
void Build(BuiltBar &bar, const Bar (&entries)[4]) {
  Shell *shell = GetProductShell();
  for (size_t i = 0; i < std::size(entries); ++i)
    bar.records[i] = {entries[i].menuId, entries[i].view, shell ? shell->GetMenuButtonWidth(entries[i].view) : 0};
  bar.records[std::size(entries)] = {kEnd, 0, 0};
  // Notes which shell the widths were read under; ShellMenuBar compares it to decide whether they
  // still hold.
  bar.madeFor = gShell;
}
} // namespace

const MenuItemRecord *ShellMenuItems() {
  static const std::vector<MenuItemRecord> items = MakeItems();
  return items.data();
}

const MenuDefinition *ShellMenuDefinitions() {
  static const std::vector<MenuDefinition> definitions = MakeDefinitions();
  return definitions.data();
}

const vokMenuBarRecord *ShellMenuBar(bool gameRooms) {
  static BuiltBar bars[2];
  BuiltBar &bar = bars[gameRooms ? 1 : 0];
  // A null gShell has to force a build: madeFor starts out null as well, so the comparison alone
  // would take unfilled records for finished ones.
  if (bar.madeFor != gShell || !gShell)
    Build(bar, gameRooms ? kGameRoomBar : kScreenBar);
  return bar.records;
}

// Asking for -1 gives null, since the loop ends before the end record is compared, while -2 finds
// the separator. A null list counts as empty.
const MenuItemRecord *FindMenuItemRecord(const MenuItemRecord *records, int32_t command) {
  for (const MenuItemRecord *r = records; r && r->command != kEnd; ++r)
    if (r->command == command)
      return r;
  return nullptr;
}
