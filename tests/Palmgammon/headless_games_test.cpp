// Whole games of the computer against a random player, driven step by step as the
// idle events would: every turn must end on a position the standard rules allow.
#include "gammon_test_support.h"

#include <gtest/gtest.h>

#include <random>

namespace gammon {
namespace {

// One game's outcome. The result stays -1 unless the host reported one, and finished is false when
// the step limit ran out first.
struct GameRun {
  bool finished = false;
  int turnsChecked = 0;
  int illegalTurns = 0;
  int result = -1;
};

// The one seed feeds both of the fixture's generators and the random player, so the same arguments
// replay the same game and a failing combination can be run again.
GameRun PlayOneGame(int skill, bool doubling, uint32_t seed) {
  test::GameFixture f;
  f.rand15 = test::Rand15(seed);
  f.random.Seed(seed);
  f.prefs.settings.skill = uint8_t(skill);
  f.prefs.settings.doublingEnabled = doubling;
  f.prefs.settings.doubleOnTiedFirstRoll = doubling;
  f.prefs.settings.rerollTiedFirstRoll = 1;
  std::mt19937 human(seed);
  GameRun run;
  Board turnStart;
  bool inTurn = false;
  // Closes the turn opened at kRolled. Clearing inTurn first counts the turn once, though the end
  // states may last for many steps, and a kTurnStart before the first roll counts nothing.
  auto checkTurn = [&] {
    if (!inTurn) return;
    inTurn = false;
    ++run.turnsChecked;
    // The reference gives the set of positions reachable by complete plays from the roll. The key
    // of the board as it stands now must be in that set.
    if (!test::ReferenceFullPlays(turnStart).count(test::PositionKey(f.game.board()))) ++run.illegalTurns;
  };
  f.game.ResumeGame();
  // The bound turns a game that gets stuck into an unfinished run instead of an endless loop.
  for (int step = 0; step < 200000 && f.host.results.empty(); ++step) {
    Board &b = f.game.board();
    if (b.turnState == kOpeningRoll && b.countdown == 0) f.game.RollRequest();
    if (b.turnState == kTurnStart && b.countdown == 0 && b.sideToMove == kHuman) {
      // The random player asks for a double on about one turn start in eight. With doubling off,
      // the short circuit draws no number.
      if (doubling && human() % 8 == 0) f.game.RequestDouble(kHuman);
      f.game.RollRequest();
    }
    if (b.turnState == kRolled) {
      // The copy is taken before any stone has moved, since the board changes in place during the
      // turn.
      turnStart = b;
      // The reference needs the full roll: 3-3 gives uses {2, 2}, four moves of 3, and 3-1 gives
      // {1, 1}.
      turnStart.uses = {uint8_t(b.dice[0] == b.dice[1] ? 2 : 1), uint8_t(b.dice[0] == b.dice[1] ? 2 : 1)};
      inTurn = true;
    }
    // The count is checked first because it is the divisor of the random pick.
    if (b.turnState == kMoving && b.sideToMove == kHuman && f.game.moves().count > 0) {
      const Move &m = f.game.moves().moves[human() % f.game.moves().count];
      f.game.MakeMove(m.from, m.to);
    }
    f.game.RunTurnStateMachine();
    uint32_t now = f.game.board().turnState;
    // A pause ends the turn only once the side has changed; a pause with the roller still to move
    // is part of the same turn.
    if (now == kTurnStart || now == kGameOver || (now == kPause && f.game.board().sideToMove != turnStart.sideToMove))
      checkTurn();
  }
  run.finished = !f.host.results.empty();
  if (run.finished) run.result = f.host.results.front();
  return run;
}

TEST(GammonHeadlessGames, EverySkillFinishesWithLegalPlaysOnly) {
  for (int skill : {kBeginner, kIntermediate, kExpert}) {
    for (bool doubling : {false, true}) {
      for (uint32_t seed = 1; seed <= 3; ++seed) {
        GameRun run = PlayOneGame(skill, doubling, seed * 7919 + uint32_t(skill) * 31 + doubling);
        EXPECT_TRUE(run.finished) << "skill " << skill << " doubling " << doubling << " seed " << seed;
        EXPECT_EQ(run.illegalTurns, 0) << "skill " << skill << " seed " << seed;
        // With doubling a declined cube can end a game early, so one checked turn is enough there.
        EXPECT_GT(run.turnsChecked, doubling ? 0 : 10);
        EXPECT_GE(run.result, kResultWon);
        EXPECT_LE(run.result, kResultWereBackgammoned);
      }
    }
  }
}

// The expert computer beats a random mover nearly always; a rule gone wrong shows here first.
TEST(GammonHeadlessGames, ExpertBeatsARandomMover) {
  int computerWins = 0;
  const int games = 12;
  for (uint32_t seed = 100; seed < 100 + games; ++seed) {
    GameRun run = PlayOneGame(kExpert, false, seed);
    ASSERT_TRUE(run.finished);
    // Results from kResultResigned upward are the human's losses, so each adds one win for the
    // computer.
    computerWins += run.result >= kResultResigned;
  }
  // At least 9 of the 12 games.
  EXPECT_GE(computerWins, games * 3 / 4);
}

TEST(GammonHeadlessGames, StoredGameResumesMidComputerTurn) {
  test::GameFixture f;
  f.prefs.settings.skill = kExpert;
  f.game.ResumeGame();
  // Run until the computer has queued moves still to play.
  bool found = false;
  for (int step = 0; step < 100000 && !found; ++step) {
    Board &b = f.game.board();
    if ((b.turnState == kOpeningRoll || b.turnState == kTurnStart) && b.countdown == 0 && b.sideToMove != kComputer)
      f.game.RollRequest();
    if (b.turnState == kMoving && b.sideToMove == kHuman && f.game.moves().count > 0)
      f.game.MakeMove(f.game.moves().moves[0].from, f.game.moves().moves[0].to);
    f.game.RunTurnStateMachine();
    // A queued move must still be waiting when the record is copied, or the resumed game would
    // have nothing left to play out.
    found = f.game.board().turnState == kMoving && f.game.board().sideToMove == kComputer && f.game.board().queueCount > 0;
  }
  ASSERT_TRUE(found);
  auto stored = f.prefs.Bytes();

  test::GameFixture resumed;
  ASSERT_TRUE(resumed.prefs.Read(stored));
  resumed.game.ResumeGame();
  EXPECT_EQ(resumed.game.board(), f.game.board());
  EXPECT_EQ(resumed.game.moves().count, f.game.moves().count);
  // Both play out the queued moves the same way.
  while (f.game.board().queueCount > 0 || f.game.board().turnState != kMoving) {
    // Once the turn has left the computer there are no queued moves of its own to compare.
    if (f.game.board().sideToMove != kComputer) break;
    f.game.RunTurnStateMachine();
    resumed.game.RunTurnStateMachine();
    ASSERT_EQ(resumed.game.board(), f.game.board());
  }
}

} // namespace
} // namespace gammon
