// Gamehall's self-playing demonstration with the data set: title cards and the built games in
// turn (the games still stand-ins are passed over), a key ends it, and the signed-in player is read back
// from his file; one whose file is gone leaves seat 0 empty for a new sign-in.
#include "Board/demoroom.h"
#include "platform/VApplication.h"
#include "platform/WinOS/Window.h"
#include "shell/Player.h"
#include "gamehall_sandbox.h"
#include "tests/testshell/png.h"
#include "win32/window.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {
class DemoTest : public ::testing::Test {
protected:
  void SetUp() override {
    DemoRoom::ResetForTest();
    program.WriteSetting("SkipMovie", "1");
    program.Start();
    program.RunFrames(2);
    program.SignInMainPlayer("Dora");
    Player &me = *program.shell()->GetMainPlayer();
    ASSERT_TRUE(me.SetFileName("user0.log"));
    me.GetSettings()->attitude = 7;
    ASSERT_TRUE(me.Write());
  }
  void PressKey() {
    compat::InjectKey(static_cast<Window *>(gApplication->GetWindow())->GetHandle(), 'A', true);
    compat::InjectKey(static_cast<Window *>(gApplication->GetWindow())->GetHandle(), 'A', false);
  }
  GamehallSandbox program;
};
} // namespace

TEST_F(DemoTest, TitleCardsRunUntilAKeyAndThePlayerIsReadBack) {
  SandboxShell &shell = *program.shell();
  RequestDemo();
  program.RunFrames(3);
  EXPECT_TRUE(DemoRoom::IsActive());
  EXPECT_EQ(shell.GetCurrentRoomNum(), 0) << "the title card";
  EXPECT_EQ(DemoRoom::GetStep(), -1);
  program.RunFrames(60);
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("gamehall-demo-title"));
  // The opening card's script takes 80 + 40 ticks before the next step may come; the
  // timing asks every tick meanwhile and skips nothing.
  // Chinese Checkers (step 0) plays itself for its 725 ticks, every seat a computer player;
  // then Reversi (step 1) with the guest in seat 0 counting as a computer player.
  shell.roomsStarted.clear();
  program.RunFrames(600);
  EXPECT_NE(std::find(shell.roomsStarted.begin(), shell.roomsStarted.end(), 6), shell.roomsStarted.end())
      << "Chinese Checkers's room";
  EXPECT_EQ(DemoRoom::GetStep(), 0);
  program.RunFrames(725);
  EXPECT_NE(std::find(shell.roomsStarted.begin(), shell.roomsStarted.end(), 14), shell.roomsStarted.end())
      << "Reversi's room";
  EXPECT_TRUE(DemoRoom::IsActive()) << "it never ends by itself";
  EXPECT_EQ(DemoRoom::GetStep(), 1);
  EXPECT_EQ(shell.GetCurrentRoomNum(), 14);
  EXPECT_STREQ(shell.GetMainPlayer()->GetSettings()->name, "guest") << "the guest sits in seat 0";
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("gamehall-demo-reversi"));
  shell.GetMainPlayer()->GetSettings()->attitude = 1; // a change the demonstration must not keep
  PressKey();
  program.RunFrames(3);
  EXPECT_FALSE(DemoRoom::IsActive());
  EXPECT_FALSE(shell.IsDemoRunning());
  EXPECT_EQ(shell.GetCurrentRoomNum(), 1000);
  Player &me = *shell.GetMainPlayer();
  EXPECT_STREQ(me.GetSettings()->name, "Dora");
  EXPECT_EQ(me.GetSettings()->attitude, 7) << "read back from his file";
  EXPECT_EQ(me.GetSettings()->kind, kPerson);
}

TEST_F(DemoTest, APlayerWhoseFileIsGoneLeavesSeatZeroEmpty) {
  Shell &shell = *program.shell();
  RequestDemo();
  program.RunFrames(10);
  ASSERT_TRUE(DemoRoom::IsActive());
  std::filesystem::remove(program.ProgramFolder() / "user0.log");
  PressKey();
  program.RunFrames(3);
  EXPECT_FALSE(DemoRoom::IsActive());
  EXPECT_EQ(shell.GetMainPlayer()->GetSettings()->kind, kEmptySeat) << "no default player in his place";
  EXPECT_EQ(shell.GetCurrentRoomNum(), 1000);
}

TEST(DemoSteps, SevenGamesInTheirOrderWithTheirTicks) {
  const int games[] = {6, 14, 13, 7, 18, 4, 16}, ticks[] = {725, 725, 1560, 1560, 1560, 1560, 1560};
  for (int step = 0; step < 7; ++step) {
    EXPECT_EQ(DemoStepGame(step), games[step]) << step;
    EXPECT_EQ(DemoStepTicks(step), ticks[step]) << step;
  }
  EXPECT_EQ(DemoStepGame(-1), -1);
  EXPECT_EQ(DemoStepTicks(-1), 100) << "the opening card";
}
