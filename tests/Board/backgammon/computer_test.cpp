// The computer side's choice of one stone move: the opening table, entering, bearing off,
// running home, prepared moves and the shared operations, on seeded positions.
#include "backgammon_test_support.h"

#include "backgammon/rules/BackgammonMatch.h"
#include "backgammon/rules/ComputerPlayer.h"
#include "common/Random.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace backgammon {
namespace {

using test::MakePosition;

struct Analysed {
  BackPosition p;
  BoardMarks marks{};
  TurnFlags flags;
  StrategyState s;
};

Analysed Analyse(const BackPosition &p, RollCounts rolls = {9, 9}, StrategyState s = {}) {
  Analysed a{p, {}, {}, s};
  AnalysePosition(a.p, a.marks, a.flags);
  ChoosePhase(a.p, a.marks, a.flags, rolls, a.s);
  return a;
}

std::pair<int, int> Choose(Analysed &a, int skill, uint32_t seed = 7, ComputerReport *report = nullptr) {
  Random random(seed);
  ComputerPlayer player(a.p, a.marks, a.flags.isRace, a.s, skill, random);
  auto move = player.ChooseMove();
  if (report) *report = player.Report();
  return move ? std::pair{move->from, move->to} : std::pair{-1, -1};
}

// The opening roll's winner plays the whole turn; the moves in its own numbering.
std::vector<std::pair<int, int>> OpeningTurn(int big, int small, int skill, uint32_t seed) {
  BackgammonSettings options;
  options.mustRollAgain = big == small;
  BackgammonMatch match;
  match.NewGame(options, false, false);
  if (big == small)
    match.OpeningRoll(6, 1), match.Roll(big, small);
  else
    match.OpeningRoll(big, small); // seat 1, colour 1, wins
  Random random(seed);
  std::vector<std::pair<int, int>> moves;
  while (match.SeatToMove() == 1 && match.Position().movesLeft > 0) {
    auto move = match.ChooseComputerMove(skill, random);
    if (!move || !match.Move(move->from, move->to)) break;
    moves.emplace_back(move->from, move->to);
  }
  return moves;
}

TEST(BackgammonComputer, OpeningTableBySkill) {
  using Moves = std::vector<std::pair<int, int>>;
  struct Case {
    int big, small, skill;
    Moves moves;
  } cases[] = {
      {6, 1, 1, {{23, 17}, {23, 22}}},
      {6, 1, 2, {{12, 6}, {7, 6}}},
      {6, 5, 3, {{23, 17}, {17, 12}}},
      {4, 3, 3, {{12, 8}, {12, 9}}},
      {4, 3, 1, {{23, 19}, {23, 20}}},
      {5, 3, 2, {{7, 2}, {5, 2}}},
      {2, 1, 1, {{23, 21}, {23, 22}}},
      {5, 5, 2, {{12, 7}, {7, 2}, {12, 7}, {7, 2}}},
      {6, 6, 3, {{12, 6}, {23, 17}, {12, 6}, {23, 17}}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(OpeningTurn(c.big, c.small, c.skill, 3), c.moves) << c.big << "-" << c.small << " skill " << c.skill;
}

TEST(BackgammonComputer, EnteringHitsBeforeCoveringAndReportsABlockedBoard) {
  // 6-1 enters on 18 (a blot of the opponent) or 23 (open): the hit comes first.
  Analysed hit = Analyse(MakePosition({{kBarLight, 1, 1}, {5, 1, 14}, {18, 0, 1}, {12, 0, 14}}, 1, 6, 1));
  ASSERT_EQ(hit.s.phase, kEntering);
  ComputerReport report;
  EXPECT_EQ(Choose(hit, 3, 7, &report), std::pair(kBarLight, 18));
  EXPECT_FALSE(report.blockedEntry);
  // Three made points of the opponent's home board: the entry is a comment.
  Analysed blocked = Analyse(
      MakePosition({{kBarLight, 1, 1}, {5, 1, 14}, {19, 0, 2}, {20, 0, 2}, {21, 0, 2}, {12, 0, 9}}, 1, 6, 1));
  EXPECT_EQ(Choose(blocked, 2, 7, &report), std::pair(kBarLight, 18));
  EXPECT_TRUE(report.blockedEntry);
}

TEST(BackgammonComputer, RaceBearOffAndRunHome) {
  struct Case {
    const char *name;
    BackPosition p;
    int skill;
    std::pair<int, int> move;
    int nextTo; // the prepared second part's target, or -1
  } cases[] = {
      {"every home point held, 6-5: the 5 bears off exactly",
       MakePosition({{0, 1, 2}, {1, 1, 2}, {2, 1, 2}, {3, 1, 3}, {4, 1, 3}, {5, 1, 3}, {20, 0, 15}}, 1, 6, 5), 3,
       {4, kTrayLight}, -1},
      {"2-1 with stones on the 6- and 3-points: the 3-point stone goes off with both, the 2 first",
       MakePosition({{5, 1, 1}, {2, 1, 1}, {20, 0, 15}}, 1, 2, 1), 3, {2, 0}, kTrayLight},
      {"3-1, nothing bears off: the 1 fills the empty 1-point",
       MakePosition({{5, 1, 4}, {4, 1, 4}, {1, 1, 7}, {20, 0, 15}}, 1, 3, 1), 3, {1, 0}, -1},
      {"all inside the outer board at skill 1: from the 7-point first",
       MakePosition({{6, 1, 1}, {9, 1, 1}, {20, 0, 15}}, 1, 4, 1), 1, {6, 5}, -1},
      {"the same at skill 3: from the 12-point side down",
       MakePosition({{6, 1, 1}, {9, 1, 1}, {20, 0, 15}}, 1, 4, 1), 3, {9, 5}, -1},
      {"colour 0 in the mirror of the first case",
       MakePosition({{23, 0, 2}, {22, 0, 2}, {21, 0, 2}, {20, 0, 3}, {19, 0, 3}, {18, 0, 3}, {3, 1, 15}}, 0, 6, 5), 3,
       {19, kTrayDark}, -1},
  };
  for (const Case &c : cases) {
    Analysed a = Analyse(c.p);
    ASSERT_TRUE(a.flags.isRace) << c.name;
    EXPECT_EQ(Choose(a, c.skill), c.move) << c.name;
    EXPECT_EQ(a.s.pendingNext ? a.s.nextTo : -1, c.nextTo) << c.name;
  }
}

TEST(BackgammonComputer, PreparedMovesArePlayedAsTheyStand) {
  BackPosition p = BackPosition::Initial();
  p.mover = 1;
  p.SetRoll(6, 5);
  Analysed first = Analyse(p, {2, 1});
  ASSERT_EQ(first.s.phase, kTwoPartMove);
  EXPECT_EQ(Choose(first, 2), std::pair(23, 17));
  EXPECT_TRUE(first.s.pendingNext);
  // The next stone move finishes the run with the same stone and clears the second part.
  BackPosition after = first.p;
  ASSERT_TRUE(PlayMarkedMove(after, first.marks, 23, 17));
  Analysed second = Analyse(after, {2, 1}, first.s);
  ASSERT_EQ(second.s.phase, kTwoPartMove);
  EXPECT_EQ(Choose(second, 2), std::pair(17, 12));
  EXPECT_FALSE(second.s.pendingNext);

  // A prepared move the marks do not allow gives way to the first legal move and the plan goes.
  StrategyState broken;
  broken.pendingPlan = true;
  broken.plan[0] = {3, 0, 0}; // no stone of the side on point 3
  broken.plan[1] = {0, kTrayLight, 0};
  Analysed off = Analyse(p, {2, 1}, broken);
  ASSERT_EQ(off.s.phase, kPreparedMove);
  ComputerReport report;
  const auto move = Choose(off, 2, 7, &report);
  EXPECT_TRUE(report.fellBack);
  EXPECT_EQ(LegalSlot(off.p, off.marks, move.first, move.second) >= 0, true);
  EXPECT_FALSE(off.s.pendingNext);
}

TEST(BackgammonComputer, AFirstPartThatHitsWithTheWayClearDropsTheSecond) {
  // Colour 1 holds every point below 10; its first part hits the blot on 10.
  BackPosition p = MakePosition({{0, 1, 2}, {1, 1, 2}, {2, 1, 2}, {3, 1, 2}, {4, 1, 2}, {5, 1, 1}, {6, 1, 1}, {7, 1, 1},
                                 {8, 1, 1}, {9, 1, 1}, {13, 1, 1}, {10, 0, 1}, {22, 0, 14}},
                                1, 3, 2);
  StrategyState s;
  s.phase = kTwoPartMove;
  s.firstFrom = 13;
  s.firstTo = 10;
  s.nextFrom = 10;
  s.nextTo = 8;
  Analysed a = Analyse(p, {9, 9}, s);
  a.s = s; // the prepared move as it stands
  Random random(1);
  ComputerPlayer player(a.p, a.marks, a.flags.isRace, a.s, 3, random);
  const auto move = player.ChooseMove();
  ASSERT_TRUE(move);
  EXPECT_EQ(move->to, 10);
  EXPECT_FALSE(a.s.pendingNext);
  EXPECT_EQ(a.s.nextFrom, -1);
}

TEST(BackgammonComputer, SharedOperations) {
  Analysed a = Analyse(MakePosition({{12, 1, 2}, {5, 1, 13}, {7, 0, 1}, {20, 0, 14}}, 1, 5, 3));
  Random random(1);
  ComputerPlayer player(a.p, a.marks, a.flags.isRace, a.s, 3, random);
  // 12 with the 5 reaches 7: a wanted point that differs is refused and nothing is chosen.
  EXPECT_FALSE(player.TryMove(12, 7, 9));
  EXPECT_FALSE(player.moveChosen);
  EXPECT_TRUE(player.TryMove(12, 7, 7));
  EXPECT_TRUE(player.moveChosen);
  EXPECT_EQ(player.RelIndex(24, 0), kBarDark);
  EXPECT_EQ(player.RelIndex(26, 0), kTrayDark);
  EXPECT_EQ(player.RelIndex(3, 0), 20);
  EXPECT_EQ(player.RelIndex(3, 1), 3);
  EXPECT_TRUE(player.IsSafeLanding(kTrayLight));
  EXPECT_TRUE(player.IsSafeLanding(5));
  EXPECT_FALSE(player.IsSafeLanding(28));
  EXPECT_FALSE(player.IsSafeLanding(3)); // empty but in the own home board
}

TEST(BackgammonComputer, MakePointWithADoublePreparesAPlanForMovesThreeAndFour) {
  // 2-2: two stones of the 14-point walk to the 10-point one after the other.
  BackPosition p = MakePosition({{13, 1, 2}, {5, 1, 13}, {20, 0, 15}}, 1, 2, 2);
  Analysed a = Analyse(p);
  Random random(1);
  ComputerPlayer player(a.p, a.marks, false, a.s, 3, random);
  ASSERT_TRUE(player.MakePoint(9, 1));
  EXPECT_EQ(std::pair(player.fromPoint, player.toPoint), std::pair(13, 11));
  EXPECT_TRUE(a.s.pendingPlan);
  EXPECT_EQ(a.s.plan[0].from, 13);
  EXPECT_EQ(a.s.plan[1].to, 9);
}

TEST(BackgammonComputer, SideQueries) {
  // Colour 1 to move; colour 0 holds 19, 20 and 21 of colour 1's entry points.
  BackPosition p = MakePosition({{5, 1, 1}, {4, 1, 1}, {3, 1, 13}, {19, 0, 2}, {20, 0, 2}, {21, 0, 2}, {12, 0, 9}}, 1, 3, 1);
  Analysed a = Analyse(p);
  Random random(1);
  ComputerPlayer player(a.p, a.marks, a.flags.isRace, a.s, 3, random);
  EXPECT_EQ(player.CountBlockedEntryPoints(), 3);
  EXPECT_EQ(player.CountHomeBlots(), 2);
  EXPECT_TRUE(player.TraysClose());
  EXPECT_FALSE(player.IsTrappedBehindPrime());
  BackPosition trapped = MakePosition({{23, 1, 1}, {5, 1, 14}, {16, 0, 2}, {17, 0, 2}, {18, 0, 2}, {19, 0, 2},
                                       {20, 0, 2}, {21, 0, 2}, {0, 0, 3}},
                                      1, 3, 1);
  Analysed t = Analyse(trapped);
  ComputerPlayer penned(t.p, t.marks, t.flags.isRace, t.s, 3, random);
  EXPECT_TRUE(penned.IsTrappedBehindPrime());
}

// Runs one routine on the analysed position the way another routine would call it.
std::pair<int, int> RunRoutine(const BackPosition &p, int skill, void (ComputerPlayer::*routine)(),
                               StrategyState *state = nullptr) {
  Analysed a = Analyse(p);
  StrategyState s;
  Random random(1);
  ComputerPlayer player(a.p, a.marks, a.flags.isRace, state ? *state : s, skill, random);
  (player.*routine)();
  return player.moveChosen ? std::pair{player.fromPoint, player.toPoint} : std::pair{-1, -1};
}

TEST(BackgammonComputer, MakeHomePointsTakesTheTargetsInTheSkillsOrder) {
  // 3-1 makes either the 5-point (from 8 and 6) or the bar point (from 10 and 8).
  const BackPosition p = MakePosition({{5, 1, 3}, {7, 1, 3}, {9, 1, 3}, {1, 0, 2}}, 1, 3, 1);
  EXPECT_EQ(RunRoutine(p, 1, &ComputerPlayer::MakeHomePoints), std::pair(7, 4));
  EXPECT_EQ(RunRoutine(p, 2, &ComputerPlayer::MakeHomePoints), std::pair(7, 4));
  EXPECT_EQ(RunRoutine(p, 3, &ComputerPlayer::MakeHomePoints), std::pair(9, 6));
}

TEST(BackgammonComputer, AgainstAStoneOnTheBarTheHighestBlotInTheHomeBoardIsPointedOnFirst) {
  const BackPosition p =
      MakePosition({{3, 1, 3}, {5, 1, 3}, {7, 1, 3}, {2, 0, 1}, {4, 0, 1}, {kBarDark, 0, 1}, {20, 0, 5}}, 1, 3, 1);
  EXPECT_EQ(RunRoutine(p, 3, &ComputerPlayer::MakeHomePoints), std::pair(7, 4));
}

TEST(BackgammonComputer, ExtendPrimeMakesTheSixthPointFirst) {
  const BackPosition p = MakePosition(
      {{6, 1, 2}, {7, 1, 2}, {8, 1, 2}, {9, 1, 2}, {10, 1, 2}, {12, 1, 1}, {14, 1, 1}, {20, 0, 15}}, 1, 3, 1);
  StrategyState s;
  EXPECT_EQ(RunRoutine(p, 3, &ComputerPlayer::ExtendPrime, &s), std::pair(14, 11));
  EXPECT_TRUE(s.pendingNext);
  EXPECT_EQ(std::pair(s.nextFrom, s.nextTo), std::pair(12, 11));
}

TEST(BackgammonComputer, RunBackStonesSplitsAPairOnlyWhenAheadInThePipCount) {
  // A pair on the opponent's 5-point, a 2-1 whose single steps land in reach of its blot.
  const BackPosition ahead = MakePosition({{20, 1, 2}, {1, 1, 13}, {16, 0, 1}, {0, 0, 14}}, 1, 2, 1);
  const BackPosition behind = MakePosition({{20, 1, 2}, {1, 1, 13}, {16, 0, 1}}, 1, 2, 1);
  ASSERT_LT(PipCount(ahead, 1), PipCount(ahead, 0));
  ASSERT_GT(PipCount(behind, 1), PipCount(behind, 0));
  EXPECT_EQ(RunRoutine(ahead, 3, &ComputerPlayer::RunBackStones), std::pair(20, 18));
  EXPECT_EQ(RunRoutine(behind, 3, &ComputerPlayer::RunBackStones), std::pair(-1, -1));
}

TEST(BackgammonComputer, PlayGeneralAttacksFirst) {
  const BackPosition p = MakePosition({{5, 1, 3}, {7, 1, 3}, {9, 1, 3}, {1, 0, 2}}, 1, 3, 1);
  StrategyState s;
  ASSERT_FALSE(s.attackMode);
  EXPECT_TRUE(RunRoutine(p, 2, &ComputerPlayer::PlayGeneral, &s).first >= 0);
  EXPECT_TRUE(s.attackMode);
}

} // namespace
} // namespace backgammon
