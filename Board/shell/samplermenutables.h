// The sampler's own menu tables: its bars, menus and item records (labels are numbers of
// its text file), and the shell command each of its commands stands for.
#pragma once
#include "shell/shelltypes.h"

struct vokMenuBarRecord;

namespace samplermenu {
enum Menu : int32_t {
  kFileMenu = 100000, kGameFileMenu = 100001, kGamesMenu = 100011, kGameGamesMenu = 100012,
  kOptionsMenu = 100016, kGameOptionsMenu = 100017, kGameHelpMenu = 100036, kHelpMenu = 100037,
  kListedGamesMenu = 5006,
};
enum Command : int32_t {
  kExit = 100002, kStatistics = 100004, kSignIn = 100005, kSave = 100006, kRestore = 100007, kNew = 100008,
  kSyncViewer = 100010, kInternetGames = 100013, kFaceTool = 100014, kMainScreen = 100015,
  kEnvironment = 100018, kGamePlayers = 100019, kGameSettings = 100020, kFullScreen = 100021, kWindow = 100022,
  kBackgrounds = 100023, kCards = 100024, kProductHelp = 100035, kGameRules = 100038, kGettingStarted = 100039,
  kSetupWizard = 100040, kCredits = 100041, kAbout = 100042, kWebLink = 100043, kClearSeat = 100044,
  kRealPerson = 100045, kFirstCharacter = 100046, kLastCharacter = 100070,
};
} // namespace samplermenu

// The 75 item records, ended by command -1.
const MenuItemRecord *SamplerMenuItems();
// The sampler's menu definitions, ended by menu id -1.
const MenuDefinition *SamplerMenuDefinitions();
// The bar of the game rooms or of the other rooms, ended by menu id -1.
const vokMenuBarRecord *SamplerMenuBar(bool gameRooms);
// The shell command (shellmenu) that a sampler command runs; 0 for the games' own and for
// the commands the room answers in the sampler's own way (new game, line viewer, face
// tool, web link).
int32_t ShellCommandOfSampler(int32_t command);

// The sampler's menu at the place of one of the collection's shell menus; any other id
// as it is.
int32_t SamplerMenuOfShell(int32_t menuId);

// The games menus (of a game room and of the other rooms) of the program's form.
bool IsGamesMenuOfForm(int32_t menuId);
// The real-person item of the seat menus in the program's form.
int32_t RealPersonCommandOfForm();
