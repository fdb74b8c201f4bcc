// The first click after a key on the main screen acts: Escape leaves no menu or plane
// behind to take it. A press beside an open menu only closes it, and the next one acts.
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "voklib/vokroom.h"
#include "voklib/vokshell.h"
#include "win32/window.h"

#include <gtest/gtest.h>

namespace {
const int kMainScreen = 1000, kBackgammon = 1;
HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

void EnterMainScreen(GamehallSandbox &program) {
  program.StartAtMainScreen("Ann");
  ASSERT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen);
}

void Escape(GamehallSandbox &program) {
  compat::InjectKey(Handle(), 0x1B, true);
  compat::InjectKey(Handle(), 0x1B, false);
  program.RunFrames(2);
}
} // namespace

TEST(ClickAfterKey, AGameButtonTakesTheFirstClickAfterEscape) {
  GamehallSandbox program;
  EnterMainScreen(program);
  Escape(program);
  EXPECT_EQ(gShell->GetModalPlane(), nullptr);
  InjectClick(Handle(), 83, 105); // Backgammon
  program.RunFrames(5);
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), kBackgammon);
}

TEST(ClickAfterKey, APressBesideAnOpenMenuClosesItAndTheNextClickActs) {
  GamehallSandbox program;
  EnterMainScreen(program);
  InjectClick(Handle(), 212, 465); // the Options menu's bar button
  program.RunFrames(2);
  ASSERT_TRUE(gCurrentRoom->IsMenuOpen(shellmenu::kOptionsMenu));
  Escape(program); // no role in menus: it stays open
  EXPECT_TRUE(gCurrentRoom->IsMenuOpen(shellmenu::kOptionsMenu));
  InjectClick(Handle(), 83, 105);
  program.RunFrames(5);
  EXPECT_FALSE(gCurrentRoom->IsMenuOpen(shellmenu::kOptionsMenu));
  EXPECT_EQ(gShell->GetModalPlane(), nullptr);
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), kMainScreen);
  InjectClick(Handle(), 83, 105);
  program.RunFrames(5);
  EXPECT_EQ(program.shell()->GetCurrentRoomNum(), kBackgammon);
}
