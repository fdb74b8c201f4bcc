// Every menu of the sampler's main screen and of each of its places, opened through its
// bar button as a person opens it and drawn, with the program's trace kept: no assertion
// is reported.
#include "sampler_sandbox.h"
#include "Demo/DemoShell.h"
#include "tests/testshell/menuwalk.h"
#include "voklib/vokshell.h"
#include "win32/input.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const int kMainScreen = 1000;
}

TEST(SamplerMenuDrawing, EveryMenuOpensWithoutAnAssertion) {
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Ann");
  program.RunUntilRoom(kMainScreen);
  auto frame = [&] { program.RunFrames(1); };
  int opened = menuwalk::OpenEveryMenu(SandboxWindow(), frame);
  EXPECT_GT(opened, 0) << "the main screen's menus";
  for (int room : {DemoShell::kAnagrams, DemoShell::kBackgammon, DemoShell::kHearts, DemoShell::kRavuroZuziv,
                   DemoShell::kCasinoFloor, DemoShell::kVideoPoker, DemoShell::kCasinoAbout}) {
    SCOPED_TRACE("room " + std::to_string(room));
    program.shell()->NewRoom(room);
    program.RunUntilRoom(room, 120);
    ASSERT_EQ(program.shell()->GetCurrentRoomNum(), room);
    for (vokPlane *modal = gShell->GetModalPlane(); modal; modal = gShell->GetModalPlane()) {
      compat::InjectKey(SandboxWindow(), VK_ESCAPE, true); // the getting-started page
      compat::InjectKey(SandboxWindow(), VK_ESCAPE, false);
      program.RunFrames(2);
      if (gShell->GetModalPlane() == modal)
        break;
    }
    opened += menuwalk::OpenEveryMenu(SandboxWindow(), frame);
  }
  EXPECT_GT(opened, 7) << "the places' menus were opened";
  std::string reports;
  for (const std::string &line : program.AssertionReports())
    reports += line + "\n";
  EXPECT_TRUE(reports.empty()) << reports;
}
