// Gamehall's whole path on an X server of its own, with real X11 input through xdotool: a
// new player signed in, the main screen, a stand-in game (Checkers) and back, and quitting
// through the exit screen.
#include "tests/Board/boardshell/gamehall_path.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "win32/msgbox.h"
#include "tests/testshell/xserver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// The X11 driver under SDL keeps a D-Bus buffer until the process ends.
extern "C" const char *__lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {
std::string gWindowId;

// The program's window is the only visible one on this server.
void ClickWithXdotool(int x, int y) {
  if (gWindowId.empty())
    gWindowId = CommandOutput("xdotool search --sync --onlyvisible --name '.'");
  CommandOutput(XdotoolClick(gWindowId, x, y));
}

// Typing goes to the program's window through the X server's own input (not sent events,
// which the program may ignore), once the window has the focus.
void TypeWithXdotool(const char *text) {
  if (gWindowId.empty())
    gWindowId = CommandOutput("xdotool search --sync --onlyvisible --name '.'");
  CommandOutput("xdotool windowfocus --sync " + gWindowId + " type " + text);
  CommandOutput("xdotool key Return");
}

// The quit question is the program's own box in its window, which holds the program until
// it is answered: a helper in the background presses Return, its default button (Yes), a
// few times on the window; a Return after the box has gone only hurries the exit screen.
XServer *gServer = nullptr;
void AnswerTheQuestionWithReturn() {
  gServer->RunInBackground("for i in $(seq 20); do sleep 0.1; xdotool key --window " + gWindowId + " Return; done");
}
} // namespace

TEST(GamehallOnX11, FromTheMainScreenThroughAGameAndBackToTheExitScreen) {
  XServer server;
  ASSERT_TRUE(server.Running()) << "Xvfb did not start";
  gServer = &server;
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.WriteSetting("FullScreen", "0");
  static GamehallPath *path = nullptr;
  GamehallPath driver(ClickWithXdotool, TypeWithXdotool, AnswerTheQuestionWithReturn, "gamehall-x11-main-screen", 30000);
  path = &driver;
  program.afterFrame = [] { path->AfterFrame(); };
  EXPECT_EQ(program.RunWinMain(), 0);
  path = nullptr;
  EXPECT_FALSE(gWindowId.empty()) << "the window was on the X server";
  EXPECT_FALSE(driver.GaveUp());
  EXPECT_EQ(driver.RoomsSeen(), (std::vector<int>{1000, 17, 1000, 1100}));
  EXPECT_TRUE(compat::ShownMessageBoxes().empty()) << "the quit question was answered on the X server";
  EXPECT_TRUE(std::filesystem::exists(driver.PicturePath()));
}
