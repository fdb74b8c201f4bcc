// Chinese Checkers in Gamehall's real window on an X server of its own: the person's checkers
// are dragged with real X11 input through xdotool against one computer seat to the end of
// the game (a few opening moves, then an endgame set on the board), the standings are closed
// with a click and the next game begins.
#include "chinesecheckers/ChineseDisplay.h"
#include "chinesecheckers/ChineseObjects.h"
#include "chinesecheckers/ChineseRoom.h"
#include "chinesecheckers/ChineseStandingsDialog.h"
#include "chinesecheckers/rules/ChineseAI.h"
#include "chinesecheckers/rules/ChineseState.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "tests/testshell/xserver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
std::string Window() { return CommandOutput("xdotool search --sync --onlyvisible --name '.'"); }

std::string At(const std::string &window, int x, int y) {
  return "xdotool mousemove --sync --window " + window + " " + std::to_string(x) + " " + std::to_string(y);
}

void DragWithXdotool(const std::string &window, int from, int to) {
  const ChineseScreenPoint a = ChineseDisplay::PointToScreen(from), b = ChineseDisplay::PointToScreen(to);
  CommandOutput(At(window, a.x + 16, a.y + 9) + " mousedown 1");
  CommandOutput(At(window, (a.x + b.x) / 2 + 16, (a.y + b.y) / 2 + 9));
  CommandOutput(At(window, b.x + 16, b.y + 9) + " mouseup 1");
}
} // namespace

TEST(ChineseOnX11, APersonDragsCheckersWithRealInputToTheStandings) {
  XServer server;
  ASSERT_TRUE(server.Running()) << "Xvfb did not start";
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.WriteSetting("FullScreen", "0");
  program.Start();
  program.SignInMainPlayer("Ada");
  Shell *shell = program.shell();
  shell->GetMainPlayer()->GetSettings()->speed = 0;
  for (int seat = 2; seat < 6; ++seat)
    shell->GetSeatPlayer(seat)->Reset(seat, kEmptySeat);
  shell->GetSeatPlayer(1)->Reset(1, kComputerPlayer);
  shell->GetSeatPlayer(1)->SetCharacter(3, nullptr, true, true);
  shell->GetMainPlayer()->GetSettings()->playersWanted[kChineseGameId] = 2;
  shell->StartGame(kChineseGameId, -1);
  program.RunFrames(10);
  ASSERT_NE(gChineseState, nullptr);
  const std::string window = Window();
  ASSERT_FALSE(window.empty());
  ChineseState *state = gChineseState;
  int dragged = 0, frames = 0;
  while (!gChineseDisplay->GetStandings() && frames < 20000) {
    const int seat = state->current.seats[0].moves == -1 ? -1 : state->GetPlayerToMove();
    if (seat == 0 && !gChineseRoom->IsScriptBusy() && state->HasLegalMove(0)) {
      const ChineseMove move = gChineseAI->ChooseMove(0, 3);
      const int32_t before = state->current.seats[0].moves;
      DragWithXdotool(window, move.start, move.end);
      for (int i = 0; i < 600 && state->current.seats[0].moves == before; ++i, ++frames)
        program.RunFrames(1);
      ASSERT_EQ(state->current.seats[0].moves, before + 1) << "the drag " << move.start << "->" << move.end;
      if (++dragged == 6) {
        SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("chinese-x11-opening"));
        // A whole game of drags takes minutes of frames: both seats go on from one checker
        // short of home, seat 0 a step from point 9, seat 1 from point 111.
        const int8_t north[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 17};
        const int8_t south[10] = {120, 119, 118, 117, 116, 115, 114, 113, 112, 103};
        std::memcpy(state->current.seats[0].checkers, north, sizeof north);
        std::memcpy(state->current.seats[1].checkers, south, sizeof south);
        gChineseRoom->RefreshDisplay();
      }
      ASSERT_LT(dragged, 100);
    }
    program.RunFrames(1);
    ++frames;
  }
  ChineseStandingsDialog *dialog = gChineseDisplay->GetStandings();
  ASSERT_NE(dialog, nullptr) << "the game ended";
  EXPECT_TRUE(state->AreAllFinished());
  program.RunFrames(2);
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("chinese-x11-standings"));
  CommandOutput(At(window, dialog->GetLeft() + 165, dialog->GetTop() + 236) + " click 1");
  for (int i = 0; i < 60 && gChineseDisplay->GetStandings(); ++i)
    program.RunFrames(1);
  EXPECT_EQ(gChineseDisplay->GetStandings(), nullptr) << "OK closed the standings";
  program.RunFrames(3);
  EXPECT_FALSE(state->AreAllFinished()) << "the next game was set up";
}
