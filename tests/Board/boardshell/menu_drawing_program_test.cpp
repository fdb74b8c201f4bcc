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
const int kMainScreen = 1000, kVarUrarEzuze = 10, kOnePlayer = 1, kLayoutMaker = 3;

HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

// The game as a person finds it after choosing it: its getting-started page closed.
bool Enter(GamehallSandbox &program, int id, int mode) {
  program.shell()->NewRoom(kMainScreen);
  program.RunFrames(3);
  program.shell()->StartGame(id, mode);
  program.RunFrames(10);
  for (vokPlane *modal = gShell->GetModalPlane(); modal; modal = gShell->GetModalPlane()) {
    InjectKeyPress(Handle(), VK_ESCAPE);
    program.RunFrames(2);
    if (gShell->GetModalPlane() == modal)
      break;
  }
  return program.shell()->GetCurrentRoomNum() == id && !gShell->GetModalPlane();
}
} // namespace

TEST(GamehallMenuDrawing, EveryMenuOpensWithoutAnAssertion) {
  GamehallSandbox program;
  program.StartAtMainScreen("Ann");
  auto frame = [&] { program.RunFrames(1); };
  int opened = menuwalk::OpenEveryMenu(Handle(), frame);
  EXPECT_GT(opened, 0) << "the main screen's menus";
  auto visit = [&](int id, int mode) {
    SCOPED_TRACE("game " + std::to_string(id) + " mode " + std::to_string(mode));
    ASSERT_TRUE(Enter(program, id, mode));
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
