// Checkers in Gamehall headless with the data set: a signed-in person, the options set in
// the block, the room opened, clicks and waits. Pictures go to build/test-pictures/.
#pragma once
#include "checkers/CheckersDisplay.h"
#include "checkers/CheckersObjects.h"
#include "checkers/CheckersManDisplay.h"
#include "checkers/CheckersRoom.h"
#include "checkers/CheckersStandingsDialog.h"
#include "checkers/rules/CheckersSettings.h"
#include "checkers/rules/CheckersState.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"

#include <gtest/gtest.h>

#include <string>

namespace checkers_room_test {
// Gives the room tests their common ground: a sandbox program with a signed-in person, and helpers
// that set options, open Checkers, click, wait and take pictures. SetUp signs the person in, which
// gives SetOptions a settings block to write, and OpenCheckers follows it. The waiting helpers run
// frames one at a time and look at the global state and room in between. They give up after a
// fixed number of frames, so a stuck game cannot hang a test.
inline HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

// Takes the centre from the display, which keeps the click right on whichever board is shown. It
// returns after one frame, while a move it started may still be gliding.
inline void ClickSquare(GamehallSandbox &program, CheckersPoint p) {
  InjectClick(Handle(), CheckersDisplay::GetSquareCentreX(p), CheckersDisplay::GetSquareCentreY(p));
  program.RunFrames(1);
}

class CheckersInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
  }

  void SetOptions(int skill, int boardType, int colour = -1) {
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kCheckersGameId);
    ASSERT_NE(block, nullptr);
    // The block is read, changed in four fields and written back, so other values such as the
    // count of games played are kept.
    CheckersSettings s = ReadCheckersSettings(block);
    s.skill = static_cast<uint32_t>(skill);
    s.boardType = static_cast<uint32_t>(boardType);
    s.colour = colour;
    s.alternate = 0;
    WriteCheckersSettings(s, block);
  }

  void OpenCheckers() {
    program_.shell()->StartGame(kCheckersGameId, -1);
    program_.RunFrames(10);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kCheckersGameId);
    ASSERT_NE(gCheckersState, nullptr);
  }

  bool PersonToMove() {
    // The null test comes first, because the later terms use the state and the room.
    return gCheckersState && !gCheckersRoom->IsScriptBusy() && !gCheckersState->IsGameFinished() &&
           program_.shell()->IsPlayerHuman(gCheckersState->GetCurrentPlayer());
  }

  bool RunUntilPersonToMove(int limit = 3000) {
    // The turn is tested before a frame is run, so nothing advances if the person can already
    // move. False means the limit was reached, for instance because a finished game is waiting on
    // its standings.
    for (int i = 0; i < limit; ++i) {
      if (PersonToMove())
        return true;
      program_.RunFrames(1);
    }
    return false;
  }

  // Runs until the move's animation has ended and been made.
  void WaitForAnimation() {
    // The room is tested on each pass as it may close meanwhile. Reaching 600 frames is not
    // reported, so callers check the result themselves.
    for (int i = 0; i < 600 && gCheckersRoom && gCheckersRoom->IsScriptBusy(); ++i)
      program_.RunFrames(1);
    program_.RunFrames(2);
  }

  void Snap(const char *name) {
    // Redrawn first, so the picture shows the present state.
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  // The standings of the game just ended name the winner or the draw; OK goes on.
  void CheckStandingsAndGoOn(const char *picture) {
    CheckersStandingsDialog *dialog = gCheckersDisplay->GetStandingsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    const std::string text = dialog->GetResultText();
    // A win has to mention one of the two players, while a draw must match its string exactly.
    const bool named = text.find(program_.shell()->GetPlayerName(0)) != std::string::npos ||
                       text.find(program_.shell()->GetPlayerName(1)) != std::string::npos;
    EXPECT_TRUE(named || text == program_.shell()->GetString("SID_CHECKERS_WINS_DRAW")) << text;
    Snap(picture);
    dialog->ButtonPressed(0);
    program_.RunFrames(2);
    EXPECT_EQ(gCheckersDisplay->GetStandingsDialog(), nullptr);
  }

  // GoogleTest builds a new fixture for each test, so tests don't share a sandbox, but loops
  // within one test do.
  GamehallSandbox program_;
};
} // namespace checkers_room_test
