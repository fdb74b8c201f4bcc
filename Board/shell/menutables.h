// The shell's menus as tables: the item records, the menu definitions and the two menu
// bars (game rooms, and the main screen with the other shell screens).
#pragma once
#include "shell/shelltypes.h"

#include <initializer_list>

struct vokMenuBarRecord;

// The shell's menus and the commands that Room handles itself.
namespace shellmenu {
enum Menu : int32_t {
  kFileMenu = 100000, kGameFileMenu = 100001, kGamesMenu = 100029, kGameGamesMenu = 100030,
  kOptionsMenu = 100034, kGameOptionsMenu = 100035, kGameHelpMenu = 100054, kHelpMenu = 100055,
  kListedGamesMenu = 5006,
};
enum Command : int32_t {
  kSeparator = -2, kEnd = -1,
  kExit = 100002, kStatistics = 100004, kSignIn = 100005, kSave = 100006, kRestore = 100007, kNew = 100008,
  kSyncViewer = 100010, kInternetGames = 100031, kFaceTool = 100032, kMainScreen = 100033,
  kEnvironment = 100036, kGamePlayers = 100037, kGameSettings = 100038, kFullScreen = 100039, kWindow = 100040,
  kBackgrounds = 100041, kCards = 100042, kProductHelp = 100053, kGameRules = 100056, kGettingStarted = 100057,
  kLegend = 100058, kSetupWizard = 100059, kCredits = 100060, kAbout = 100061, kMorvaGames = 100062,
  kClearSeat = 100063, kRealPerson = 100064, kFirstCharacter = 100065, kLastCharacter = 100097,
  kDictionary = 100107, kToggleFullScreen = -100,
};
} // namespace shellmenu

// A menu definition from its commands; the rest of the 100 entries are -1.
MenuDefinition MakeMenu(int32_t menuId, std::initializer_list<int32_t> commands);

// The 82 item records, ended by command -1.
const MenuItemRecord *ShellMenuItems();
// The shell's menu definitions, ended by menu id -1.
const MenuDefinition *ShellMenuDefinitions();
// The bar of the game rooms or of the other rooms, ended by menu id -1; made on first use
// with the shell's position and button widths.
const vokMenuBarRecord *ShellMenuBar(bool gameRooms);
// The first record of that command in a list ended by -1; null when none.
const MenuItemRecord *FindMenuItemRecord(const MenuItemRecord *records, int32_t command);
