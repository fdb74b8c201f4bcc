#include "battletest.h"
#include "battleships/rules/BattleVolley.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
std::set<std::pair<int, int>> Chosen(const BattleSide &side) {
  std::set<std::pair<int, int>> chosen;
  for (int i = 0; i < side.GetNumTargeted(); ++i)
    chosen.insert({side.Target(i).x, side.Target(i).y});
  return chosen;
}

void CheckLegalFleet(const BattleSide &side) {
  int covered = 0;
  for (int k = 0; k < kBattleShips; ++k) {
    const BattleShip &ship = side.Ship(k);
    for (int i = 0; i < ship.GetLength(); ++i) {
      ASSERT_TRUE(IsBattleSquare(ship.SegmentX(i), ship.SegmentY(i)));
      EXPECT_EQ(side.OwnGrid()[ship.SegmentX(i)][ship.SegmentY(i)].ship, k);
    }
  }
  for (const auto &column : side.OwnGrid())
    for (const BattleCell &cell : column)
      covered += cell.ship != SHIP_NONE;
  EXPECT_EQ(covered, 17);
}
} // namespace

TEST(BattleAI, FirstSalvoComesFromTheHuntAtEverySkill) {
  for (int skill = 1; skill <= 3; ++skill) {
    Battle b(0, skill);
    Battle::Place(b.one, kRowsFleet);
    b.two.ChooseTargets(false);
    EXPECT_EQ(b.two.GetNumTargeted(), 6) << skill;
    EXPECT_EQ(Chosen(b.two).size(), 6u);
  }
}

TEST(BattleAI, LoneHitIsFollowedRightAndBelow) {
  Battle b(2, 2);
  b.one.OwnGrid()[4][4].state = SQUARESTATE_HIT;
  b.two.ChooseTargets(false);
  EXPECT_EQ(Chosen(b.two), (std::set<std::pair<int, int>>{{5, 4}, {4, 5}}));
}

TEST(BattleAI, TwoHitsInAColumnAreFollowedAtTheirEndsFirst) {
  Battle b(2, 2);
  b.one.OwnGrid()[4][4].state = SQUARESTATE_HIT;
  b.one.OwnGrid()[4][5].state = SQUARESTATE_HIT;
  b.two.ChooseTargets(false);
  EXPECT_EQ(Chosen(b.two), (std::set<std::pair<int, int>>{{4, 3}, {4, 6}}));
}

TEST(BattleAI, ExpertLeavesWeakFollowUpsToTheHunt) {
  // Two pairs of hits give three squares of score 2; a lone hit gives two of score 1. With
  // three chosen the expert hunts the rest; the intermediate player takes the two.
  for (int skill : {2, 3}) {
    Battle b(6, skill);
    for (auto [x, y] : {std::pair{4, 4}, {4, 5}, {0, 9}, {1, 9}, {8, 1}})
      b.one.OwnGrid()[x][y].state = SQUARESTATE_HIT;
    b.two.ChooseTargets(false);
    ASSERT_EQ(b.two.GetNumTargeted(), 6);
    const std::set<std::pair<int, int>> first = {{b.two.Target(0).x, b.two.Target(0).y},
                                                 {b.two.Target(1).x, b.two.Target(1).y},
                                                 {b.two.Target(2).x, b.two.Target(2).y}};
    EXPECT_EQ(first, (std::set<std::pair<int, int>>{{4, 3}, {4, 6}, {2, 9}})) << skill;
    const bool tookScoreOne = b.two.Target(3).x == 9 && b.two.Target(3).y == 1;
    EXPECT_EQ(tookScoreOne, skill == 2) << skill;
  }
}

TEST(BattleAI, OneTargetWithOnlyThePatrolBoatLeft) {
  Battle b(0, 3);
  Battle::Place(b.two, kRowsFleet);
  for (int type = 0; type < 4; ++type)
    for (int i = 0; i < kBattleShipLength[type]; ++i)
      b.two.RegisterHitOnOwnShip(b.two.Ship(type).SegmentX(i), b.two.Ship(type).SegmentY(i));
  b.two.ChooseTargets(false);
  EXPECT_EQ(b.two.GetNumTargeted(), 1);
}

TEST(BattleAI, PlacedFleetsAreLegalAtEverySkill) {
  for (int skill = 1; skill <= 3; ++skill)
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      Battle b(0, skill);
      BattleHost::SeedRandom(seed);
      b.two.PlaceFleetRandomly();
      CheckLegalFleet(b.two);
    }
}

namespace {
// The random numbers of a test, in the order the computer draws them.
std::vector<int> gScript;
size_t gNext = 0;
int Scripted(int n) {
  const int v = gNext < gScript.size() ? gScript[gNext] : 0;
  ++gNext; // counts the draws past the script's end too
  return n > 0 ? v % n : 0;
}
struct ScriptedRandom {
  explicit ScriptedRandom(std::vector<int> numbers) {
    gScript = std::move(numbers);
    gNext = 0;
    BattleHost::SetRandom(Scripted);
  }
  ~ScriptedRandom() { BattleHost::SetRandom(nullptr); }
};
} // namespace

// The intermediate hunt's walk stops at the square it chose in the pass before; that pass
// adds nothing and the next pass draws its start again (x0 = 2 x 1, y0 = 0 gives (2, 0)).
TEST(BattleAI, IntermediateWalkStoppedByAChosenSquareDrawsAgain) {
  Battle b(2, 2);
  // colour 1, offset 0; pass 1 starts at (0, 0); pass 2 at (0, 0) again; pass 3 at (2, 0).
  ScriptedRandom script({1, 0, 0, 0, 0, 0, 1, 0});
  b.two.Init(1, &b.one);
  b.two.ChooseTargets(false);
  EXPECT_EQ(Chosen(b.two), (std::set<std::pair<int, int>>{{0, 0}, {2, 0}}));
  EXPECT_EQ(gNext, 8u) << "three passes, two numbers each";
}

// No walk can reach the one free square: walks of its column parity meet the square chosen
// above it first, the others never visit its column. There alone the first free square in
// row order is taken, so the choice ends.
TEST(BattleAI, IntermediateWalkThatNoStartCanFinishFallsBackAndEnds) {
  Battle b(2, 2);
  ScriptedRandom script({1, 0}); // colour 1: (x0 + y0) even
  b.two.Init(1, &b.one);
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y)
      b.one.OwnGrid()[x][y].state = SQUARESTATE_MISS;
  b.two.shotsFired = 98;
  b.one.OwnGrid()[1][0].state = b.one.OwnGrid()[1][9].state = SQUARESTATE_EMPTY;
  b.two.ToggleTarget(1, 9, false);
  ASSERT_EQ(b.two.GetNumTargeted(), 1);
  b.two.ChooseTargets(false); // must end
  EXPECT_EQ(b.two.GetNumTargeted(), 2);
  EXPECT_EQ(b.one.OwnGrid()[1][0].state, SQUARESTATE_TARGETED);
  EXPECT_EQ(gNext, 2u) << "only the colour and offset: no pass is drawn where no walk can choose";
}

// The evaluation trace writes each free square's score whole ("%i"), a hit as H.
TEST(BattleAI, EvaluationTraceWritesWholeScores) {
  Battle b(6, 2);
  static std::string trace;
  trace.clear();
  BattleHost::SetTrace([](const char *line) { trace += line; });
  // Runs of three hits on each side of (5, 5): its follow-up value is 4 x 3 = 12, and (1, 5)
  // and (9, 5) beside the row's runs score 3.
  for (auto [x, y] : {std::pair{5, 2}, {5, 3}, {5, 4}, {5, 6}, {5, 7}, {5, 8}, {2, 5}, {3, 5}, {4, 5}, {6, 5}, {7, 5}, {8, 5}})
    b.one.OwnGrid()[x][y].state = SQUARESTATE_HIT;
  b.two.ChooseTargets(true);
  BattleHost::SetTrace(nullptr);
  EXPECT_NE(trace.find("5|03HHH12HHH3\n"), std::string::npos) << trace;
}

TEST(BattleAI, ExpertPatternPhasesRunOutAndTheChoiceEnds) {
  // Only squares off the expert's checkerboard are free: all four phases find nothing.
  Battle b(6, 3);
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y)
      b.one.OwnGrid()[x][y].state = SQUARESTATE_MISS;
  b.two.shotsFired = 98;
  b.one.OwnGrid()[0][1].state = b.one.OwnGrid()[1][0].state = SQUARESTATE_EMPTY;
  b.one.OwnGrid()[0][1].state = SQUARESTATE_EMPTY;
  b.two.ChooseTargets(false);
  EXPECT_EQ(b.two.GetNumTargeted(), 2);
}

// The expert's pattern past phase 3, hunting colour 1 and offset 0 (phases 0 to 3 cover the
// squares with x + y odd, all fired at here). Phase 4 and above repeat the same twelve
// candidates (2, 0) (6, 0) (0, 2) (4, 2) (8, 2) (2, 4) (6, 4) (0, 6) (4, 6) (8, 6) (2, 8)
// (6, 8); a pass from candidate 0 tries candidates 0, 1, 3, 4, 6, 7, 9 and 10 only. One
// missile; every square but the free ones fired at.
TEST(BattleAI, ExpertPatternPastItsPhasesDrawsAgainWhileACandidateIsFree) {
  struct Case {
    const char *what;
    std::vector<std::pair<int, int>> free;
    std::vector<int> script; // colour, offset, then one start a pass
    std::pair<int, int> chosen;
    size_t draws;
  };
  const Case cases[] = {
      {"candidate 2, (0, 2), is free but missed from 0: the next pass draws 2 and takes it",
       {{0, 0}, {0, 2}}, {1, 0, 0, 0, 0, 0, 0, 2}, {0, 2}, 8},
      {"no phase-4 candidate free, phase 0's candidate 4, (7, 2), missed from 0: the first free "
       "square in row order",
       {{0, 0}, {7, 2}}, {1, 0, 0, 0, 0, 0, 0}, {0, 0}, 7},
      {"no candidate of any phase free: the first free square in row order",
       {{0, 4}, {8, 0}}, {1, 0, 0, 0, 0, 0, 0}, {8, 0}, 7},
  };
  for (const Case &c : cases) {
    Battle b(1, 3);
    ScriptedRandom script(c.script);
    b.two.Init(1, &b.one);
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 10; ++y)
        b.one.OwnGrid()[x][y].state = SQUARESTATE_MISS;
    for (auto [x, y] : c.free)
      b.one.OwnGrid()[x][y].state = SQUARESTATE_EMPTY;
    b.two.shotsFired = 100 - int(c.free.size());
    b.two.ChooseTargets(false);
    EXPECT_EQ(Chosen(b.two), (std::set<std::pair<int, int>>{c.chosen})) << c.what;
    EXPECT_EQ(gNext, c.draws) << c.what;
  }
}

// Both sides play by the computer's rules to the end at every pair of skills, with legal
// shots only.
TEST(BattleAI, WholeBattlesAtEverySkillPair) {
  for (int skillOne = 1; skillOne <= 3; ++skillOne)
    for (int skillTwo = 1; skillTwo <= 3; ++skillTwo)
      for (int missiles : {0, 1, 6}) {
        Battle b(missiles, skillOne);
        BattleHost::SeedRandom(uint32_t(skillOne * 31 + skillTwo * 7 + missiles));
        b.one.PlaceFleetRandomly();
        Battle::gSkill = skillTwo;
        b.two.PlaceFleetRandomly();
        int volleys = 0;
        while (GetBattleResult(b.one, b.two) == BATTLE_ONGOING) {
          ASSERT_LT(++volleys, 101) << "a battle must end within 100 volleys";
          Battle::gSkill = skillOne;
          b.one.ChooseTargets(false);
          Battle::gSkill = skillTwo;
          b.two.ChooseTargets(false);
          for (BattleSide *side : {&b.one, &b.two}) {
            ASSERT_TRUE(side->IsTargetListFull());
            std::set<std::pair<int, int>> chosen = Chosen(*side);
            ASSERT_EQ(int(chosen.size()), side->GetNumTargeted());
            for (auto [x, y] : chosen)
              ASSERT_EQ(side->Opp(x, y).state, SQUARESTATE_TARGETED);
          }
          PlayVolleyAtOnce(b.one, b.two);
          if (GetBattleResult(b.one, b.two) == BATTLE_ONGOING) {
            EXPECT_EQ(b.one.GetNumTargeted(), 0);
            EXPECT_EQ(b.two.GetNumTargeted(), 0);
          }
        }
        EXPECT_LE(b.one.shotsFired, 100);
        EXPECT_LE(b.two.shotsFired, 100);
      }
}
