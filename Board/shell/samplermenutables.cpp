/*
 * Supplies the sampler's menu item records, menu definitions and menu bars, and translates between
 * its ids and those of shellmenu. The constant tables in the unnamed namespace are the source.
 * Items and definitions are expanded from them once, on the first request, and kept in
 * function-local statics, so the returned pointers stay valid. The two bars are kept as well but
 * refilled in place when gShell changes, because button widths come from the shell. Lists handed
 * out carry no length; a reader walks them up to a record whose id is kEnd.
 */
#include "shell/samplermenutables.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "shell/shellform.h"
#include "voklib/vokroom.h"

#include <iterator>
#include <vector>

using namespace samplermenu;

namespace {
// kAltEnter goes into the last field of an item record; 0 there stands for an item without it.
const int32_t kSeparator = shellmenu::kSeparator, kEnd = shellmenu::kEnd, kAltEnter = 1;

struct Item {
  int32_t command;
  const char *text; // a number of the sampler's text file
};
// Text 0 is the casino floor's name, so separators and the end take the empty text.
const char *const kEmptyText = "SID_GENERIC_EMPTY";
// These 74 entries plus the end record that MakeItems appends make up the 75 of the header, so a
// new row changes that count. The table is not sorted by command.
const Item kItems[] = {
    {kSeparator, kEmptyText},  {100002, "600002"}, {100005, "600004"},  {100004, "600005"},  {100008, "600006"},
    {100006, "600007"}, {100007, "600008"}, {100009, "600009"},  {100010, "600010"},  {100013, "600012"},
    {100015, "600013"}, {100014, "600015"}, {100018, "600023"},  {100021, "600024"},  {100022, "600025"},
    {100019, "600029"}, {100020, "600030"}, {100023, "600027"},  {100024, "600028"},  {100025, "600034"},
    {100026, "600035"}, {100027, "600036"}, {100028, "600037"},  {100029, "600038"},  {100030, "600039"},
    {100031, "600040"}, {100032, "111"},    {100033, "600041"},  {100034, "113"},     {100038, "600022"},
    {100035, "600016"}, {100039, "600017"}, {100040, "600018"},  {100042, "600019"},  {100041, "600020"},
    {100043, "600021"}, {100071, "600052"}, {100072, "600046"},  {100073, "600053"},  {100074, "600047"},
    {100075, "600048"}, {100076, "600045"}, {100077, "600049"},  {100078, "600050"},  {100079, "600051"},
    {100044, "500178"}, {100045, "600001"}, {100046, "2200022"}, {100047, "2200025"}, {100052, "2200013"},
    {100048, "2200028"}, {100049, "2200004"}, {100050, "2200031"}, {100051, "2200034"}, {100053, "2200037"},
    {100058, "2200016"}, {100054, "2200040"}, {100055, "2200007"}, {100056, "2200019"}, {100057, "2200010"},
    {100059, "2200043"}, {100060, "2200046"}, {100061, "2200048"}, {100062, "2200051"}, {100063, "2200054"},
    {100064, "2200056"}, {100065, "2200059"}, {100066, "2200062"}, {100067, "2200001"}, {100068, "2200002"},
    {100069, "2200003"}, {100070, "2200065"},
    // The colours of Backgammon's seat lists, which name the collection's colour items.
    {100104, "600054"}, {100105, "600055"},
};

// The records copy only the text pointers, which point at string literals and so outlive the
// vector.
std::vector<MenuItemRecord> MakeItems() {
  std::vector<MenuItemRecord> items;
  // Only the full-screen and window commands get kAltEnter: 100021 becomes {100021, "600024", -1,
  // 1}, while 100002 ends in 0.
  for (const Item &item : kItems)
    items.push_back({item.command, item.text, -1, item.command == kFullScreen || item.command == kWindow ? kAltEnter : 0});
  items.push_back({kEnd, kEmptyText, -1, 0});
  return items;
}

// Menus 5003 to 5005 are the ones SettingsDialog::GetSeatMenuId chooses from: the real-person item
// with a separator, that item alone, and no items. The kEnd definition has to stay last, since it
// closes the list.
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

// One button of a bar before its width is known; Build adds the width.
struct Bar {
  int32_t menuId, view;
};
// Build accepts arrays of exactly four entries, so a fifth button means changing its parameter as
// well as both bars.
const Bar kGameRoomBar[] = {{kGameFileMenu, 3300000}, {kGameGamesMenu, 3300001}, {kGameOptionsMenu, 3300002},
                            {kGameHelpMenu, 3300004}};
// The button views are the same as in the game rooms; only the menus behind them differ.
const Bar kScreenBar[] = {{kFileMenu, 3300000}, {kGamesMenu, 3300001}, {kOptionsMenu, 3300002},
                          {kHelpMenu, 3300004}};

// A finished bar with room for the end record. The size is taken from kGameRoomBar, so kScreenBar
// must not grow longer than it. madeFor is only compared with gShell, never followed.
struct BuiltBar {
  const vokShell *madeFor = nullptr;
  vokMenuBarRecord records[std::size(kGameRoomBar) + 1];
};

// Every button takes the width the shell gives for the first.
void Build(BuiltBar &bar, const Bar (&entries)[4]) {
  Shell *shell = GetProductShell();
  // Without a product shell the buttons get width 0.
  const int width = shell ? shell->GetMenuButtonWidth(entries[0].view) : 0;
  for (size_t i = 0; i < std::size(entries); ++i)
    bar.records[i] = {entries[i].menuId, entries[i].view, width};
  bar.records[std::size(entries)] = {kEnd, 0, 0};
  // Remembering the shell lets SamplerMenuBar keep this bar until gShell changes.
  bar.madeFor = gShell;
}

// A pair of equivalent ids. ShellCommandOfSampler searches by the sampler side, SamplerMenuOfShell
// by the shell side.
struct Translation {
  int32_t sampler, shell;
};
// kToggleFullScreen is listed with itself because it has one number in both sets; without the row
// it would translate to 0.
const Translation kTranslations[] = {
    {kExit, shellmenu::kExit},
    {kStatistics, shellmenu::kStatistics},
    {kSignIn, shellmenu::kSignIn},
    {kSave, shellmenu::kSave},
    {kRestore, shellmenu::kRestore},
    {kInternetGames, shellmenu::kInternetGames},
    {kMainScreen, shellmenu::kMainScreen},
    {kEnvironment, shellmenu::kEnvironment},
    {kGamePlayers, shellmenu::kGamePlayers},
    {kGameSettings, shellmenu::kGameSettings},
    {kFullScreen, shellmenu::kFullScreen},
    {kWindow, shellmenu::kWindow},
    {shellmenu::kToggleFullScreen, shellmenu::kToggleFullScreen},
    {kBackgrounds, shellmenu::kBackgrounds},
    {kCards, shellmenu::kCards},
    {kProductHelp, shellmenu::kProductHelp},
    {kGameRules, shellmenu::kGameRules},
    {kGettingStarted, shellmenu::kGettingStarted},
    {kSetupWizard, shellmenu::kSetupWizard},
    {kCredits, shellmenu::kCredits},
    {kAbout, shellmenu::kAbout},
    {kClearSeat, shellmenu::kClearSeat},
    {kRealPerson, shellmenu::kRealPerson},
};
} // namespace

const MenuItemRecord *SamplerMenuItems() {
  static const std::vector<MenuItemRecord> items = MakeItems();
  return items.data();
}

const MenuDefinition *SamplerMenuDefinitions() {
  static const std::vector<MenuDefinition> definitions = MakeDefinitions();
  return definitions.data();
}

// Each kind of room has its own static bar, so asking for one leaves the other's records alone.
const vokMenuBarRecord *SamplerMenuBar(bool gameRooms) {
  static BuiltBar bars[2];
  BuiltBar &bar = bars[gameRooms ? 1 : 0];
  // The null test is needed because madeFor also starts as null: without it a first call before
  // gShell is set would return records that were never filled and have no end mark.
  if (bar.madeFor != gShell || !gShell)
    Build(bar, gameRooms ? kGameRoomBar : kScreenBar);
  return bar.records;
}

int32_t SamplerMenuOfShell(int32_t menuId) {
  static const Translation kMenus[] = {
      {kFileMenu, shellmenu::kFileMenu},       {kGameFileMenu, shellmenu::kGameFileMenu},
      {kGamesMenu, shellmenu::kGamesMenu},     {kGameGamesMenu, shellmenu::kGameGamesMenu},
      {kOptionsMenu, shellmenu::kOptionsMenu}, {kGameOptionsMenu, shellmenu::kGameOptionsMenu},
      {kHelpMenu, shellmenu::kHelpMenu},       {kGameHelpMenu, shellmenu::kGameHelpMenu}};
  for (const Translation &t : kMenus)
    if (t.shell == menuId)
      return t.sampler;
  return menuId;
}

// Only the pair of the current form is compared, so the other form's games menu ids do not count.
bool IsGamesMenuOfForm(int32_t menuId) {
  if (CurrentShellForm() == ShellForm::kSampler)
    return menuId == kGamesMenu || menuId == kGameGamesMenu;
  return menuId == shellmenu::kGamesMenu || menuId == shellmenu::kGameGamesMenu;
}

int32_t RealPersonCommandOfForm() {
  // The casts give both arms the return type, whatever types the two constants are declared with.
  return CurrentShellForm() == ShellForm::kSampler ? int32_t{kRealPerson} : int32_t{shellmenu::kRealPerson};
}

// For example 100002 gives shellmenu::kExit, while 100008 (kNew) has no row and gives 0, so
// callers must test for 0 before running the result.
int32_t ShellCommandOfSampler(int32_t command) {
  for (const Translation &t : kTranslations)
    if (t.sampler == command)
      return t.shell;
  return 0;
}
