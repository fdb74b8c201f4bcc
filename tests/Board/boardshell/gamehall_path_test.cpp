// The whole program headless with injected input: a new player made from the sign-in
// dialog and signed in, the main screen, a game and back, and quitting through the exit
// screen.
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "gamehall_path.h"
#include "gamehall_sandbox.h"
#include "win32/input.h"
#include "win32/msgbox.h"
#include "win32/window.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(GamehallPath, FromTheMainScreenThroughAGameAndBackToTheExitScreen) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  static GamehallPath *path = nullptr;
  GamehallPath driver(
      [](int x, int y) {
        InjectClick(static_cast<Window *>(gApplication->GetWindow())->GetHandle(), x, y);
      },
      [](const char *text) {
        HWND window = static_cast<Window *>(gApplication->GetWindow())->GetHandle();
        compat::InjectText(window, text);
        compat::InjectKey(window, VK_RETURN, true);
        compat::InjectKey(window, VK_RETURN, false);
      },
      [] { compat::ScriptMessageBoxAnswers({IDYES}); }, "gamehall-path-main-screen", 300);
  path = &driver;
  program.afterFrame = [] { path->AfterFrame(); };
  EXPECT_EQ(program.RunWinMain(), 0);
  path = nullptr;
  EXPECT_FALSE(driver.GaveUp());
  EXPECT_EQ(driver.RoomsSeen(), (std::vector<int>{1000, 17, 1000, 1100}));
  std::vector<compat::MessageBoxRecord> boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u) << "only the quit question";
  EXPECT_EQ(boxes[0].text, "Do you really want to quit Board Games?");
  EXPECT_TRUE(std::filesystem::exists(driver.PicturePath()));
  EXPECT_TRUE(std::filesystem::exists(program.ProgramFolder() / "user0.log")) << "the new player's file";
}
