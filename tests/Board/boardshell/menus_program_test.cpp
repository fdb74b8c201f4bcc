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
const int kMainScreen = 1000, kBackgammon = 1;

void Click(int x, int y) { InjectClick(nullptr, x, y); }

std::vector<std::string> LabelsOf(int menuId) {
  std::vector<std::string> labels;
  if (vokMenu *menu = gCurrentRoom ? gCurrentRoom->FindMenu(menuId) : nullptr)
    for (int i = 0; i < menu->GetItemCount(); ++i)
      labels.push_back(menu->GetItemAt(i)->GetLabelText());
  return labels;
}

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
  if (gLoginDialog)
    gCurrentShellRoom->CloseLoginDialog();
  program.RunFrames(1);
  EXPECT_EQ(LabelsOf(100055), (std::vector<std::string>{"Help Topics", "Setup Wizard...", "", "Dictionary", "",
                                                          "Credits", "About..."}));
  Click(85 + 40, 455 + 10); // the second bar button: Games
  program.RunFrames(2);
  ASSERT_TRUE(gCurrentRoom->IsMenuOpen(100029));
  std::vector<std::string> labels = LabelsOf(100029);
  ASSERT_GE(labels.size(), 24u);
  EXPECT_EQ(labels[0], "Internet Games");
  EXPECT_EQ(labels[2], "Face Maker...");
  EXPECT_EQ(labels[4], "Demonstration");
  EXPECT_EQ(labels[6], "Backgammon");
  SavePicture("gamehall-games-menu");

  vokMenuItem *backgammon = gCurrentRoom->FindMenu(100029)->GetItem(3001000);
  ASSERT_NE(backgammon, nullptr);
  vokMenu *menu = gCurrentRoom->FindMenu(100029);
  Click(menu->GetLeft() + backgammon->GetLeft() + 20, menu->GetTop() + backgammon->GetTop() + 5);
  program.RunFrames(3);
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kBackgammon);

  Click(4 * 85 + 40, 455 + 10); // Help, after the game's own menu
  program.RunFrames(2);
  ASSERT_TRUE(gCurrentRoom->IsMenuOpen(100054));
  EXPECT_EQ(LabelsOf(100054), (std::vector<std::string>{"Getting Started", "", "Rules and Help", "Help Topics",
                                                          "", "Dictionary"}));
  SavePicture("gamehall-game-help-menu");
}
