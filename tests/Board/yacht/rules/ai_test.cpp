// The computer player's choices on given dice.
#include "fakehost.h"

#include <gtest/gtest.h>

using namespace yacht;

namespace {
// A game held at a computer's decision, so that a case can put its own dice and used categories in
// place and call one part of the computer player directly. The host is declared before the game,
// which is built on it.
struct Table {
  FakeHost host;
  YachtGame game{host};
  explicit Table(int skill, int rollNumber) {
    host.kinds[0] = 1;
    host.SetSkill(skill);
    game.NewGame();
    // Stop at the computer's first decision, then set the roll number by hand.
    while (!(host.wakeAt >= 0 && host.nextState == kStateAfterRoll && !host.child))
      host.Tick(game);
    // The roll number names the coming roll: 2 means one roll has been made, 4 that none is left.
    // The faces these rolls give don't matter to cases that set their own dice afterwards.
    while (game.GetRollNumber() < rollNumber)
      game.MakeMove(kMoveRoll);
  }
  // A score of 0 closes a category, because only -1 marks an open one.
  void Use(std::initializer_list<int> categories) {
    for (int c : categories)
      game.Player(0).scores[c] = 0;
  }
};

// Negative entries are empty slots. The order of the rest is kept, so comparisons with the result
// also check the order in which dice were listed.
std::vector<int> Listed(const YachtMove &m) {
  std::vector<int> v;
  for (int8_t d : m.dice)
    if (d >= 0)
      v.push_back(d);
  return v;
}
} // namespace

TEST(Ai, FiveAlikeWithYachtOpenScoreYachtAtOnceForTheSkilled) {
  for (int skill : {2, 3}) {
    Table t(skill, 2);
    SetDice(t.game, {4, 4, 4, 4, 4});
    // The value and keeper functions are called directly here, outside MakeComputerMove, so the
    // faces are ranked by hand once the dice are set.
    t.game.RankFaces();
    EXPECT_EQ(t.game.ValueOfYacht(), 200);
    YachtMove m;
    EXPECT_EQ(t.game.KeepForYacht(m), kYacht);
    EXPECT_EQ(t.game.MakeComputerMove().category, kYacht) << skill;
  }
}

TEST(Ai, TheBeginnersTargets) {
  struct Case {
    int roll;
    std::initializer_list<int> dice, used;
    int category;
    std::vector<int> rerolled;
  } cases[] = {
      {2, {3, 3, 3, 3, 3}, {}, kThrees, {}},            // five alike, rolls left: their face at once
      {2, {2, 2, 2, 5, 6}, {}, -1, {3, 4}},             // twos: the 5 and the 6 again
      {4, {2, 2, 2, 5, 6}, {}, kTwos, {}},              // no rolls: Sixes, then three 2s take over
      {4, {1, 1, 1, 1, 2}, {kOnes, kFourOfAKind}, kChoice, {}},
  };
  for (const Case &c : cases) {
    Table t(1, c.roll);
    SetDice(t.game, c.dice);
    t.Use(c.used);
    t.game.RankFaces();
    YachtMove m;
    const int result = t.game.ChooseBeginnerMove(m);
    // In the table kChoice stands for any open category, not for Choice itself. With Ones and Four
    // of a Kind used, the result must be one of the others, and the dice listed for rolling are
    // not compared.
    if (c.category == kChoice) { // the greedy pass is random there: any open category
      EXPECT_TRUE(result >= 0 && t.game.IsCategoryOpen(result));
      continue;
    }
    EXPECT_EQ(result, c.category);
    EXPECT_EQ(Listed(m), c.rerolled);
  }
}

// Runs one category's keeper at a time. A result of -1 means roll the listed positions again; a
// category means score now. Skill changes the answer: for a Full House from 6 6 6 5 1 with one
// roll left, skill 2 rolls positions 3 and 4, while skill 3 keeps the 5 and rolls only the 1.
TEST(Ai, TheKeepers) {
  struct Case {
    int skill, roll;
    std::initializer_list<int> dice, used;
    int category; // whose keeper
    int result;
    std::vector<int> rerolled;
  } cases[] = {
      {2, 2, {3, 3, 4, 5, 6}, {kFourStraight}, kFiveStraight, -1, {0}},
      {3, 2, {1, 2, 4, 5, 6}, {}, kFourStraight, -1, {0, 1}},
      {2, 2, {1, 2, 4, 5, 6}, {}, kFourStraight, -1, {0, 4}},
      {2, 2, {1, 2, 3, 4, 6}, {}, kFourStraight, -1, {4}}, // a 4-straight: the 6 goes for the 5-straight
      {2, 2, {2, 3, 4, 5, 6}, {}, kFiveStraight, kFiveStraight, {}},
      {2, 2, {6, 6, 6, 2, 2}, {}, kFullHouse, kFullHouse, {}},
      {2, 3, {5, 5, 5, 5, 5}, {}, kFullHouse, -1, {0, 1}},
      {2, 3, {4, 4, 4, 4, 1}, {}, kFullHouse, -1, {0, 4}},
      {2, 3, {6, 6, 6, 5, 1}, {}, kFullHouse, -1, {3, 4}},
      {3, 3, {6, 6, 6, 5, 1}, {}, kFullHouse, -1, {4}},
      {2, 3, {4, 4, 1, 3, 6}, {}, kFullHouse, -1, {4, 3, 2}},
      {3, 3, {4, 4, 1, 3, 6}, {}, kFullHouse, -1, {3, 2}},
      {2, 3, {2, 2, 2, 2, 3}, {}, kFourOfAKind, -1, {4}},
      {2, 3, {2, 2, 2, 2, 5}, {}, kFourOfAKind, kFourOfAKind, {}},
      {2, 2, {2, 2, 2, 2, 4}, {}, kFourOfAKind, -1, {4}},
      {3, 3, {5, 5, 2, 2, 1}, {kFives}, kFourOfAKind, -1, {0, 1, 4}},
      {2, 3, {5, 5, 2, 2, 1}, {kFives}, kFourOfAKind, -1, {2, 3, 4}},
      {2, 3, {1, 2, 5, 6, 6}, {}, kChoice, -1, {0, 1}},
      {3, 2, {1, 2, 5, 6, 4}, {}, kChoice, -1, {0, 1, 4}},
      {2, 3, {1, 2, 5, 6, 6}, {kChoice}, kChoice, -1, {0, 1, 2, 3, 4}},
      {2, 3, {6, 1, 6, 3, 6}, {}, kSixes, -1, {1, 3}},
  };
  for (const Case &c : cases) {
    Table t(c.skill, c.roll);
    SetDice(t.game, c.dice);
    t.Use(c.used);
    t.game.RankFaces();
    YachtMove m;
    // The loop variable is a reference into the array, so the subtraction gives the row's index,
    // counted from 0; a copy would break it.
    EXPECT_EQ(t.game.RunKeeper(c.category, m), c.result) << "keeper " << c.category << " case " << (&c - cases);
    EXPECT_EQ(Listed(m), c.rerolled) << "keeper " << c.category << " case " << (&c - cases);
  }
}

TEST(Ai, ToggleListsCancelAKeptAndAnUnkeptDieOfTheSameFace) {
  Table t(2, 3);
  // A kept 4 that is re-rolled and an unkept 4 that is kept: neither is toggled.
  SetDice(t.game, {4, 3, 5, 6, 4}, {1, 0, 0, 0, 0});
  // Unlike a keeper's list, this one holds the dice whose kept state must change. Keeping 3 4 5 6
  // needs a single 4, and die 0 already supplies it, so only dice 1, 2 and 3 are toggled and die 4
  // is left to roll.
  const YachtMove m = t.game.MakeComputerMove();
  ASSERT_EQ(m.category, -1);
  EXPECT_EQ(Listed(m), (std::vector<int>{1, 2, 3}));
  for (int8_t d : m.dice)
    EXPECT_NE(d, 0) << "die 0 listed";
  for (int8_t d : m.dice)
    EXPECT_NE(d, 4) << "die 4 listed";
  // The trace puts dice in play first and kept ones in brackets, and counts rolls made: roll
  // number 3 appears as Roll #2.
  EXPECT_NE(t.host.trace.find("Round #1, Player #1, Roll #2: 3 5 6 4 [Kept: 4]"), std::string::npos) << t.host.trace;
}

TEST(Ai, AddingADieTwiceIsRefusedAndTraced) {
  Table t(2, 2);
  YachtMove m;
  t.game.AddToReRolls(2, m);
  t.game.AddToReRolls(2, m);
  t.game.AddToReRolls(-1, m);
  // Neither the repeated die nor the negative one may change the list; the trace check needs just
  // one error report.
  EXPECT_EQ(Listed(m), std::vector<int>{2});
  EXPECT_NE(t.host.trace.find("error: YachtGame::AddToReRolls()"), std::string::npos);
}

// Values weigh targets against each other and are not scores. At skill 3, the dice 1 2 3 4 6 are
// worth 32, 27 and 24 for Choice at roll numbers 2, 3 and 4, though they add up to 16.
TEST(Ai, TargetValuesAndPars) {
  struct Case {
    int skill, roll;
    std::initializer_list<int> dice;
    int category, value;
  } cases[] = {
      {2, 2, {5, 5, 5, 5, 1}, kYacht, 90},       {3, 3, {5, 5, 5, 5, 1}, kYacht, 80},
      {3, 2, {5, 5, 5, 2, 1}, kYacht, 45},       {2, 4, {5, 5, 5, 2, 1}, kYacht, 0},
      {2, 2, {6, 6, 6, 6, 1}, kFourOfAKind, 100}, {3, 2, {2, 2, 2, 2, 1}, kFourOfAKind, 50},
      {3, 2, {6, 6, 6, 2, 1}, kFourOfAKind, 72}, {2, 3, {6, 5, 3, 2, 1}, kFourOfAKind, 6},
      {3, 2, {6, 6, 6, 2, 2}, kFullHouse, 66},   {3, 2, {6, 6, 3, 3, 1}, kFullHouse, 55},
      {3, 3, {6, 6, 3, 1, 2}, kFullHouse, 25},   {2, 2, {6, 4, 3, 1, 2}, kFullHouse, 10},
      {3, 2, {3, 3, 3, 1, 2}, kThrees, 63},      {2, 3, {6, 6, 1, 2, 3}, kSixes, 43},
      {3, 2, {1, 2, 3, 4, 5}, kFiveStraight, 90}, {3, 2, {1, 2, 3, 3, 6}, kFiveStraight, 50},
      {2, 3, {1, 1, 2, 2, 6}, kFiveStraight, 25}, {3, 3, {1, 2, 5, 6, 6}, kFourStraight, 20},
      {3, 2, {1, 2, 4, 6, 6}, kFourStraight, 65}, {3, 2, {1, 2, 3, 4, 6}, kChoice, 32},
      {3, 3, {1, 2, 3, 4, 6}, kChoice, 27},       {3, 4, {1, 2, 3, 4, 6}, kChoice, 24},
  };
  for (const Case &c : cases) {
    Table t(c.skill, c.roll);
    SetDice(t.game, c.dice);
    t.game.RankFaces();
    EXPECT_EQ(t.game.Value(c.category), c.value) << "case " << (&c - cases);
  }
  Table late(3, 2);
  EXPECT_EQ(late.game.GetCategoryPar(kFourOfAKind), 30);
  EXPECT_EQ(late.game.GetCategoryPar(kYacht), 10);
  EXPECT_EQ(late.game.GetCategoryPar(kThrees), 15);
}

TEST(Ai, AComputerNeverChoosesAUsedCategory) {
  for (int skill : {1, 2, 3})
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      // With no rolls left the computer has to name a category, so every position tests the choice
      // itself.
      Table t(skill, 4);
      // Seeding comes after the table is built, so that rolls made during setup don't shift the
      // position drawn for a seed.
      t.host.random.Seed(seed);
      // One category, the seed modulo 12, is spared so that a legal choice remains: seed 13 leaves
      // category 1 open. The random draw comes first in the condition and so happens for the
      // spared category too.
      for (int c = 0; c < kNumCategories; ++c)
        if (t.host.Random(3) > 0 && c != int(seed % 12))
          t.game.Player(0).scores[c] = 0;
      for (int d = 0; d < 5; ++d)
        t.game.Die(d).face = int16_t(t.host.Random(6) + 1);
      const YachtMove m = t.game.MakeComputerMove();
      // This must stop the test on -1, which is no category to ask IsCategoryOpen about.
      ASSERT_GE(m.category, 0);
      EXPECT_TRUE(t.game.IsCategoryOpen(m.category)) << skill << " " << seed;
    }
}
