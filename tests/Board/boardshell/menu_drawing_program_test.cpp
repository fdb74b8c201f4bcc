// Every menu of the main screen and of every game, opened through its bar button as a
// person opens it and drawn, with the program's trace kept: no assertion is reported.
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "tests/testshell/menuwalk.h"
#include "voklib/vokshell.h"
#include "win32/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
const int kVarUrarEzuze = 10, kOnePlayer = 1, kLayoutMaker = 3;

HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

} // namespace

TEST(GamehallMenuDrawing, EveryMenuOpensWithoutAnAssertion) {
  GamehallSandbox program;
  program.StartAtMainScreen("Ann");
  auto frame = [&] { program.RunFrames(1); };
  int opened = menuwalk::OpenEveryMenu(Handle(), frame);
  EXPECT_GT(opened, 0) << "the main screen's menus";
  auto visit = [&](int id, int mode) {
    SCOPED_TRACE("game " + std::to_string(id) + " mode " + std::to_string(mode));
    ASSERT_TRUE(program.EnterGame(id, mode));
    opened += menuwalk::OpenEveryMenu(Handle(), frame);
  };
  for (int id = 0; id < program.shell()->GetNumberOfGames(); ++id)
    if (id != kVarUrarEzuze)
      visit(id, -1);
  visit(kVarUrarEzuze, kOnePlayer);
  visit(kVarUrarEzuze, kLayoutMaker);
  EXPECT_GT(opened, program.shell()->GetNumberOfGames()) << "the games' menus were opened";
  std::string reports;
  for (const std::string &line : program.AssertionReports())
    reports += line + "\n";
  EXPECT_TRUE(reports.empty()) << reports;
}
