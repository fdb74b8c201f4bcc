// The menus of a running Gamehall, used with the mouse through the window: the games menu
// of the main screen leads to a game; both help menus carry the dictionary.
#include "shell/LoginDialog.h"
#include "shell/roomdialogs.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/LoginDialog.h"
#include "shell/Room.h"
#include "gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokroom.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// Walks from the main screen into a game by clicking bar buttons and menu items at window
// coordinates, then checks which menus are open, what their items say and which room is current. A
// click is only queued, so frames must run before its effect is read. The current room changes
// when a game starts, so menus are looked up again through it after that.
const int kMainScreen = 1000, kBackgammon = 1;

void Click(int x, int y) { InjectClick(nullptr, x, y); }

// Works on closed menus too. Items with an empty label are kept, so an index in the result is the
// item's position in the menu. Without a room or such a menu the list is empty and a comparison
// fails instead of crashing.
std::vector<std::string> LabelsOf(int menuId) {
  std::vector<std::string> labels;
  if (vokMenu *menu = gCurrentRoom ? gCurrentRoom->FindMenu(menuId) : nullptr)
    for (int i = 0; i < menu->GetItemCount(); ++i)
      labels.push_back(menu->GetItemAt(i)->GetLabelText());
  return labels;
}

// Redraws first, so that the saved frame buffer shows the present state; without a window no
// picture is written.
void SavePicture(const char *name) {
  if (VWindow *window = gApplication->GetWindow()) {
    window->RedrawAll();
    SaveFrameBufferPng(*window->GetFrameBuffer(), TestPicturePath(name));
  }
}
} // namespace

TEST(GamehallMenus, TheGamesMenuLeadsToAGameWhoseHelpMenuHasTheDictionary) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen);
  program.SignInMainPlayer("Ann");
  // A sign-in dialog still open from the entry is closed before the first click, which is meant
  // for the bar.
  if (gLoginDialog)
    gCurrentShellRoom->CloseLoginDialog();
  program.RunFrames(1);
  EXPECT_EQ(LabelsOf(100055), (std::vector<std::string>{"Help Topics", "Setup Wizard...", "", "Dictionary", "",
                                                          "Credits", "About..."}));
  // Bar buttons are taken as 85 pixels wide from the left edge, so the second is hit at x = 125, y
  // = 465.
  Click(85 + 40, 455 + 10); // the second bar button: Games
  program.RunFrames(2);
  ASSERT_TRUE(gCurrentRoom->IsMenuOpen(100029));
  std::vector<std::string> labels = LabelsOf(100029);
  // Stops the test before the fixed indexes below could run past the end.
  ASSERT_GE(labels.size(), 24u);
  EXPECT_EQ(labels[0], "Internet Games");
  EXPECT_EQ(labels[2], "Face Maker...");
  EXPECT_EQ(labels[4], "Demonstration");
  EXPECT_EQ(labels[6], "Backgammon");
  SavePicture("gamehall-games-menu");

  vokMenuItem *backgammon = gCurrentRoom->FindMenu(100029)->GetItem(3001000);
  ASSERT_NE(backgammon, nullptr);
  vokMenu *menu = gCurrentRoom->FindMenu(100029);
  // An item's place is relative to its menu, so the two are added to get window coordinates.
  Click(menu->GetLeft() + backgammon->GetLeft() + 20, menu->GetTop() + backgammon->GetTop() + 5);
  program.RunFrames(3);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kBackgammon);

  // The fifth bar button, at x = 4 * 85 + 40 = 380.
  Click(4 * 85 + 40, 455 + 10); // Help, after the game's own menu
  program.RunFrames(2);
  ASSERT_TRUE(gCurrentRoom->IsMenuOpen(100054));
  EXPECT_EQ(LabelsOf(100054), (std::vector<std::string>{"Getting Started", "", "Rules and Help", "Help Topics",
                                                          "", "Dictionary"}));
  SavePicture("gamehall-game-help-menu");
}

// Var Urar Ezuze's entry opens its submenu (one player, two players, the layout maker)
// and a choice there starts that game; Reroror Ezoza's entry starts its game itself.
TEST(GamehallMenus, MahjongsGamesEntryOpensItsSubmenuWhoseItemsStartTheGame) {
  // The main screen and a game have different Games menus, 100029 and 100030. The item that opens
  // the submenu and the submenu itself also have separate ids.
  const int kGames = 100029, kGameGames = 100030, kMahjong = 10, kTiles = 3005011, kTilesMenu = 3005015;
  const int kOnePlayer = 3005017, kTwoPlayers = 3005018, kGravity = 3005014;
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  program.SignInMainPlayer("Ann");
  if (gLoginDialog)
    gCurrentShellRoom->CloseLoginDialog();
  program.RunFrames(1);
  Click(85 + 40, 455 + 10);
  program.RunFrames(2);
  ASSERT_TRUE(gCurrentRoom->IsMenuOpen(kGames));
  vokMenu *games = gCurrentRoom->FindMenu(kGames);
  vokMenuItem *tiles = games->GetItem(kTiles), *gravity = games->GetItem(kGravity);
  ASSERT_TRUE(tiles && gravity);
  EXPECT_EQ(tiles->GetSubmenuId(), kTilesMenu);
  EXPECT_NE(tiles->GetArrow(), nullptr);
  // -1 stands for an item without a submenu.
  EXPECT_EQ(gravity->GetSubmenuId(), -1);
  Click(games->GetLeft() + tiles->GetLeft() + 20, games->GetTop() + tiles->GetTop() + tiles->GetHeight() / 2);
  program.RunFrames(2);
  ASSERT_TRUE(gCurrentRoom->IsMenuOpen(kTilesMenu));
  EXPECT_EQ(LabelsOf(kTilesMenu), (std::vector<std::string>{"One Player", "Two Players", "", "Layout Maker"}));
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen) << "the entry itself starts nothing";
  SavePicture("gamehall-mahjong-submenu");

  vokMenu *sub = gCurrentRoom->FindMenu(kTilesMenu);
  vokMenuItem *one = sub->GetItem(kOnePlayer);
  Click(sub->GetLeft() + one->GetLeft() + 20, sub->GetTop() + one->GetTop() + one->GetHeight() / 2);
  // The room may take several frames to change. The loop ends as soon as it has, and after 60
  // frames at the latest, when the assertion below reports the failure.
  for (int i = 0; i < 60 && program.shell()->GetCurrentRoomNum() != kMahjong; ++i)
    program.RunFrames(1);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kMahjong);
  // In the game, its own submenu marks the game being played.
  ASSERT_NE(gCurrentRoom->FindMenu(kGameGames), nullptr);
  // Found by item id through the new room; the pointers taken on the main screen are not used
  // again.
  vokMenuItem *playing = gCurrentRoom->FindMenuItem(kOnePlayer), *other = gCurrentRoom->FindMenuItem(kTwoPlayers);
  ASSERT_TRUE(playing && other);
  // The mark is the disabled state: the running one-player game cannot be chosen again, while two
  // players can.
  EXPECT_FALSE(playing->IsEnabled());
  EXPECT_TRUE(other->IsEnabled());
}
