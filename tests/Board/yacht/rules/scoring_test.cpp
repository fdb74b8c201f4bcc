// The twelve categories' scores: every roll against an independent script, the rules'
// corner cases, and which stored scores a category can hold.
#include "yacht/rules/YachtScoring.h"
#include "yacht/rules/YachtConstants.h"
#include "tests/testshell/scratchfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using namespace yacht;

// Each of the 7776 rolls goes to a text file with its twelve scores from CategoryScore, and a
// Python script that works out the scores by itself judges the file. A rule changed in one of the
// two must be changed in the other.
TEST(Scoring, EveryRollAgreesWithAnIndependentScript) {
  ScratchFile scratch("yacht_rolls.txt");
  const std::string path = scratch.path();
  {
    // The inner block closes the stream, so that the whole file is on disk before the script reads
    // it.
    std::ofstream out(path);
    // 7776 is 6 to the fifth, so the five base-6 digits of n give each ordered roll once: n = 8
    // has the digits 2 1 0 0 0 and becomes the dice 3 2 1 1 1.
    for (int n = 0; n < 7776; ++n) {
      Faces f;
      for (int d = 0, m = n; d < 5; ++d, m /= 6)
        f.f[d] = int16_t(m % 6 + 1);
      for (int16_t v : f.f)
        out << v << ' ';
      for (int c = 0; c < kNumCategories; ++c)
        out << CategoryScore(f, c) << ' ';
      out << '\n';
    }
  }
  const std::string script = std::string(VOK_SOURCE_DIR) + "/tests/Board/yacht/rules/scoring.py";
  // Both output streams of the script go to a file beside the rolls, so that a failing status can
  // be shown with what the script printed.
  const std::string command = "python3 '" + script + "' '" + path + "' > '" + path + ".out' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream report(path + ".out");
  const std::string text((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
  EXPECT_EQ(status, 0) << text;
}

TEST(Scoring, CornerCasesOfTheRules) {
  // The sums can be followed by hand: 2+2+3+3+3 is 13, 6+6+6+6+1 is 25, and five fours give 20 as
  // four of a kind but 0 as a full house. Category 12 lies past the last one and scores 0.
  struct Case {
    Faces dice;
    int category, score;
  } cases[] = {
      {{{4, 4, 4, 4, 4}}, kYacht, 50},         {{{4, 4, 4, 4, 4}}, kFourOfAKind, 20},
      {{{4, 4, 4, 4, 4}}, kFullHouse, 0},      {{{1, 2, 3, 4, 5}}, kFourStraight, 25},
      {{{1, 2, 3, 4, 5}}, kFiveStraight, 30},  {{{1, 2, 3, 4, 6}}, kFourStraight, 25},
      {{{1, 2, 3, 4, 6}}, kFiveStraight, 0},   {{{6, 5, 3, 3, 4}}, kFourStraight, 25},
      {{{2, 2, 3, 3, 3}}, kFullHouse, 13},     {{{2, 2, 3, 3, 4}}, kFullHouse, 0},
      {{{6, 6, 6, 6, 1}}, kFourOfAKind, 25},   {{{6, 6, 6, 1, 1}}, kFourOfAKind, 0},
      {{{3, 5, 3, 1, 6}}, kThrees, 6},         {{{3, 5, 3, 1, 6}}, kChoice, 18},
      {{{3, 5, 3, 1, 6}}, 12, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(CategoryScore(c.dice, c.category), c.score) << "category " << c.category << " dice " << c.dice.f[0]
                                                          << c.dice.f[1] << c.dice.f[2] << c.dice.f[3] << c.dice.f[4];
}

TEST(Scoring, StoredScoresACategoryCanHold) {
  // The bounds follow from the dice. The sixes score multiples of 6, so 4 is out; a full house
  // runs from 1+1+1+2+2 = 7 to 6+6+6+5+5 = 28; five dice never sum to 0, so neither can the
  // choice. Of the negative values -1 is accepted and -2 refused.
  struct Case {
    int category, score;
    bool possible;
  } cases[] = {
      {kOnes, -1, true},        {kOnes, 5, true},          {kOnes, 6, false},       {kSixes, 30, true},
      {kSixes, 4, false},       {kFourOfAKind, 5, true},   {kFourOfAKind, 30, true}, {kFourOfAKind, 31, false},
      {kFullHouse, 8, true},    {kFullHouse, 7, true}, {kFullHouse, 29, false},    {kFullHouse, 30, false}, {kFourStraight, 24, false},
      {kFiveStraight, 30, true}, {kYacht, 50, true},       {kYacht, 25, false},     {kChoice, 0, false},
      {kChoice, 30, true},      {kChoice, -2, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(IsPossibleScore(c.category, c.score), c.possible) << c.category << " " << c.score;
}
