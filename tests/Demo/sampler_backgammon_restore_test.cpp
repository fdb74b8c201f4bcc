// Gamesampler's Backgammon: a restored game is in progress as its saved record says, so New
// asks about a running game restored over a new one and not about a new one restored over a
// running game.
#include "sampler_sandbox.h"
#include "Demo/SamplerBackgammonRoom.h"
#include "backgammon/BackgammonAction.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/rules/BackAnalysis.h"
#include "shell/Player.h"
#include "voklib/vokroom.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {
const int kMainScreen = 1000;

TEST(SamplerBackgammonRestore, ARestoredGameIsInProgressAsItsRecordSays) {
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Ann");
  ASSERT_TRUE(program.shell()->GetMainPlayer()->SetFileName("user0.log"));
  program.RunUntilRoom(kMainScreen);
  gCurrentRoom->ButtonPressed(DemoShell::kBackgammon);
  program.RunUntilRoom(DemoShell::kBackgammon, 60);
  ASSERT_NE(dynamic_cast<SamplerBackgammonRoom *>(gCurrentShellRoom), nullptr);
  BackgammonGame &game = *roomBack->theGame;
  const auto waiting = [&] { return roomBack->GetScript()->GetState() == 3 && !game.IsThrowing(); };
  const auto runUntil = [&](const std::function<bool()> &done) {
    for (int frame = 0; frame < 3000 && !done(); ++frame) program.RunFrames(1);
  };
  runUntil(waiting);
  ASSERT_TRUE(roomBack->IsGameOver()) << "before the first throw";
  std::array<uint8_t, backgammon::kStateRecordSize> fresh{}, running{};
  roomBack->GetSaveData(fresh.data());
  game.PostAction(backgammon::kActionRoll, 1, 2); // seat 0 wins the opening
  runUntil(waiting);
  ASSERT_EQ(game.match.SeatToMove(), 0);
  roomBack->GetSaveData(running.data());

  roomBack->NewGame(true);
  program.RunFrames(3);
  runUntil(waiting);
  ASSERT_TRUE(roomBack->IsGameOver()) << "a new game";
  roomBack->SetSaveData(running.data());
  program.RunFrames(2);
  EXPECT_FALSE(roomBack->IsGameOver()) << "the restored game is in progress";
  compat::ScriptMessageBoxAnswers({IDNO});
  roomBack->NewGame(false);
  EXPECT_EQ(compat::ShownMessageBoxes().size(), 1u) << "New asks";
  EXPECT_EQ(game.match.SeatToMove(), 0) << "and the answer No keeps the game";

  roomBack->SetSaveData(fresh.data());
  program.RunFrames(2);
  EXPECT_TRUE(roomBack->IsGameOver()) << "the restored game has not started";
  compat::ScriptMessageBoxAnswers({});
}

// A seat handed to the computer while the person's stone is on its way: the turn is not
// taken over then; once the stone has landed the computer plays the rest of the turn.
TEST(SamplerBackgammonRestore, ASeatHandedToTheComputerWhileAStoneMovesPlaysOnOnceItHasLanded) {
  SamplerSandbox program;
  program.Start();
  program.SignInMainPlayer("Ann");
  ASSERT_TRUE(program.shell()->GetMainPlayer()->SetFileName("user0.log"));
  program.RunUntilRoom(kMainScreen);
  gCurrentRoom->ButtonPressed(DemoShell::kBackgammon);
  program.RunUntilRoom(DemoShell::kBackgammon, 60);
  BackgammonGame &game = *roomBack->theGame;
  const auto runUntil = [&](const std::function<bool()> &done) {
    for (int frame = 0; frame < 3000 && !done(); ++frame) program.RunFrames(1);
  };
  runUntil([&] { return roomBack->GetScript()->GetState() == 3 && !game.IsThrowing(); });
  game.PostAction(backgammon::kActionRoll, 1, 2); // seat 0 wins the opening with 2-1
  runUntil([&] { return game.AwaitingHumanMove() && roomBack->GetScript()->GetState() == 3; });
  ASSERT_TRUE(game.AwaitingHumanMove());
  ASSERT_TRUE(game.PostMove(11, 13, true)); // the 2
  ASSERT_TRUE(game.IsCarrying());
  Player computer;
  computer.Reset(0, kComputerPlayer);
  ASSERT_TRUE(roomBack->PrepareSeatChange(0, &computer, false));
  program.shell()->GetSeatPlayer(0)->GetSettings()->kind = kComputerPlayer;
  roomBack->Resume(false, -1);
  EXPECT_EQ(roomBack->GetScript()->GetState(), 3) << "the turn is not taken over meanwhile";
  runUntil([&] { return game.match.SeatToMove() == 1; });
  ASSERT_EQ(game.match.SeatToMove(), 1);
  EXPECT_EQ(backgammon::PipCount(game.match.Position(), 0), 167 - 3) << "seat 0's 2-1 is played whole";
}

} // namespace
