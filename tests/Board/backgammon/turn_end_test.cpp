// The end of a turn and the turn after it: a side that cannot move at all is passed over
// (on its bar against a closed board, or penned behind a six-point prime), the computer's
// choice to roll again instead of playing the opening roll, and the cube's race flag, which
// the last analysis with moves left set.
#include "backgammon/rules/BackgammonMatch.h"
#include "backgammon_test_support.h"
#include "common/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace backgammon {
namespace {

using test::MakePosition;
using test::Stack;

// A match at the position with seat 0 (colour 0) to move and the roll's two moves left.
BackgammonMatch Seat0ToMove(std::initializer_list<Stack> stacks, int die1, int die2, bool seat1Human = false) {
  BackgammonSettings options;
  options.useCube = true;
  BackgammonMatch m;
  m.NewGame(options, true, seat1Human);
  EXPECT_TRUE(m.OpeningRoll(1, 2));
  std::array<uint8_t, kStateRecordSize> r{};
  m.CaptureState(r.data());
  const BackPosition p = MakePosition(stacks, 0, die1, die2);
  for (int point = 0; point < kPointCount; ++point)
    r[19 + point] = static_cast<uint8_t>(static_cast<int8_t>(p.counts[static_cast<std::size_t>(point)]));
  r[49] = p.doubles;
  r[50] = static_cast<uint8_t>(p.dieOne);
  r[51] = static_cast<uint8_t>(p.dieTwo);
  r[52] = static_cast<uint8_t>(p.movesLeft);
  r[53] = r[54] = 3; // both seats have rolled
  r[61] = r[63] = 0;
  const char *bad = nullptr;
  EXPECT_TRUE(m.RebuildFromState(r.data(), &bad)) << bad;
  return m;
}

// Part of the reading: the opponent (colour 1) cannot move at all when it is on its bar
// against six points of colour 0's home held by two or more, or when all its stones stand
// on the point just behind six such points in a row (or on colour 0's 1-point, its own
// last point, or borne off).
TEST(BackgammonTurnEnd, OpponentMayMoveKnowsAShutOutSide) {
  const struct {
    const char *name;
    std::initializer_list<Stack> stacks;
    bool mayMove;
  } cases[] = {
      {"on the bar against a closed board",
       {{18, 0, 2}, {19, 0, 2}, {20, 0, 2}, {21, 0, 2}, {22, 0, 2}, {23, 0, 2}, {24, 1, 1}, {2, 1, 14}},
       false},
      {"on the bar against five closed points",
       {{18, 0, 2}, {19, 0, 2}, {20, 0, 2}, {21, 0, 2}, {22, 0, 2}, {23, 0, 1}, {24, 1, 1}, {2, 1, 14}},
       true},
      {"penned behind a prime", {{10, 0, 2}, {11, 0, 2}, {12, 0, 2}, {13, 0, 2}, {14, 0, 2}, {15, 0, 2}, {16, 1, 3}}, false},
      {"penned, with a stone on the last point", {{10, 0, 2}, {11, 0, 2}, {12, 0, 2}, {13, 0, 2}, {14, 0, 2}, {15, 0, 2}, {16, 1, 3}, {0, 1, 1}},
       false},
      {"a stone two points behind the prime", {{10, 0, 2}, {11, 0, 2}, {12, 0, 2}, {13, 0, 2}, {14, 0, 2}, {15, 0, 2}, {16, 1, 3}, {17, 1, 1}},
       true},
      {"a stone past the prime", {{10, 0, 2}, {11, 0, 2}, {12, 0, 2}, {13, 0, 2}, {14, 0, 2}, {15, 0, 2}, {16, 1, 3}, {5, 1, 1}},
       true},
      {"a five-point prime", {{11, 0, 2}, {12, 0, 2}, {13, 0, 2}, {14, 0, 2}, {15, 0, 2}, {16, 1, 3}}, true},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(OpponentMayMove(MakePosition(c.stacks, 0, 3, 1)), c.mayMove) << c.name;
    // The same seen from the other side.
    EXPECT_EQ(OpponentMayMove(test::Mirrored(MakePosition(c.stacks, 0, 3, 1))), c.mayMove) << c.name << ", mirrored";
  }
}

TEST(BackgammonTurnEnd, AShutOutSideIsPassedOverAndTheMoverThrowsAgain) {
  struct Move {
    int from, to;
  };
  const struct {
    const char *name;
    std::initializer_list<Stack> stacks;
    int die1, die2;
    Move moves[2];
    bool shutOut;
  } cases[] = {
      // 7 to 13 to 18 closes the board against the stone on the bar.
      {"on the bar", {{18, 0, 1}, {19, 0, 2}, {20, 0, 2}, {21, 0, 2}, {22, 0, 2}, {23, 0, 2}, {7, 0, 1}, {24, 1, 1}, {2, 1, 14}},
       6, 5, {{7, 13}, {13, 18}}, true},
      {"on the bar, a point left open",
       {{18, 0, 1}, {19, 0, 2}, {20, 0, 2}, {21, 0, 2}, {22, 0, 2}, {23, 0, 1}, {7, 0, 1}, {24, 1, 1}, {2, 1, 14}}, 6, 5,
       {{7, 13}, {13, 18}}, false},
      // Colour 0 plays stones from 0; colour 1's three stones on 16 face the prime.
      {"penned", {{10, 0, 2}, {11, 0, 2}, {12, 0, 2}, {13, 0, 2}, {14, 0, 2}, {15, 0, 2}, {0, 0, 3}, {16, 1, 3}}, 2, 1,
       {{0, 2}, {0, 1}}, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    BackgammonMatch m = Seat0ToMove(c.stacks, c.die1, c.die2);
    const int seat1Rolls = m.RollCount(1), seat0Rolls = m.RollCount(0);
    for (const Move &move : c.moves) ASSERT_TRUE(m.Move(move.from, move.to)) << move.from << " to " << move.to;
    ASSERT_TRUE(m.AwaitingRoll()) << "the turn is over";
    EXPECT_EQ(m.OpponentShutOut(), c.shutOut);
    EXPECT_EQ(m.SeatToMove(), c.shutOut ? 0 : 1);
    EXPECT_EQ(m.RollCount(1), seat1Rolls) << "the shut-out seat never rolled";
    if (!c.shutOut) continue;
    ASSERT_TRUE(m.Roll(4, 3)) << "the mover throws again";
    EXPECT_EQ(m.RollCount(0), seat0Rolls + 1);
    EXPECT_FALSE(m.OpponentShutOut());
  }
}

// Part of the reading: the candidates are 6-2, 5-2, 5-1, 4-3, 4-1, 3-2 and 2-1 in either
// order; skill 3 always rolls one again, skill 2 when a draw of 4 is below 3 or else a draw
// of 3 below 2, skill 1 when a draw of 3 is below 2.
bool ReadingRollsAgain(int a, int b, int skill, Random &r) {
  const int hi = a > b ? a : b, lo = a > b ? b : a;
  const bool candidate = (hi == 6 && lo == 2) || (hi == 5 && (lo == 2 || lo == 1)) || (hi == 4 && (lo == 3 || lo == 1)) ||
                         (hi == 3 && lo == 2) || (hi == 2 && lo == 1);
  if (!candidate) return false;
  if (skill == 3) return true;
  if (skill == 2) {
    if (r.Next(4) < 3) return true;
    return r.Next(3) < 2;
  }
  return r.Next(3) < 2;
}

TEST(BackgammonTurnEnd, WantsRollAgainTakesTheWeakThrowsAtEachSkill) {
  int rolledAgain[4] = {};
  for (int skill = 1; skill <= 3; ++skill)
    for (int seed = 1; seed <= 40; ++seed)
      for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
          Random ours(static_cast<uint32_t>(seed * 97 + a * 7 + b)), reading(static_cast<uint32_t>(seed * 97 + a * 7 + b));
          const bool again = WantsRollAgain(a, b, skill, ours);
          ASSERT_EQ(again, ReadingRollsAgain(a, b, skill, reading)) << a << "-" << b << " skill " << skill;
          ASSERT_EQ(ours.Next(1000), reading.Next(1000)) << "the same draws, " << a << "-" << b << " skill " << skill;
          rolledAgain[skill] += again;
        }
  // 14 of the 36 throws are candidates: skill 3 takes them all, the others most of them.
  EXPECT_EQ(rolledAgain[3], 14 * 40);
  EXPECT_GT(rolledAgain[2], rolledAgain[1]);
  EXPECT_LT(rolledAgain[1], 14 * 40);
}

TEST(BackgammonTurnEnd, TheComputerThatWinsTheOpeningWith21RollsAgainOnlyWhenItMay) {
  for (const bool mustUseRoll : {false, true}) {
    BackgammonSettings options;
    options.mustUseRoll = mustUseRoll;
    BackgammonMatch m;
    m.NewGame(options, true, false);
    ASSERT_TRUE(m.OpeningRoll(2, 1)) << "seat 1, the computer, wins";
    ASSERT_EQ(m.SeatToMove(), 1);
    Random random(7);
    EXPECT_EQ(m.ComputerRollsAgain(3, random), !mustUseRoll);
    if (mustUseRoll) continue;
    ASSERT_TRUE(m.Roll(6, 6));
    EXPECT_EQ(m.RollCount(1), 1) << "the new roll replaces the opening roll";
    EXPECT_FALSE(m.ComputerRollsAgain(3, random)) << "only the opening roll may be thrown again";
  }
}

// Seat 0's last move, 10 to 14, breaks contact: the cube of seat 1, the computer, on its next
// turn still reads the race flag of the analysis before that move (contact), as the weighted
// counts without a race (17 against 16: no double), not the pip counts of the race (27
// against 91: a double).
TEST(BackgammonTurnEnd, TheCubeReadsTheRaceFlagOfTheLastAnalysisWithMovesLeft) {
  BackgammonMatch m = Seat0ToMove({{18, 0, 14}, {10, 0, 1}, {0, 1, 14}, {12, 1, 1}}, 4, 3);
  ASSERT_TRUE(m.MayMove(18, 21));
  ASSERT_TRUE(m.Move(18, 21));
  ASSERT_TRUE(m.Move(10, 14));
  ASSERT_EQ(m.SeatToMove(), 1);
  ASSERT_TRUE(m.AwaitingRoll());
  BoardMarks scratch{};
  int rear = -1;
  ASSERT_TRUE(TestRace(m.Position(), scratch, rear)) << "contact is broken now";
  EXPECT_FALSE(m.RaceFlag());
  Random a(3), b(3);
  ASSERT_TRUE(ShouldOfferDouble(m.Position(), true, 1, 3, a)) << "the race's rule would double";
  ASSERT_FALSE(ShouldOfferDouble(m.Position(), false, 1, 3, b));
  Random random(3);
  EXPECT_FALSE(m.ComputerOffersDouble(3, random));
  // The computer's own next analysis with moves left sees the race.
  ASSERT_TRUE(m.Roll(2, 1));
  EXPECT_TRUE(m.RaceFlag());
}

} // namespace
} // namespace backgammon
