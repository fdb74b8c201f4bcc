// Gamesampler's window on an X server of its own, clicked through with real X11 input
// (xdotool): the main screen, Backgammon and back, the casino about screen and its Back.
#include "tests/Demo/sampler_sandbox.h"
#include "tests/testshell/xserver.h"

#include <gtest/gtest.h>

#include <string>

// The X11 driver under SDL keeps a D-Bus buffer until the process ends.
extern "C" const char *__lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {
const int kMainScreen = 1000;

void Click(const std::string &window, int x, int y) {
  CommandOutput(XdotoolClick(window, x, y));
}

bool RunUntil(SamplerSandbox &program, int room) {
  for (int frame = 0; frame < 600 && program.shell()->GetCurrentRoomNum() != room; ++frame)
    program.RunFrames(1);
  program.RunFrames(5);
  return program.shell()->GetCurrentRoomNum() == room;
}
} // namespace

TEST(SamplerOnX11, TheMainScreenButtonsOpenBackgammonAndTheAboutScreen) {
  XServer server;
  ASSERT_TRUE(server.Running()) << "Xvfb did not start";
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Ada");
  ASSERT_TRUE(RunUntil(program, kMainScreen));
  const std::string window = CommandOutput("xdotool search --sync --onlyvisible --name '.'");
  ASSERT_FALSE(window.empty());
  program.SavePicture("sampler-x11-main-screen");

  Click(window, 320, 130); // Backgammon
  EXPECT_TRUE(RunUntil(program, DemoShell::kBackgammon)) << "Backgammon opened";
  program.SavePicture("sampler-x11-backgammon");
  program.shell()->NewRoom(kMainScreen);
  ASSERT_TRUE(RunUntil(program, kMainScreen));

  Click(window, 520, 360); // About the casino
  EXPECT_TRUE(RunUntil(program, DemoShell::kCasinoAbout)) << "the about screen opened";
  program.SavePicture("sampler-x11-about");
  Click(window, 180, 422); // its Back button
  EXPECT_TRUE(RunUntil(program, kMainScreen)) << "Back leads to the main screen";
}
