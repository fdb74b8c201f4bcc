// A game's flow between two people: the opening roll, turns, the cube, resigning and the
// records.
#include "backgammon/rules/BackgammonMatch.h"
#include "backgammon/rules/BackMoves.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace backgammon {
namespace {

// Plays whole games through the match object, giving it the dice and answers that two people would
// supply. The usual path is an opening roll that settles who starts, then a cube decision or a
// roll, then moves until the turn passes by itself. Seat 1 plays Light and moves towards lower
// points, seat 0 plays Dark and moves upwards. This helper gives the settings for games with a
// cube and a limit on automatic doubles.
BackgammonSettings WithCube(int autoDoubles) {
  BackgammonSettings s;
  s.useCube = true;
  s.autoDoubles = autoDoubles;
  return s;
}

TEST(BackgammonMatchFlow, TiedOpeningRollsDoubleTheCentredCube) {
  BackgammonMatch m;
  m.NewGame(WithCube(2), true, true);
  EXPECT_FALSE(m.OpeningRoll(3, 3));
  EXPECT_FALSE(m.OpeningRoll(5, 5));
  // Two ties took the cube from 1 to 2 to 4; the third is still a tie but leaves it at 4.
  EXPECT_FALSE(m.OpeningRoll(1, 1)); // no automatic double left
  EXPECT_EQ(m.Cube().Value(), 4);
  EXPECT_EQ(m.Cube().Cel(), 7);
  // The first argument is seat 1's die and the second seat 0's, so 2 against 6 starts seat 0.
  ASSERT_TRUE(m.OpeningRoll(2, 6)); // seat 0's die is higher
  EXPECT_EQ(m.SeatToMove(), 0);
  EXPECT_EQ(m.Position().movesLeft, 2);
  EXPECT_TRUE(m.MayRoll()); // may roll again by default
  EXPECT_FALSE(m.MayDouble());
}

// Options changed before the first opening throw are the game's; after it (a tie too) they
// wait for the next game.
TEST(BackgammonMatchFlow, OptionsChangeOnlyBeforeTheFirstThrow) {
  BackgammonMatch m;
  m.NewGame(BackgammonSettings(), true, true);
  m.ChangeOptions(WithCube(1));
  EXPECT_FALSE(m.OpeningRoll(4, 4));
  EXPECT_EQ(m.Cube().Value(), 2) << "the automatic double of the new options";
  // Had these options counted, the next tie would have turned the cube to 4.
  m.ChangeOptions(WithCube(3));
  EXPECT_FALSE(m.OpeningRoll(2, 2));
  EXPECT_EQ(m.Cube().Value(), 2) << "the tie started the game: still one automatic double";
  m.ChangeOptions(BackgammonSettings());
  ASSERT_TRUE(m.OpeningRoll(1, 5));
  EXPECT_EQ(m.Position().movesLeft, 2);
  ASSERT_TRUE(m.Move(11, 16)); // Dark's 5 and 1
  ASSERT_TRUE(m.Move(16, 17));
  ASSERT_TRUE(m.AwaitingRoll());
  EXPECT_TRUE(m.MayDouble()) << "the cube stays the game's";
}

TEST(BackgammonMatchFlow, FirstRollChoices) {
  BackgammonSettings mustRollAgain;
  mustRollAgain.mustRollAgain = true;
  BackgammonMatch m;
  m.NewGame(mustRollAgain, true, true);
  ASSERT_TRUE(m.OpeningRoll(6, 1));
  EXPECT_EQ(m.SeatToMove(), 1);
  EXPECT_TRUE(m.AwaitingRoll());
  // With this option the opening throw settles only who starts; its dice cannot be played, so the
  // move is refused until a new roll.
  EXPECT_FALSE(m.Move(23, 17));

  BackgammonSettings mustUse;
  mustUse.mustUseRoll = true;
  m.NewGame(mustUse, true, true);
  ASSERT_TRUE(m.OpeningRoll(6, 1));
  EXPECT_FALSE(m.MayRoll());

  m.NewGame(BackgammonSettings(), true, true);
  ASSERT_TRUE(m.OpeningRoll(6, 1));
  EXPECT_TRUE(m.Move(12, 6)); // Light's 6
  EXPECT_FALSE(m.MayRoll()); // playing the roll gives up rolling again
  EXPECT_TRUE(m.CanUndo());
  EXPECT_TRUE(m.Undo());
  // Undo has to bring back the mover, dice and moves left as well as the stones, so the whole
  // position is compared with a newly built one.
  EXPECT_EQ(m.Position(), [] { BackPosition p = BackPosition::Initial(); p.mover = 1; p.SetRoll(6, 1); return p; }());
}

TEST(BackgammonMatchFlow, RefusedDoublesAndResignationsScoreTheCube) {
  BackgammonMatch m;
  m.NewGame(WithCube(0), true, true);
  ASSERT_TRUE(m.OpeningRoll(4, 2));
  EXPECT_FALSE(m.MayDouble()); // the opening roll is played first
  ASSERT_TRUE(m.Move(12, 8));
  ASSERT_TRUE(m.Move(8, 6));
  EXPECT_EQ(m.SeatToMove(), 0);
  ASSERT_TRUE(m.MayDouble());
  // The argument is the opponent's answer: true takes the double and turns the cube, false ends
  // the game.
  ASSERT_TRUE(m.Double(true));
  EXPECT_EQ(m.Cube().Value(), 2);
  EXPECT_FALSE(m.MayDouble()); // seat 1 owns the cube now
  ASSERT_TRUE(m.Roll(3, 1));
  ASSERT_TRUE(m.Move(16, 19));
  ASSERT_TRUE(m.Move(18, 19));
  ASSERT_TRUE(m.MayDouble()); // seat 1 redoubles, seat 0 refuses
  ASSERT_TRUE(m.Double(false));
  EXPECT_TRUE(m.GameWon());
  EXPECT_EQ(m.WinnerSeat(), 1);
  // A refused redouble scores the cube as it stood before the offer, 2 and not 4.
  EXPECT_EQ(m.Points(), 2);

  BackgammonSettings seats[2];
  m.RecordResult(seats);
  EXPECT_EQ(seats[1].netPoints, 2);
  EXPECT_EQ(seats[1].wins, 1);
  EXPECT_EQ(seats[0].netPoints, -2);
  EXPECT_EQ(seats[0].gamesPlayed, 1);

  m.NewGame(WithCube(3), true, false);
  // Three ties use up the three automatic doubles, 1 to 2 to 4 to 8, which is what the resignation
  // then costs.
  for (int i = 0; i < 3; ++i) m.OpeningRoll(2, 2);
  ASSERT_TRUE(m.OpeningRoll(1, 5));
  m.Resign(); // seat 0, on roll, gives up at 8
  EXPECT_EQ(m.WinnerSeat(), 1);
  EXPECT_EQ(m.Points(), 8);
  BackgammonSettings records[2];
  m.RecordResult(records);
  EXPECT_EQ(records[0].netPoints, -8);
  EXPECT_EQ(records[1].gamesPlayed, 0); // a computer seat keeps no statistics
}

TEST(BackgammonMatchFlow, TwoPeoplePlaySeededGamesToTheirEnd) {
  BackgammonSettings seats[2];
  int resigned = 0, doubled = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    std::mt19937 rng(seed);
    auto die = [&] { return std::uniform_int_distribution<int>(1, 6)(rng); };
    BackgammonMatch m;
    m.NewGame(WithCube(int(seed % 3)), true, true);
    while (!m.OpeningRoll(die(), die())) {}
    // The step limit turns a game that never ends into a failed check instead of a hanging test.
    for (int step = 0; step < 5000 && !m.GameWon(); ++step) {
      if (m.AwaitingRoll()) {
        if (m.MayDouble() && rng() % 8 == 0) {
          ++doubled;
          m.Double(rng() % 4 != 0);
          // Back to the loop condition, because a refused double has just ended the game; after an
          // accepted one the same seat still has to roll.
          continue;
        }
        if (rng() % 400 == 0) {
          ++resigned;
          m.Resign();
          continue;
        }
        ASSERT_TRUE(m.Roll(die(), die()));
        continue;
      }
      std::vector<MarkedMove> moves;
      const BoardMarks &marks = m.Marks();
      for (int from = 0; from <= kBarDark; ++from)
        for (int k = 0; k < 5; ++k)
          if (IsRealPoint(marks[from].dest[k]) && LegalSlot(m.Position(), marks, from, marks[from].dest[k]) == k)
            moves.push_back({from, k, marks[from].dest[k]});
      // A seat that is not waiting for a roll must have a move, so the match itself has to pass a
      // turn that has no legal play.
      ASSERT_FALSE(moves.empty()) << "seed " << seed;
      const MarkedMove &pick = moves[rng() % moves.size()];
      ASSERT_TRUE(m.Move(pick.from, pick.to));
      if (m.CanUndo() && rng() % 5 == 0) {
        ASSERT_TRUE(m.Undo());
      }
    }
    ASSERT_TRUE(m.GameWon()) << "seed " << seed;
    EXPECT_GE(m.Points(), 1);
    m.RecordResult(seats);
  }
  EXPECT_EQ(seats[0].gamesPlayed, 40);
  // Both seats are people and share these records over all the games, so what one wins the other
  // loses and the wins add up to 40.
  EXPECT_EQ(seats[0].netPoints + seats[1].netPoints, 0);
  EXPECT_EQ(seats[0].wins + seats[1].wins, 40);
  EXPECT_GT(doubled, 0);
}

} // namespace
} // namespace backgammon
