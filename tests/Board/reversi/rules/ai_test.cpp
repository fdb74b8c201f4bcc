// The computer player: its choice in small cases, its scoring parts, and whole games of
// computer against computer at every pair of skills.
#include "reversi/rules/ReversiAI.h"
#include "reversi/rules/ReversiEdgeTable.h"
#include "reversi/rules/ReversiHost.h"
#include "reversitest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// Plays a game from the start; each seat searches at its own skill. The number of discs placed.
int PlayGame(int skill0, int skill1, uint32_t seed) {
  ReversiHost::SeedRandom(seed);
  ReversiRules rules(1);
  ReversiPosition p;
  ReversiRules::SetStart(p, 0);
  auto ai = std::make_unique<ReversiAI>();
  int placed = 0;
  for (;;) {
    EXPECT_GT(rules.CountLegalMoves(p), 0);
    ai->Prepare(rules, p, placed, p.side == 0 ? skill0 : skill1);
    ai->Search();
    EXPECT_TRUE(rules.IsLegalMove(p, ai->BestX(), ai->BestY())) << Rows(p) << ai->BestX() << "," << ai->BestY();
    if (!rules.IsLegalMove(p, ai->BestX(), ai->BestY()))
      return -1;
    rules.ApplyMove(p, ai->BestX(), ai->BestY());
    ++placed;
    const int next = rules.NextTurn(p, p.side);
    if (next == 0)
      return placed;
    if (next == 1)
      p.side = static_cast<int16_t>(1 - p.side);
  }
}
} // namespace

TEST(ReversiAI, ComputerAgainstComputerEndsLegallyAtEverySkillPair) {
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b) {
      const int placed = PlayGame(a, b, static_cast<uint32_t>(a * 10 + b));
      EXPECT_GT(placed, 8) << a << " against " << b;
      EXPECT_LE(placed, 60);
    }
}

TEST(ReversiAI, PlaysTheOnlyLegalSquare) {
  const char *rows[8] = {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXO", "XXXXXX.."};
  ReversiRules rules(1);
  ReversiPosition p = Board(rows, 0);
  ASSERT_EQ(rules.CountLegalMoves(p), 1);
  for (int skill = 1; skill <= 3; ++skill) {
    auto ai = std::make_unique<ReversiAI>();
    ai->Prepare(rules, p, 58, skill);
    ai->Search();
    EXPECT_EQ(ai->BestX(), 7);
    EXPECT_EQ(ai->BestY(), 7);
  }
}

TEST(ReversiAI, TakesTheWipeOut) {
  ReversiRules rules(1);
  // X to move; (0, 0) wipes out the last O discs.
  const char *wipe[8] = {".OX.....", "O.......", "X.......", "........", "........", "........", "........", "...X...."};
  auto ai = std::make_unique<ReversiAI>();
  for (int skill = 1; skill <= 3; ++skill) {
    ai->Prepare(rules, Board(wipe, 0), 20, skill);
    ai->Search();
    EXPECT_EQ(ai->BestX(), 0) << skill;
    EXPECT_EQ(ai->BestY(), 0) << skill;
  }
}

TEST(ReversiAI, EqualRootSquaresGoToTheFirstInOrder) {
  // In the opening every leaf scores 0..99 at random; with random values fixed at 0 every
  // square ties and the first legal square, (2, 4), is played.
  ReversiHost::SetRandom([](int) { return 0; });
  ReversiRules rules(1);
  ReversiPosition p;
  ReversiRules::SetStart(p, 0);
  auto ai = std::make_unique<ReversiAI>();
  ai->Prepare(rules, p, 0, 3);
  ai->Search();
  EXPECT_EQ(ai->BestX(), 2);
  EXPECT_EQ(ai->BestY(), 4);
  ReversiHost::SetRandom(nullptr);
}

TEST(ReversiAI, ScoresGameOverAndSimplePositionsFromTheComputersView) {
  ReversiRules rules(1);
  const char *full[8] = {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO"};
  auto ai = std::make_unique<ReversiAI>();
  ReversiPosition root = Board(full, 0);
  ai->Prepare(rules, root, 60, 3);
  EXPECT_EQ(ai->GameOverScore(Board(full, 0)), 16000000);
  EXPECT_EQ(ai->GameOverScore(Board(full, 1)), 16000000) << "turned to the computer's view";
  const char *wiped[8] = {"X.......", "........", "........", "........", "........", "........", "........", "........"};
  EXPECT_EQ(ai->GameOverScore(Board(wiped, 1)), 1000000);
  const char *open[8] = {"X......O", "........", "...XO...", "...OX...", "........", "........", "........", "O......."};
  EXPECT_EQ(ai->GameOverScore(Board(open, 0)), kReversiNoValue);
  // Computer (X): 3 discs + 1 corner; opponent 4 discs + 2 corners.
  EXPECT_EQ(ai->SimpleScore(Board(open, 1)), (3 + 20) - (4 + 40));
}

TEST(ReversiAI, WeightsAndRatio) {
  EXPECT_EQ(ReversiAI::EdgeWeight(1), 318);
  EXPECT_EQ(ReversiAI::EdgeWeight(8), 362);
  EXPECT_EQ(ReversiAI::MobilityWeight(25), 100);
  EXPECT_EQ(ReversiAI::MobilityWeight(26), 101);
  EXPECT_EQ(ReversiAI::Ratio(3, 1), 333);
  EXPECT_EQ(ReversiAI::Ratio(1, 3), -333) << "truncates toward zero";
  EXPECT_EQ(ReversiAI::Ratio(0, 0), 0);
}

TEST(ReversiAI, EdgeValuesReadEachEdgeForTheSideToMove) {
  ReversiRules rules(1);
  const char *rows[8] = {"XX......", "........", "........", "...XO...", "...OX...", "........", "........", "O......."};
  auto ai = std::make_unique<ReversiAI>();
  ReversiPosition p = Board(rows, 0);
  ai->Prepare(rules, p, 30, 3);
  EXPECT_EQ(ai->EdgeValue(p, 0), 1900) << "row 0: xx......";
  EXPECT_EQ(ai->EdgeValue(p, 1), -700) << "row 7: o.......";
  ReversiPosition q = p;
  q.side = 1; // O to move: row 0 reads oo...... for O, negated for the computer
  EXPECT_EQ(ai->EdgeValue(q, 0), -kReversiEdgeTable[2 + 2 * 3]);
  // X square (1, 1) held by the computer next to an empty corner: a penalty.
  const char *x[8] = {"........", ".X......", "........", "...XO...", "...OX...", "........", "........", "........"};
  EXPECT_EQ(ai->XSquarePenalty(Board(x, 0), 1, 1, 0, 0), -15000 * 30 / 60);
  EXPECT_EQ(ai->XSquarePenalty(Board(x, 0), 6, 6, 7, 7), 0);
}

TEST(ReversiAI, ASkillOutsideTheRangeSearchesAsExpert) {
  ReversiRules rules(1);
  ReversiPosition p;
  ReversiRules::SetStart(p, 0);
  auto ai = std::make_unique<ReversiAI>();
  for (int skill : {0, 4, -1}) {
    ai->Prepare(rules, p, 0, skill);
    EXPECT_EQ(ai->Skill(), 3);
    EXPECT_EQ(ai->MaxDepth(), 4);
  }
  ai->Prepare(rules, p, 0, 1);
  EXPECT_EQ(ai->MaxDepth(), 2);
}
