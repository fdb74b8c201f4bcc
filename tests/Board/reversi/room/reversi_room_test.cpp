// Reversi in Gamehall headless with the data set: the room opens from the shell, the person
// plays by clicks against the computer at each skill to the score dialog, undo takes back
// both placements, saves resume and damaged saves are refused, and two people share the
// board. Pictures of the boards and the score dialog go to build/test-pictures/.
#include "reversi/ReversiBoard.h"
#include "reversi/ReversiGame.h"
#include "reversi/ReversiPlayer.h"
#include "reversi/ReversiRoom.h"
#include "reversi/ReversiScoreDialog.h"
#include "reversi/rules/ReversiRecords.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
const int kReversi = 14;

HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

// The click is handled by the next frame's message pump.
void ClickSquare(GamehallSandbox &program, int x, int y) {
  int px, py;
  ReversiGame::SquareToScreen(x, y, px, py);
  InjectClick(Handle(), px + 22, py + 22);
  program.RunFrames(1);
}

class ReversiInGamehall : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
  }

  void SetSkill(int skill, int boardType = 0) {
    uint8_t *block = program_.shell()->GetMainPlayerGameSettings(kReversi);
    ASSERT_NE(block, nullptr);
    ReversiSettings s = ReadReversiSettings(block);
    s.skill = skill;
    s.boardType = boardType;
    WriteReversiSettings(s, block);
  }

  void OpenReversi() {
    program_.shell()->StartGame(kReversi, -1);
    program_.RunFrames(10);
    ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kReversi);
    ASSERT_NE(gReversiGame, nullptr);
  }

  // Runs frames until the person may click (or the score dialog is up).
  bool RunUntilHumanInput(int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (gReversiGame->GetScoreDialog() || gReversiGame->IsHumanInput())
        return true;
      program_.RunFrames(1);
    }
    return false;
  }

  // Clicks the first legal square of the person to move.
  bool ClickFirstLegal() {
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y)
        if (gReversiGame->IsLegalMove(x, y)) {
          ClickSquare(program_, x, y);
          return true;
        }
    return false;
  }

  std::string PositionText() {
    ReversiPosition p;
    gReversiGame->GetPosition(p);
    std::string s(reinterpret_cast<const char *>(p.cells), 64);
    return s + char('0' + p.side);
  }

  void Snap(const char *name) {
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(name));
  }

  GamehallSandbox program_;
};
} // namespace

TEST_F(ReversiInGamehall, APersonPlaysTheComputerAtEachSkillToTheScoreDialog) {
  for (int skill = 1; skill <= 3; ++skill) {
    SetSkill(skill, skill == 2 ? 1 : 0);
    OpenReversi();
    ASSERT_TRUE(program_.shell()->IsPlayerComputer(1));
    int clicks = 0;
    while (!gReversiGame->GetScoreDialog()) {
      ASSERT_TRUE(RunUntilHumanInput()) << "skill " << skill;
      if (gReversiGame->GetScoreDialog())
        break;
      const int before = gReversiGame->GetMoveCount();
      if (!ClickFirstLegal()) { // the game has just ended, its score dialog comes
        ASSERT_TRUE(gReversiGame->IsFinalPosition());
        program_.RunFrames(1);
        continue;
      }
      EXPECT_EQ(gReversiGame->GetMoveCount(), before + 1) << "the click placed a disc";
      if (++clicks == 6 && skill == 1)
        Snap("reversi-mid-game-black-and-white");
      if (clicks == 6 && skill == 2)
        Snap("reversi-mid-game-purple-and-yellow");
      ASSERT_LT(clicks, 61);
    }
    ReversiPosition p;
    gReversiGame->GetPosition(p);
    const int myDiscs = ReversiRules::CountDiscs(p, gReversiGame->GetPlayer(0)->colour);
    EXPECT_NE(std::string(gReversiGame->GetScoreDialog()->GetHeadline()), "");
    if (skill == 3)
      Snap("reversi-score-dialog");
    const ReversiSettings s = ReadReversiSettings(program_.shell()->GetMainPlayerGameSettings(kReversi));
    EXPECT_EQ(s.played, skill);
    EXPECT_GE(s.highScore, myDiscs);
    // OK starts the next game, in which the computer moves first (the colours alternate).
    gReversiGame->GetScoreDialog()->ButtonPressed(0);
    program_.RunFrames(5);
    EXPECT_EQ(gReversiGame->GetScoreDialog(), nullptr);
    EXPECT_LE(gReversiGame->GetMoveCount(), 1);
    program_.shell()->NewRoom(1000);
    program_.RunFrames(5);
    EXPECT_EQ(gReversiGame, nullptr);
    WriteReversiDefaults(program_.shell()->GetMainPlayerGameSettings(kReversi)); // seat 0 first again
    ReversiSettings again = ReadReversiSettings(program_.shell()->GetMainPlayerGameSettings(kReversi));
    again.played = s.played;
    again.highScore = s.highScore;
    WriteReversiSettings(again, program_.shell()->GetMainPlayerGameSettings(kReversi));
  }
}

TEST_F(ReversiInGamehall, UndoTakesBackTheComputersReplyWithTheMove) {
  SetSkill(1);
  OpenReversi();
  ASSERT_TRUE(RunUntilHumanInput());
  const std::string start = PositionText();
  ClickSquare(program_, 2, 4);
  ASSERT_TRUE(RunUntilHumanInput());
  ASSERT_EQ(gReversiGame->GetMoveCount(), 2);
  Snap("reversi-after-the-first-reply");
  gReversiGame->UndoMove();
  program_.RunFrames(3);
  EXPECT_EQ(gReversiGame->GetMoveCount(), 0);
  EXPECT_EQ(PositionText(), start);
  EXPECT_TRUE(gReversiRoom->IsGameOver()) << "back at the start: no game in progress";
}

TEST_F(ReversiInGamehall, APressReleasedElsewhereOrWithTheRightButtonPlacesNothing) {
  SetSkill(1);
  OpenReversi();
  ASSERT_TRUE(RunUntilHumanInput());
  int px, py;
  ReversiGame::SquareToScreen(4, 2, px, py); // not where the other tests click first
  compat::InjectMouseMove(Handle(), px + 22, py + 22);
  compat::InjectMouseButton(Handle(), px + 22, py + 22, 0, true);
  program_.RunFrames(1);
  EXPECT_TRUE(gReversiGame->GetBoard()->IsHeld());
  EXPECT_TRUE(gReversiGame->GetBoard()->GetHint()->IsShown());
  compat::InjectMouseMove(Handle(), px + 22, py + 22 + 90);
  compat::InjectMouseButton(Handle(), px + 22, py + 22 + 90, 0, false);
  program_.RunFrames(1);
  EXPECT_FALSE(gReversiGame->GetBoard()->IsHeld());
  EXPECT_EQ(gReversiGame->GetMoveCount(), 0);
  compat::InjectMouseButton(Handle(), px + 22, py + 22, 1, true);
  compat::InjectMouseButton(Handle(), px + 22, py + 22, 1, false);
  program_.RunFrames(1);
  EXPECT_EQ(gReversiGame->GetMoveCount(), 0);
  ClickSquare(program_, 0, 0); // not legal
  EXPECT_EQ(gReversiGame->GetMoveCount(), 0);
}

TEST_F(ReversiInGamehall, ASavedGameResumesAndADamagedOneIsRefused) {
  SetSkill(2);
  OpenReversi();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(RunUntilHumanInput());
    ASSERT_TRUE(ClickFirstLegal());
  }
  ASSERT_TRUE(RunUntilHumanInput());
  std::vector<uint8_t> blob(static_cast<size_t>(gReversiRoom->GetSaveDataSize()));
  ASSERT_EQ(blob.size(), 266u);
  gReversiRoom->GetSaveData(blob.data());
  const std::string saved = PositionText();
  const int count = gReversiGame->GetMoveCount();

  // Play on, then restore mid-game: the saved position, count and side are back.
  ASSERT_TRUE(ClickFirstLegal());
  ASSERT_TRUE(RunUntilHumanInput());
  ASSERT_NE(PositionText(), saved);
  gReversiRoom->SetSaveData(blob.data());
  EXPECT_FALSE(gReversiRoom->RefusedLastSave());
  ASSERT_TRUE(RunUntilHumanInput());
  EXPECT_EQ(PositionText(), saved);
  EXPECT_EQ(gReversiGame->GetMoveCount(), count);
  ASSERT_TRUE(ClickFirstLegal()) << "the game goes on from the restored position";
  ASSERT_TRUE(RunUntilHumanInput());
  EXPECT_EQ(gReversiGame->GetMoveCount(), count + 2);

  const std::string before = PositionText();
  std::vector<uint8_t> damaged = blob;
  damaged[70] = 61; // move count out of range
  gReversiRoom->SetSaveData(damaged.data());
  EXPECT_TRUE(gReversiRoom->RefusedLastSave());
  EXPECT_EQ(PositionText(), before) << "the game is unchanged";
  EXPECT_EQ(gReversiGame->GetMoveCount(), count + 2);
}

TEST_F(ReversiInGamehall, TwoPeopleShareTheBoard) {
  Player &second = *program_.shell()->GetSeatPlayer(1);
  second.Reset(1, kPerson);
  std::snprintf(second.GetSettings()->name, sizeof second.GetSettings()->name, "%s", "Bea");
  OpenReversi();
  ASSERT_TRUE(program_.shell()->IsPlayerHuman(1));
  for (int turn = 0; turn < 4; ++turn) {
    ASSERT_TRUE(RunUntilHumanInput());
    EXPECT_EQ(gReversiGame->GetCurrentSeat(), turn % 2);
    ASSERT_TRUE(ClickFirstLegal());
  }
  ASSERT_TRUE(RunUntilHumanInput());
  EXPECT_EQ(gReversiGame->GetMoveCount(), 4);
  gReversiGame->UndoMove();
  program_.RunFrames(3);
  EXPECT_EQ(gReversiGame->GetMoveCount(), 3) << "between people undo takes back one placement";
  // Resigning with R, answered Yes: the score dialog names the resigning seat.
  ASSERT_TRUE(RunUntilHumanInput());
  compat::ScriptMessageBoxAnswers({IDYES});
  gReversiGame->ConfirmResign();
  ASSERT_TRUE(RunUntilHumanInput());
  ASSERT_NE(gReversiGame->GetScoreDialog(), nullptr);
  EXPECT_NE(std::string(gReversiGame->GetScoreDialog()->GetHeadline()).find("resigns"), std::string::npos);
}
