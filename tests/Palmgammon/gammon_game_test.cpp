/*
 * Drives the backgammon game through its turns without a window. A test puts a position into the
 * shared preferences record, then calls player actions or advances the state machine one step at a
 * time, and reads the outcome from the record and from the scripted host's lists of alerts,
 * results and sounds. Pauses and rolls are countdowns measured in steps, so the number of calls
 * between two checks matters. Changing a countdown's length means changing the loops here as well.
 */
#include "gammon_test_support.h"

#include <gtest/gtest.h>

namespace gammon {
namespace {

using test::GameFixture;
using test::MakeBoard;

// GoogleTest builds a new object for each test, so every test starts with its own record, host and
// equally seeded generators.
class GammonGameTest : public ::testing::Test, protected GameFixture {
protected:
  // The board is replaced behind the game's back, so the game has to rebuild what it derives from
  // it. Tests call MakeMove or TapBoard right after this, with no step of the state machine
  // between.
  void Enter(const Board &b) {
    prefs.board = b;
    game.BuildBoardSprites();
  }
  // Side 1 to move before its roll, the cube in the middle.
  void AtHumanTurnStart(bool doubling = true) {
    Board b = Board::Starting();
    b.firstTurnMark = 2;
    b.turnState = kTurnStart;
    b.sideToMove = kHuman;
    Enter(b);
    prefs.settings.doublingEnabled = doubling;
  }
};

TEST_F(GammonGameTest, NewGameStartsTheOpeningRollFromTheStartingBoard) {
  prefs.board.turnState = kNewGame;
  prefs.board.cubeExponent = 3;
  game.RunTurnStateMachine();
  EXPECT_EQ(prefs.board.turnState, kOpeningRoll);
  EXPECT_EQ(prefs.board.sideToMove, 0u);
  EXPECT_EQ(prefs.board.cubeExponent, 0);
  EXPECT_EQ(prefs.board.pips[0], 167u);
  EXPECT_GE(host.saves, 1);
  game.RunTurnStateMachine();
  // The state machine stays here however often it is stepped until RollRequest starts the
  // countdown; the eighth step after that shows the rolled dice.
  EXPECT_EQ(prefs.board.turnState, kOpeningRoll);  // waits for a roll request
  game.RollRequest();
  EXPECT_EQ(prefs.board.countdown, 8u);
  EXPECT_EQ(host.sounds.back(), kSoundRoll);
  for (int i = 0; i < 8; ++i) game.RunTurnStateMachine();
  EXPECT_EQ(prefs.board.turnState, kOpeningRolled);
  for (int die : prefs.board.dice) {
    EXPECT_GE(die, 1);
    EXPECT_LE(die, 6);
  }
}

// In the opening roll the first die belongs to the computer and the second to the human: 5-2 gives
// the computer the turn, 1-6 the human.
TEST_F(GammonGameTest, OpeningRollGivesTheFirstTurnToTheHigherDie) {
  struct Case {
    uint8_t computerDie, humanDie;
    uint32_t side;
  };
  for (Case c : {Case{5, 2, kComputer}, Case{1, 6, kHuman}}) {
    prefs.board = Board::Starting();
    prefs.board.turnState = kOpeningRolled;
    prefs.board.sideToMove = 0;
    prefs.board.dice = {c.computerDie, c.humanDie};
    game.RunTurnStateMachine();
    EXPECT_EQ(prefs.board.sideToMove, c.side);
    EXPECT_EQ(prefs.board.turnState, kRolled);
  }
}

// The tie raises the cube from 1 to 2 and stays on show for 30 steps. The last of them goes back
// to the opening roll with the countdown already at 8, so no roll request is needed.
TEST_F(GammonGameTest, TiedOpeningRollDoublesAndRerollsWhenBothSettingsAreOn) {
  prefs.settings.doubleOnTiedFirstRoll = 1;
  prefs.settings.rerollTiedFirstRoll = 1;
  prefs.board.turnState = kOpeningRolled;
  prefs.board.sideToMove = 0;
  prefs.board.dice = {4, 4};
  game.RunTurnStateMachine();
  EXPECT_EQ(prefs.board.cubeExponent, 1);
  EXPECT_EQ(prefs.board.turnState, kOpeningRolled);
  EXPECT_EQ(prefs.board.countdown, 30u);
  for (int i = 0; i < 30; ++i) game.RunTurnStateMachine();
  EXPECT_EQ(prefs.board.turnState, kOpeningRoll);
  EXPECT_EQ(prefs.board.countdown, 8u);
}

TEST_F(GammonGameTest, TiedOpeningRollWaitsForAnotherTapWithoutTheSettings) {
  prefs.board.turnState = kOpeningRolled;
  prefs.board.sideToMove = 0;
  prefs.board.dice = {2, 2};
  game.RunTurnStateMachine();
  EXPECT_EQ(prefs.board.cubeExponent, 0);
  EXPECT_EQ(prefs.board.turnState, kOpeningRoll);
  // A countdown of 0 means that no roll is under way, so the next step changes nothing.
  EXPECT_EQ(prefs.board.countdown, 0u);
  game.RunTurnStateMachine();
  EXPECT_EQ(prefs.board.turnState, kOpeningRoll);
}

TEST_F(GammonGameTest, SideWithoutMovesLosesTheTurnAfterAPause) {
  // Side 1's lone stone on 13 faces 19 and 18 closed: 6-5 cannot be played.
  Board b = MakeBoard({{13, kHuman, 1}, {18, kComputer, 2}, {19, kComputer, 2}, {1, kComputer, 11}}, kHuman, 6, 5);
  b.turnState = kRolled;
  Enter(b);
  game.RunTurnStateMachine();
  EXPECT_EQ(prefs.board.turnState, kPause);
  EXPECT_EQ(prefs.board.sideToMove, uint32_t(kComputer));
  // The first step has already handed the turn over and entered the pause. After 29 more steps it
  // still holds, and the 30th ends it.
  for (int i = 0; i < 29; ++i) game.RunTurnStateMachine();
  EXPECT_EQ(prefs.board.turnState, kPause);
  game.RunTurnStateMachine();
  EXPECT_EQ(prefs.board.turnState, kTurnStart);
  EXPECT_EQ(prefs.board.sideToMove, uint32_t(kComputer));
}

// Points 19 to 24 are all held by two stones of side 1, so the computer's stone on the bar cannot
// enter with any roll. Once 2 and 1 are played, the turn returns to side 1 without a pause for the
// computer, and the finished turn's moves can no longer be undone.
TEST_F(GammonGameTest, SameSideRollsAgainWhenTheOtherIsClosedOut) {
  Board b = MakeBoard({{19, kHuman, 2}, {20, kHuman, 2}, {21, kHuman, 2}, {22, kHuman, 2}, {23, kHuman, 2},
                       {24, kHuman, 2}, {10, kHuman, 3}, {kBar2, kComputer, 1}, {1, kComputer, 14}},
                      kHuman, 2, 1);
  Enter(b);
  ASSERT_TRUE(game.MakeMove(10, 12));
  // A move leaves the state at kMoveMade; this step returns it to kMoving while a die is still
  // left.
  game.RunTurnStateMachine();
  EXPECT_EQ(prefs.board.turnState, kMoving);
  ASSERT_TRUE(game.MakeMove(10, 11));
  game.RunTurnStateMachine();
  EXPECT_EQ(prefs.board.turnState, kTurnStart);
  EXPECT_EQ(prefs.board.sideToMove, uint32_t(kHuman));
  EXPECT_EQ(game.UndoDepth(), 0);
}

TEST_F(GammonGameTest, UndoTakesBackTheMovesOfTheTurn) {
  Board b = MakeBoard({{1, kHuman, 15}, {24, kComputer, 15}}, kHuman, 3, 2);
  Enter(b);
  Board before = prefs.board;
  ASSERT_TRUE(game.MakeMove(1, 4));
  EXPECT_EQ(prefs.board.turnState, kMoveMade);
  game.RunTurnStateMachine();
  ASSERT_TRUE(game.MakeMove(4, 6));
  // Undo works straight from kMoveMade, with no step between the calls. It restores the die uses
  // as well as the stones, and the move list is filled again.
  game.UndoMove();
  game.UndoMove();
  EXPECT_EQ(prefs.board.entries, before.entries);
  EXPECT_EQ(prefs.board.turnState, kMoving);
  EXPECT_EQ(prefs.board.uses, before.uses);
  EXPECT_GT(game.moves().count, 0);
  game.UndoMove();  // nothing left
  EXPECT_EQ(prefs.board.entries, before.entries);
}

TEST_F(GammonGameTest, IllegalMoveChangesNothing) {
  Board b = MakeBoard({{1, kHuman, 15}, {24, kComputer, 15}}, kHuman, 3, 2);
  Enter(b);
  // With 3 and 2 a stone on 1 can reach 3, 4 or 6, never 7. Comparing whole boards also covers
  // dice, uses and turn state.
  EXPECT_FALSE(game.MakeMove(1, 7));
  EXPECT_EQ(prefs.board, b);
}

TEST_F(GammonGameTest, TapsSelectMarkAndMoveAStone) {
  Board b = MakeBoard({{1, kHuman, 14}, {20, kHuman, 1}, {24, kComputer, 15}}, kHuman, 3, 1);
  Enter(b);
  EXPECT_TRUE(game.TapBoard(1));
  EXPECT_EQ(game.selected(), 1);
  auto markers = game.DestinationMarkers();
  // 1 -> 4 (die 1), 1 -> 5 (both dice), 1 -> 2 (die 2)
  ASSERT_EQ(markers.size(), 4u);
  EXPECT_EQ(markers[0].index, 4);
  EXPECT_EQ(markers[0].face, 3);
  EXPECT_EQ(markers[2].row, 16);
  EXPECT_TRUE(game.TapBoard(5));
  EXPECT_EQ(game.selected(), -1);
  EXPECT_EQ(prefs.board.StonesOf(kHuman, 5), 1);
  // -1 is what BoardIndexAt returns for a spot outside the board.
  EXPECT_FALSE(game.TapBoard(-1));
}

TEST_F(GammonGameTest, ComputerStonesCannotBePickedUp) {
  Board b = MakeBoard({{1, kHuman, 15}, {24, kComputer, 15}}, kComputer, 3, 2);
  Enter(b);
  EXPECT_FALSE(game.TapBoard(24));
  EXPECT_EQ(game.selected(), -1);
}

TEST_F(GammonGameTest, SixDoublesReachSixtyFourAndASeventhIsRefused) {
  AtHumanTurnStart();
  for (int i = 1; i <= 6; ++i) {
    // A side that doubled last may not double again, so the mark is cleared before each request to
    // let the same side go on.
    prefs.board.lastDoubler = 0;
    game.RequestDouble(kHuman);
    EXPECT_EQ(prefs.board.cubeExponent, i);
    EXPECT_EQ(prefs.board.lastDoubler, uint32_t(kHuman));
  }
  EXPECT_EQ(1 << prefs.board.cubeExponent, 64);
  prefs.board.lastDoubler = 0;
  host.alerts.clear();
  game.RequestDouble(kHuman);
  EXPECT_EQ(host.alerts, std::vector<int>{kDialogMaximumDoubles});
  // The limit holds in DoubleCube itself too, not just in the request that leads to it.
  game.DoubleCube();
  EXPECT_EQ(prefs.board.cubeExponent, 6);
}

TEST_F(GammonGameTest, RefusedDoubleRequestsExplainWhy) {
  struct Case {
    bool doubling;
    uint32_t state, lastDoubler;
    int notice;
  };
  // In the last case the human doubled last, so the cube is with the opponent.
  for (Case c : {Case{false, kTurnStart, 0, kDialogDoublingDisabled}, Case{true, kMoving, 0, kDialogDoubleOnlyBeforeRoll},
                 Case{true, kTurnStart, kHuman, kDialogOpponentOwnsCube}}) {
    AtHumanTurnStart(c.doubling);
    prefs.board.turnState = c.state;
    prefs.board.lastDoubler = c.lastDoubler;
    host.alerts.clear();
    game.RequestDouble(kHuman);
    EXPECT_EQ(host.alerts, std::vector<int>{c.notice});
    EXPECT_EQ(prefs.board.cubeExponent, 0);
  }
}

TEST_F(GammonGameTest, ComputerRefusingTheHumansDoubleLosesAtTheCubeValue) {
  // The computer is far behind in a race: it refuses.
  Board b = MakeBoard({{24, kHuman, 15}, {12, kComputer, 15}}, kHuman, 1, 1);
  b.turnState = kTurnStart;
  b.cubeExponent = 1;
  Enter(b);
  prefs.settings.doublingEnabled = 1;
  game.RequestDouble(kHuman);
  EXPECT_EQ(host.alerts, std::vector<int>{kDialogOpponentDeclined});
  EXPECT_EQ(host.results, std::vector<int>{kResultWon});
  EXPECT_EQ(prefs.stats.wins, 1u);
  // Side 1 needs 15 pips, the computer 180. The refused double does not count: exponent 1 scores 2
  // points, not 4.
  EXPECT_EQ(prefs.stats.pointsGained, 2u);
  EXPECT_EQ(prefs.board.turnState, kNewGame);
}

TEST_F(GammonGameTest, HumanDecliningTheComputersDoubleLoses) {
  Board b = MakeBoard({{13, kHuman, 15}, {3, kComputer, 15}}, kComputer, 1, 1);
  b.turnState = kTurnStart;
  Enter(b);
  prefs.settings.doublingEnabled = 1;
  // Answer 1 declines the offer. An empty answer list gives 0, which accepts, as the next test
  // relies on.
  host.answers = {1};
  game.RunTurnStateMachine();
  EXPECT_EQ(host.alerts, std::vector<int>{kDialogDoubleOffer});
  EXPECT_EQ(host.results, std::vector<int>{kResultResigned});
  EXPECT_EQ(prefs.stats.losses, 1u);
  EXPECT_EQ(prefs.stats.pointsLost, 1u);
}

TEST_F(GammonGameTest, AcceptedComputerDoubleTurnsTheCubeThenItRolls) {
  Board b = MakeBoard({{13, kHuman, 15}, {3, kComputer, 15}}, kComputer, 1, 1);
  b.turnState = kTurnStart;
  Enter(b);
  prefs.settings.doublingEnabled = 1;
  game.RunTurnStateMachine();
  EXPECT_EQ(prefs.board.cubeExponent, 1);
  EXPECT_EQ(prefs.board.lastDoubler, uint32_t(kComputer));
  game.RunTurnStateMachine();
  EXPECT_EQ(prefs.board.countdown, 8u);
  // Still one alert after the second step: the computer rolls instead of offering again in the
  // same turn.
  EXPECT_EQ(host.alerts.size(), 1u);
}

TEST_F(GammonGameTest, EndOfGameScoresGammonsAndBackgammons) {
  struct Case {
    const char *what;
    Board board;
    uint8_t exponent, singlePoint;
    int code;
    uint32_t points;
    bool humanWins;
  };
  // No stones of side 1 are listed, so MakeBoard puts all 15 in its tray and the human has won.
  auto over = [](std::initializer_list<test::Stones> s) { return MakeBoard(s, kHuman, 1, 2); };
  // Points are the cube value times 1, 2 for a gammon or 3 for a backgammon: cube 4 with a stone
  // left on 20, in the winner's home, gives 3 * 4 = 12. One stone borne off is enough to avoid the
  // gammon, as with 14 left on 10. The single point setting turns an undoubled gammon into a plain
  // win worth 1.
  const Case cases[] = {
      {"backgammon, cube 4", over({{20, kComputer, 1}, {4, kComputer, 14}}), 2, 0, kResultBackgammoned, 12, true},
      {"gammon", over({{10, kComputer, 15}}), 0, 0, kResultGammoned, 2, true},
      {"single game", over({{10, kComputer, 14}}), 1, 0, kResultWon, 2, true},
      {"single point setting", over({{3, kComputer, 15}}), 0, 1, kResultWon, 1, true},
      {"were gammoned", MakeBoard({{10, kHuman, 15}}, kHuman, 1, 2), 0, 0, kResultWereGammoned, 2, false},
      {"were backgammoned", MakeBoard({{kBar1, kHuman, 1}, {20, kHuman, 14}}, kHuman, 1, 2), 0, 0,
       kResultWereBackgammoned, 3, false},
      {"lost", MakeBoard({{20, kHuman, 13}}, kHuman, 1, 2), 0, 0, kResultLost, 1, false},
  };
  for (const Case &c : cases) {
    // Cleared for each case, since the checks below expect totals from exactly one game.
    prefs.stats = {};
    host.results.clear();
    Board b = c.board;
    b.cubeExponent = c.exponent;
    b.turnState = kGameOver;
    Enter(b);
    prefs.settings.undoubledGameCountsOne = c.singlePoint;
    game.RunTurnStateMachine();
    EXPECT_EQ(host.results, std::vector<int>{c.code}) << c.what;
    EXPECT_EQ(c.humanWins ? prefs.stats.pointsGained : prefs.stats.pointsLost, c.points) << c.what;
    EXPECT_EQ(prefs.stats.lastGamePoints, c.points) << c.what;
    EXPECT_EQ(c.humanWins ? prefs.stats.wins : prefs.stats.losses, 1u) << c.what;
    EXPECT_EQ(prefs.board.turnState, kNewGame) << c.what;
  }
}

TEST_F(GammonGameTest, ResignationCountsTheCubeWithoutGammon) {
  AtHumanTurnStart();
  prefs.board.cubeExponent = 2;
  game.EndGame(kHumanLoses);
  EXPECT_EQ(host.results, std::vector<int>{kResultResigned});
  // Exponent 2 gives 4 points. The loser has borne off nothing, yet resigning does not double that
  // as a gammon would.
  EXPECT_EQ(prefs.stats.pointsLost, 4u);
}

} // namespace
} // namespace gammon
