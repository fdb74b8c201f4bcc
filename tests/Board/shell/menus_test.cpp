// The shell's menus as a room builds them, and where each menu command goes: the game's
// descriptor first, then the product, then the shell's own handling.
#include "shell/Player.h"
#include "platform/VWindow.h"
#include "shell/menutables.h"
#include "seatshell.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenubutton.h"
#include "voklib/vokmenuitem.h"
#include "win32/help.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using namespace shellmenu;

namespace {
// Both are game ids that also serve as room numbers and as indexes into kFakeGames: entering
// kChess goes to room 5, which CreateRoom builds as a game room.
const int kChess = 5, kDemo = 0;
// The order counts: the seat menus are expected to list the characters in exactly this sequence,
// and GetNumAICharacters must match its length.
const int kComputerCharacters[] = {13, 1, 3, 14, 15, 4, 7, 16, 9, 11};

// A game whose games-menu entry is {base, "GAME<id>"} (the demonstration's with a bar after
// it), which may take over commands and may have a legend.
class MenuGame : public FakeGame {
public:
  // Game 3 gets the entry {base, "GAME3", -1, 0} and then the end record. name_ is set first
  // because the record keeps only its c_str pointer; the string must neither change nor move
  // afterwards, which holding the games by unique_ptr ensures.
  explicit MenuGame(const FakeGameData &data) : FakeGame(data), gameId_(data.gameId), base_(data.base) {
    name_ = "GAME" + std::to_string(data.gameId);
    entries_.push_back({base_, data.gameId == kDemo ? "SID_DEMO_MODE" : name_.c_str(), -1, 0});
    if (data.gameId == kDemo)
      entries_.push_back({kSeparator, "SID_GENERIC_EMPTY", -1, 0});
    // Readers walk the records until they meet kEnd, so the array has to close with it.
    entries_.push_back({kEnd, "SID_GENERIC_EMPTY", -1, 0});
  }
  const MenuItemRecord *GetMenuItems() override { return entries_.data(); }
  // Until SetSubmenu is called both getters give the same array. Afterwards this one gives the
  // entry followed by the submenu's own records. The pointers lead into vectors, so SetSubmenu
  // belongs before the room is entered.
  const MenuItemRecord *GetGameMenuItems() override { return records_.empty() ? entries_.data() : records_.data(); }
  // Null stands for a game that defines no menus, which is the case unless SetSubmenu was given
  // commands.
  const MenuDefinition *GetMenuDefinitions() override { return menus_.empty() ? nullptr : menus_.data(); }
  // Notes the offer before answering, so refused commands are recorded too. True tells the caller
  // that the game has dealt with the command; with takesOver left at 0, any other number is
  // refused.
  bool HandleMenuCommand(int32_t command, int32_t menuId) override {
    offered.push_back(command);
    offeredMenus.push_back(menuId);
    return command == takesOver;
  }
  // The games-menu entry names a submenu; with commands, the game defines that menu.
  void SetSubmenu(int32_t submenu, const std::vector<int32_t> &commands) {
    // The entry is changed before it is copied, so that entries_ and records_ both name the
    // submenu.
    entries_.front().submenuId = submenu;
    records_ = {entries_.front()};
    // With no commands the entry names a submenu but menus_ stays empty, which gives a number that
    // no table defines.
    if (commands.empty()) {
      records_.push_back({kEnd, "SID_GENERIC_EMPTY", -1, 0});
      return;
    }
    MenuDefinition menu{submenu, {}};
    // Filling with kEnd first leaves the unused slots as terminators: three copied commands are
    // followed by kEnd in the fourth. The list must therefore be shorter than the array.
    std::fill(std::begin(menu.commands), std::end(menu.commands), kEnd);
    std::copy(commands.begin(), commands.end(), menu.commands);
    // A second definition whose id is kEnd closes the list of menus.
    menus_ = {menu, {kEnd, {kEnd}}};
    for (int32_t command : commands)
      records_.push_back({command, "SUBITEM", -1, 0});
    records_.push_back({kEnd, "SID_GENERIC_EMPTY", -1, 0});
  }
  // A list instead of null is what makes the help menu gain its kLegend item.
  const int32_t *GetLegendViews() override { return hasLegend ? kLegendViews : nullptr; }
  int32_t takesOver = 0;
  bool hasLegend = false;
  // The two grow together, so the same index in both gives a command and the menu it came from.
  std::vector<int32_t> offered, offeredMenus;

private:
  static constexpr int32_t kLegendViews[] = {3000500, 0};
  int gameId_;
  int32_t base_;
  std::string name_;
  std::vector<MenuItemRecord> entries_, records_;
  std::vector<MenuDefinition> menus_;
};

// A room that records what the shell's commands open.
class MenuRoom : public Room {
public:
  // gameRoom decides which of the two bars the room gets, through UsesGameMenuBar.
  MenuRoom(int number, bool gameRoom) : number(number), gameRoom(gameRoom) {}
  bool UsesGameMenuBar() override { return gameRoom; }
  bool IsGameOver() override { return gameOver; }
  bool ConfirmsOwnRestart() override { return ownsRestart; }
  bool HasNoSettingsPage() override { return noSettingsPage; }
  // Keeps the flag, not just the call: false leaves the question to the game, true means that
  // nothing remains to be asked.
  void NewGame(bool confirmed) override { newGames.push_back(confirmed); }
  // Counts the question even when the answer is no, so a test can tell a refused leave from one
  // that was never asked about.
  bool ConfirmLeave() override {
    ++leaveQuestions;
    return mayLeave;
  }
  void ChooseComputerCharacter(int32_t id) override { chosen.push_back(id); }
  // The five numbers are joined without spaces, so 0, 1, -1, -1, 0 reads "login 01-1-10".
  void OpenLoginDialog(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) override {
    Open("login " + std::to_string(a) + std::to_string(b) + std::to_string(c) + std::to_string(d) + std::to_string(e));
  }
  void OpenEnvironmentDialog() override { Open("environment"); }
  void OpenSettingsDialog(int32_t page) override { Open("settings " + std::to_string(page)); }
  bool OpenGettingStarted(bool force, int32_t) override {
    return Open(force ? "getting started forced" : "getting started");
  }
  bool OpenLegend() override { return Open("legend"); }
  void OpenStatistics() override { Open("statistics"); }
  bool HasAboutBox() const { return aboutBox_ != nullptr; }

  std::vector<std::string> opened;
  std::vector<bool> newGames;
  std::vector<int32_t> chosen;
  int number;
  bool gameRoom;
  // With these defaults kNew goes straight to NewGame(false) and leaving is allowed; tests change
  // only the flag they are about.
  bool gameOver = false, ownsRestart = true, noSettingsPage = false, mayLeave = true;
  int leaveQuestions = 0;

private:
  // Reports success every time, so the getting started and legend calls count as opened.
  bool Open(const std::string &what) {
    opened.push_back(what);
    return true;
  }
};

// A shell with 19 games and ten computer characters, whose rooms are MenuRooms and whose games are
// MenuGames. A game's id is its index in games_, so tests can reach the same objects that the
// shell asks, through Game and Enter.
class MenuShell : public Shell {
public:
  // The games are made before the seats and the main plane, so a lookup through GetRoomInterface
  // during the later steps would find them.
  MenuShell() : Shell(640, 480), application_(7) {
    for (const FakeGameData &data : kFakeGames)
      games_.push_back(std::make_unique<MenuGame>(data));
    CreateSeats();
    vokShell::Init(); // the main plane
  }
  // The room is ended before the seats are deleted, and both happen while games_ and application_
  // still exist, since members are destroyed only after this body has run.
  ~MenuShell() override {
    vokShell::StartRoom(-1);
    DeleteSeats();
  }
  // Ids outside the list, such as -1, give null. The test for a negative id must come before the
  // cast to size_t, which would turn it into a huge index.
  RoomInterface *GetRoomInterface(int gameId) override {
    return gameId >= 0 && gameId < static_cast<int>(games_.size()) ? games_[static_cast<size_t>(gameId)].get()
                                                                    : nullptr;
  }
  int GetNumberOfGames() override { return 19; }
  int GetNumberOfGameSettings() override { return 19; }
  int GetSizeOfProductSpecificSettings() override { return 1; }
  int GetNumAICharacters() override { return 10; }
  int GetAICharacterId(int index) override { return index >= 0 && index < 10 ? kComputerCharacters[index] : -1; }
  // With buttons 85 wide, the four on the bar start at 0, 85, 170 and 255, all at height 455.
  Position GetMenuBarPosition() override { return {0, 455}; }
  int GetMenuButtonWidth(int) override { return 85; }
  // An arbitrary but recognisable number: it comes back as the data of the help request for the
  // game rules.
  int GetHelpContext(int) override { return 42; }
  // Rooms 0 to 18 belong to the games and get the game bar; 1000, 1002 and the like get the main
  // one. Enter's cast relies on the type made here.
  vokRoom *CreateRoom(int roomNumber) override {
    return new MenuRoom(roomNumber, roomNumber >= 0 && roomNumber <= 18);
  }
  // Enters the room as the tick would; gives it.
  MenuRoom &Enter(int roomNumber) {
    // The request comes first and the change carries it out. Afterwards no next room is pending,
    // so a test can read GetNextRoom() of -1 as "no room was asked for".
    NewRoom(roomNumber);
    ChangeRoom(roomNumber);
    return *static_cast<MenuRoom *>(GetCurrentGameRoom());
  }
  MenuGame &Game(int gameId) { return *games_[static_cast<size_t>(gameId)]; }

private:
  // Declared before games_, and so destroyed after them.
  GeneratorApplication application_;
  std::vector<std::unique_ptr<MenuGame>> games_;
};

// Gives the ids in menu order, separators included. A menu that was never built gives an empty
// list, just as one without items would.
std::vector<int> ItemsOf(vokRoom &room, int menuId) {
  std::vector<int> ids;
  if (vokMenu *menu = room.FindMenu(menuId))
    for (int i = 0; i < menu->GetItemCount(); ++i)
      ids.push_back(menu->GetItemAt(i)->GetItemId());
  return ids;
}

// Both ends are included: 1 to 18 gives eighteen numbers and leaves out the demonstration, which
// is game 0.
std::vector<int> BaseNumbers(int from, int to) {
  std::vector<int> bases;
  for (int gameId = from; gameId <= to; ++gameId)
    bases.push_back(kFakeGames[gameId].base);
  return bases;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
} // namespace

TEST(ShellMenus, TheRecordTablesHoldEveryItemAndEndWhereTheyShould) {
  int count = 0;
  for (const MenuItemRecord *r = ShellMenuItems(); r->command != kEnd; ++r)
    ++count;
  // The loop stops at the end record without counting it, so the table has 81 items and 82
  // records.
  EXPECT_EQ(count + 1, 82);
  const MenuItemRecord *full = FindMenuItemRecord(ShellMenuItems(), kFullScreen);
  const MenuItemRecord *window = FindMenuItemRecord(ShellMenuItems(), kWindow);
  // Stops here if either is missing, as the lines below read through both pointers.
  ASSERT_TRUE(full && window);
  EXPECT_EQ(std::string(window->labelKey), "SID_SHELL_MENU_WINDOW");
  EXPECT_EQ(full->shortcutKey, 1);
  EXPECT_EQ(window->shortcutKey, 1);
  EXPECT_EQ(FindMenuItemRecord(ShellMenuItems(), kExit)->shortcutKey, 0);
  // Characters are labelled with their names: id 13 is command 100092.
  const MenuItemRecord *character = FindMenuItemRecord(ShellMenuItems(), 100092);
  ASSERT_NE(character, nullptr);
  EXPECT_EQ(std::string(character->labelKey), CharacterNameKey(13));
  EXPECT_EQ(FindMenuItemRecord(ShellMenuItems(), 999), nullptr);
}

TEST(ShellMenus, TheMainScreensBarAndMenus) {
  MenuShell shell;
  // Room 1000 is no game room, so it shows the main bar rather than the game one.
  MenuRoom &room = shell.Enter(1000);
  ASSERT_EQ(room.GetMenuBarSize(), 4);
  const int bar[] = {kFileMenu, kGamesMenu, kOptionsMenu, kHelpMenu};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(room.GetMenuBarButton(i)->GetMenuId(), bar[i]);
    EXPECT_EQ(room.GetMenuBarButton(i)->GetLeft(), 85 * i);
    EXPECT_EQ(room.GetMenuBarButton(i)->GetTop(), 455);
  }
  EXPECT_EQ(ItemsOf(room, kFileMenu), (std::vector<int>{kSignIn, kStatistics, kSeparator, kExit}));
  // The demonstration with its bar comes first in the games menu, the games after it.
  EXPECT_EQ(ItemsOf(room, kGamesMenu),
            Join({kInternetGames, kSeparator, kFaceTool, kSeparator, kFakeGames[kDemo].base, kSeparator},
                 BaseNumbers(1, 18)));
  EXPECT_EQ(ItemsOf(room, kOptionsMenu), (std::vector<int>{kEnvironment, kSeparator, kFullScreen}));
  EXPECT_EQ(ItemsOf(room, kHelpMenu), (std::vector<int>{kProductHelp, kSetupWizard, kSeparator, kCredits, kAbout}));
  // The demonstration's label comes from its own record and not from the "GAME0" its name would
  // give.
  vokMenuItem *demo = room.FindMenu(kGamesMenu)->GetItem(kFakeGames[kDemo].base);
  ASSERT_NE(demo, nullptr);
  EXPECT_EQ(std::string(demo->GetLabelText()), "SID_DEMO_MODE");
}

TEST(ShellMenus, AGameRoomsBarAndMenus) {
  MenuShell shell;
  MenuRoom &room = shell.Enter(kChess);
  const int bar[] = {kGameFileMenu, kGameGamesMenu, kGameOptionsMenu, kGameHelpMenu};
  ASSERT_EQ(room.GetMenuBarSize(), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(room.GetMenuBarButton(i)->GetMenuId(), bar[i]);
  EXPECT_EQ(ItemsOf(room, kGameFileMenu),
            (std::vector<int>{kNew, kSave, kRestore, kSeparator, kStatistics, kSeparator, kExit}));
  EXPECT_EQ(ItemsOf(room, kGameGamesMenu),
            Join({kMainScreen, kSeparator, kInternetGames, kSeparator, kFakeGames[kDemo].base, kSeparator},
                 BaseNumbers(1, 18)));
  EXPECT_EQ(ItemsOf(room, kGameOptionsMenu),
            (std::vector<int>{kEnvironment, kSeparator, kFullScreen, kSeparator, kGamePlayers, kGameSettings}));
  EXPECT_EQ(ItemsOf(room, kGameHelpMenu), (std::vector<int>{kGettingStarted, kSeparator, kGameRules, kProductHelp}));
  EXPECT_TRUE(room.IsMenuItemEnabled(kGameSettings));
}

TEST(ShellMenus, LegendAndSettingsFollowTheGame) {
  MenuShell shell;
  // Set before the room is entered, because entering builds the menus that depend on it.
  shell.Game(kChess).hasLegend = true;
  // A room built without a settings page; the legend joins after Getting started.
  shell.NewRoom(kChess);
  shell.ChangeRoom(kChess);
  MenuRoom &room = *static_cast<MenuRoom *>(shell.GetCurrentGameRoom());
  EXPECT_EQ(ItemsOf(room, kGameHelpMenu),
            (std::vector<int>{kGettingStarted, kLegend, kSeparator, kGameRules, kProductHelp}));
  room.noSettingsPage = true;
  // The bar was built while the flag was still false, so it is set up again to make the change
  // count. Only the settings item goes grey; the players item stays usable.
  room.SetUpMenuBar();
  EXPECT_FALSE(room.IsMenuItemEnabled(kGameSettings));
  EXPECT_TRUE(room.IsMenuItemEnabled(kGamePlayers));
}

TEST(ShellMenus, SeatMenusListTheComputerCharactersAndTheListedGames) {
  MenuShell shell;
  MenuRoom &room = shell.Enter(kChess);
  std::vector<int> characters;
  for (int id : kComputerCharacters)
    characters.push_back(CharacterCommand(id));
  struct Case {
    int menuId;
    std::vector<int> items;
  };
  // The six seat menus differ in three ways: whether clearing the seat is offered, whether a real
  // person is offered, and whether the characters follow. No separator is left hanging at the end
  // of the shorter ones.
  const Case cases[] = {
      {5000, Join({kClearSeat, kSeparator, kRealPerson, kSeparator}, characters)},
      {5001, Join({kClearSeat, kSeparator}, characters)},
      {5002, {kClearSeat, kSeparator, kRealPerson}},
      {5003, Join({kRealPerson, kSeparator}, characters)},
      {5004, {kRealPerson}},
      {5005, characters},
      {kListedGamesMenu, BaseNumbers(1, 18)}, // not the demonstration
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.menuId);
    // These menus hang from no bar button, so they have to be prepared before their items can be
    // looked at.
    ASSERT_NE(room.PrepareMenu(c.menuId, false, true), nullptr);
    EXPECT_EQ(ItemsOf(room, c.menuId), c.items);
  }
}

TEST(ShellMenus, AGamesEntryOpensTheSubmenuItNamesWhenTheTablesDefineIt) {
  MenuShell shell;
  const int defined = 4242, undefined = 777777;
  const int32_t base = kFakeGames[3].base;
  // Game 3 names a submenu and defines it, while game 4 only names one. Both are set before Enter,
  // which builds the games menu from these records.
  shell.Game(3).SetSubmenu(defined, {base + 1, kSeparator, base + 2});
  shell.Game(4).SetSubmenu(undefined, {});
  MenuRoom &room = shell.Enter(1000);
  vokMenu *games = room.FindMenu(kGamesMenu);
  ASSERT_NE(games, nullptr);
  vokMenuItem *withSubmenu = games->GetItem(base), *plain = games->GetItem(kFakeGames[4].base);
  ASSERT_TRUE(withSubmenu && plain);
  EXPECT_EQ(withSubmenu->GetSubmenuId(), defined);
  EXPECT_NE(withSubmenu->GetArrow(), nullptr);
  EXPECT_EQ(ItemsOf(room, defined), (std::vector<int>{base + 1, kSeparator, base + 2})) << "built with its menu";
  EXPECT_EQ(plain->GetSubmenuId(), -1) << "a number that is no menu leaves a plain command";
  EXPECT_EQ(plain->GetArrow(), nullptr);

  // Opened where its bar button stands: the games menu is button 1, at 85, 455.
  room.OpenMenu(kGamesMenu, 85, 455, 1, nullptr, false);
  withSubmenu->DoClick();
  EXPECT_TRUE(room.IsMenuOpen(defined));
  EXPECT_TRUE(shell.Game(3).offered.empty()) << "opening the submenu is no command";
  // Choosing in the submenu closes it together with the menu it came from, and only then is there
  // a command for the game to hear.
  room.FindMenu(defined)->GetItem(base + 2)->DoClick();
  EXPECT_FALSE(room.IsMenuOpen(defined));
  EXPECT_FALSE(room.IsMenuOpen(kGamesMenu));
  // Guards the back() calls below, which need at least one entry.
  ASSERT_FALSE(shell.Game(3).offered.empty());
  EXPECT_EQ(shell.Game(3).offered.back(), base + 2);
  EXPECT_EQ(shell.Game(3).offeredMenus.back(), defined) << "the submenu's id comes with its command";

  // The statistics dialog's drop list chooses the entry itself.
  vokMenu *listed = room.PrepareMenu(kListedGamesMenu, true, true);
  ASSERT_NE(listed, nullptr);
  ASSERT_NE(listed->GetItem(base), nullptr);
  EXPECT_EQ(listed->GetItem(base)->GetSubmenuId(), -1);
  EXPECT_EQ(listed->GetItem(base)->GetArrow(), nullptr);
}

TEST(ShellMenus, UnknownMenusAndCommandsAreRefused) {
  MenuShell shell;
  MenuRoom &room = shell.Enter(1000);
  vokMenuItemList list{};
  EXPECT_FALSE(room.GetMenuItems(424242, &list));
  vokMenuItemRecord record{};
  EXPECT_FALSE(room.GetMenuItemRecord(424242, &record));
  EXPECT_FALSE(room.GetMenuBarInfo(nullptr, nullptr, nullptr));
  // A game's own record is found before the shell's.
  ASSERT_TRUE(room.GetMenuItemRecord(kFakeGames[3].base, &record));
  EXPECT_EQ(std::string(record.textKey), "GAME3");
  ASSERT_TRUE(room.GetMenuItemRecord(kWindow, &record));
  EXPECT_EQ(record.shortcut, 1);
}

TEST(ShellMenus, TheGameHearsACommandFirstAndMayReplaceTheShells) {
  MenuShell shell;
  MenuRoom &room = shell.Enter(kChess);
  room.gameOver = false;
  // With the game in progress and not confirming for itself, the shell would have to handle the
  // restart question. Taking the command over must come before all that, so no new game is started
  // here.
  room.ownsRestart = false;
  shell.Game(kChess).takesOver = kNew;
  room.HandleMenuCommand(kNew, kGameFileMenu);
  EXPECT_TRUE(room.newGames.empty());
  // Games are asked in id order up to the one that takes it.
  EXPECT_EQ(shell.Game(0).offered, std::vector<int32_t>{kNew});
  // Chess is game 5, so the round stops there and game 6 is never asked.
  EXPECT_TRUE(shell.Game(6).offered.empty());
}

TEST(ShellMenus, NewAsksOnlyWhenTheShellMustConfirm) {
  struct Case {
    const char *name;
    bool gameOver, ownsRestart;
    int answer;
    bool asked;
    std::vector<bool> newGames;
  };
  // A finished game has nothing to lose, so it restarts as confirmed without a box. The question
  // appears only in a running game that leaves the asking to the shell, and a No then starts
  // nothing.
  const Case cases[] = {
      {"the game confirms itself", false, true, IDYES, false, {false}},
      {"the game is over", true, false, IDYES, false, {true}},
      {"in progress, yes", false, false, IDYES, true, {true}},
      {"in progress, no", false, false, IDNO, true, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MenuShell shell;
    MenuRoom &room = shell.Enter(kChess);
    room.gameOver = c.gameOver;
    room.ownsRestart = c.ownsRestart;
    // Scripting must come before the command that shows the box. It also starts the record of
    // shown boxes afresh, so the count below belongs to this case alone.
    compat::ScriptMessageBoxAnswers({c.answer});
    room.HandleMenuCommand(kNew, kGameFileMenu);
    EXPECT_EQ(room.newGames, c.newGames);
    auto boxes = compat::ShownMessageBoxes();
    ASSERT_EQ(boxes.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(boxes[0].text, "SID_GENERIC_CONFIRMRESTART");
      EXPECT_EQ(boxes[0].caption, "SID_SHELL_GAMEINPROGRESS");
    }
  }
}

TEST(ShellMenus, MainScreenFromAGameAsksToLeave) {
  MenuShell shell;
  MenuRoom &game = shell.Enter(kChess);
  // A refused leave still counts as one question but must leave the next room at -1.
  game.mayLeave = false;
  game.HandleMenuCommand(kMainScreen, kGameGamesMenu);
  EXPECT_EQ(game.leaveQuestions, 1);
  EXPECT_EQ(shell.GetNextRoom(), -1);
  game.mayLeave = true;
  game.HandleMenuCommand(kMainScreen, kGameGamesMenu);
  EXPECT_EQ(shell.GetNextRoom(), 1000);
  // Room 1002 is no game room, so going to the main screen from there asks nothing.
  MenuRoom &credits = shell.Enter(1002);
  credits.HandleMenuCommand(kMainScreen, kGamesMenu);
  EXPECT_EQ(credits.leaveQuestions, 0);
  EXPECT_EQ(shell.GetNextRoom(), 1000);
}

TEST(ShellMenus, CommandsReachTheirDialogsRoomsAndHelp) {
  struct Case {
    int command;
    std::vector<std::string> opened;
    int nextRoom;
  };
  // A next room of -1 means the command stays in the room. The login strings are the five
  // arguments run together, so kRealPerson differs from kSignIn in the second and the last.
  const Case cases[] = {
      {kStatistics, {"statistics"}, -1},
      {kSignIn, {"login 01-1-10"}, -1},
      {kRealPerson, {"login 00-1-11"}, -1},
      {kEnvironment, {"environment"}, -1},
      {kGamePlayers, {"settings 4"}, -1},
      {kGameSettings, {"settings 3"}, -1},
      {kGettingStarted, {"getting started forced"}, -1},
      {kLegend, {"legend"}, -1},
      {kCredits, {}, 1002},
      {kSyncViewer, {}, 1003},
      {100043, {}, -1}, // a game's own command: nothing in the shell
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.command);
    // A new shell for each command keeps what one case opened or requested out of the next.
    MenuShell shell;
    MenuRoom &room = shell.Enter(kChess);
    room.HandleMenuCommand(c.command, -1);
    EXPECT_EQ(room.opened, c.opened);
    EXPECT_EQ(shell.GetNextRoom(), c.nextRoom);
  }
  MenuShell shell;
  MenuRoom &room = shell.Enter(kChess);
  // Taking the requests also empties the list, so whatever was asked for earlier is dropped before
  // the two commands are counted.
  compat::TakeHelpRequests();
  room.HandleMenuCommand(kProductHelp, -1);
  room.HandleMenuCommand(kGameRules, -1);
  auto help = compat::TakeHelpRequests();
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0].data, 1u);
  // This is the number GetHelpContext gave, which shows that the rules help goes by the game's
  // context.
  EXPECT_EQ(help[1].data, 42u);
  room.HandleMenuCommand(kAbout, -1);
  EXPECT_TRUE(room.HasAboutBox());
  room.CloseAbout();
  EXPECT_FALSE(room.HasAboutBox());
}

TEST(ShellMenus, CharacterItemsChooseThatCharacter) {
  MenuShell shell;
  MenuRoom &room = shell.Enter(kChess);
  room.HandleMenuCommand(CharacterCommand(16), 5000);
  // Character 0 is not among kComputerCharacters, yet it is passed on: the handler works the id
  // out from the command and must not take 0 for "none".
  room.HandleMenuCommand(CharacterCommand(0), 5000);
  EXPECT_EQ(room.chosen, (std::vector<int32_t>{16, 0}));
}

namespace {
// A window that can always go to full screen, so both directions of the switch show.
class SwitchingWindow : public VWindow {
public:
  void EraseRect(const RECT &) override {}
  void BlitRect(const RECT &) override {}
  // Assigns and returns the new state in one step.
  bool EnterFullScreen() override { return full = true; }
  // The assignment yields false, and the negation turns that into true for success.
  bool LeaveFullScreen(bool) override { return !(full = false); }
  bool ToggleFullScreen() override { return full = !full; }
  bool IsFullScreen() const override { return full; }
  bool full = false;
};
} // namespace

TEST(ShellMenus, FullScreenItemFollowsTheWindow) {
  MenuShell shell;
  MenuRoom &room = shell.Enter(kChess);
  room.PrepareMenu(kGameOptionsMenu, false, true);
  // Without a window nothing switches and the item stays.
  room.HandleMenuCommand(kToggleFullScreen, -1);
  EXPECT_NE(room.FindMenuItem(kFullScreen), nullptr);
  SwitchingWindow window;
  // The application is given the address of a local object, so it must be cleared again before
  // that object goes out of scope.
  gApplication->SetWindow(&window);
  room.HandleMenuCommand(kFullScreen, kGameOptionsMenu);
  EXPECT_TRUE(window.full);
  // The switch replaces kFullScreen by kWindow in the same place of the menu, label included, and
  // leaves the other items alone.
  ASSERT_NE(room.FindMenuItem(kWindow), nullptr);
  EXPECT_EQ(std::string(room.FindMenuItem(kWindow)->GetLabelText()), "SID_SHELL_MENU_WINDOW");
  EXPECT_EQ(ItemsOf(room, kGameOptionsMenu),
            (std::vector<int>{kEnvironment, kSeparator, kWindow, kSeparator, kGamePlayers, kGameSettings}));
  room.HandleMenuCommand(kToggleFullScreen, -1); // Alt+Enter
  EXPECT_FALSE(window.full);
  EXPECT_NE(room.FindMenuItem(kFullScreen), nullptr);
  // Takes the window back out before it is destroyed; it goes before the shell does, having been
  // declared later.
  gApplication->SetWindow(nullptr);
}

TEST(ShellMenus, ExitAsksAndGoesToTheExitScreen) {
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    MenuShell shell;
    MenuRoom &room = shell.Enter(1000);
    compat::ScriptMessageBoxAnswers({answer});
    room.HandleMenuCommand(kExit, kFileMenu);
    ASSERT_EQ(compat::ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(compat::ShownMessageBoxes()[0].text, "SID_SHELL_CONFIRMQUIT_FORMAT");
    // No leaves the program where it is, with nothing pending. Yes does not quit at once but asks
    // for room 1100, the exit screen.
    EXPECT_EQ(shell.GetNextRoom(), answer == IDYES ? 1100 : -1);
  }
}
