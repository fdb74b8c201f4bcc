/*
 * Checks the scoring rules by putting words straight into a WYachtWordList and asking the
 * categories of a WYachtSheet built over it. No dictionary takes part, so made-up strings of the
 * right length serve as words. The sheet refers to the list rather than copying it: words added
 * later still change what a category computes, until Commit enters a score or KeepTurn takes a
 * copy. BuildCategories has to run before a category is used, and the list must outlive the sheet.
 */
#include "words/zadivuvez/WYachtSheet.h"
#include "words/zadivuvez/WYachtWordList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Words of the given lengths, each of a distinct first letter unless the caller says.
std::vector<std::string> OfLengths(std::vector<int> lens) {
  std::vector<std::string> words;
  // Lengths {3, 4} give AXX and BXXX. A length must be at least 1, since the first letter is
  // always there.
  for (size_t i = 0; i < lens.size(); ++i)
    words.push_back(std::string(1, static_cast<char>('A' + i)) + std::string(lens[i] - 1, 'X'));
  return words;
}

struct Case {
  int card;
  int category;
  std::vector<std::string> words;
  int points;
};

std::vector<std::string> Repeat(const std::string &w, int n) { return std::vector<std::string>(n, w); }

// Builds a fresh list and sheet for each call, so no entered score carries over. The letters
// matter to the Slam checks, which pass their own.
int Score(int card, int category, const std::vector<std::string> &words, const char *letters = "ABCDEFGHIJ") {
  WYachtWordList list;
  list.SetLetters(letters);
  for (const std::string &w : words)
    list.AddWord(w.c_str());
  WYachtSheet sheet(0, static_cast<int16_t>(card), &list);
  sheet.BuildCategories();
  return sheet.Category(category)->ComputeScore(nullptr);
}

TEST(WYachtSheet, CategoriesScoreByCard) {
  // Reaching a count gives the points of its step: on card 1 three CATs score 15 and five score
  // 30. The same five words of three and four letters score 15 on card 2 but 0 on card 3. In the
  // Straight a nine-letter word completes the run 3, 4, 5, 6 for 75, while the gap in 3, 4, 6
  // leaves 0.
  const std::vector<Case> cases = {
      // "3 letters", card 1
      {1, 0, Repeat("CAT", 2), 0},
      {1, 0, Repeat("CAT", 3), 15},
      {1, 0, Repeat("CAT", 5), 30},
      {1, 0, Repeat("CAT", 12), 45},
      {1, 1, Repeat("CATS", 4), 30},
      {1, 2, OfLengths({5, 9, 6}), 70},
      // 3 and 4 letters on cards 2 and 3
      {2, 0, OfLengths({3, 3, 4, 4, 4}), 15},
      {3, 0, OfLengths({3, 3, 4, 4, 4}), 0},
      {3, 2, OfLengths({7, 8}), 30},
      // Straight
      {1, 3, OfLengths({3, 4, 5}), 25},
      {1, 3, OfLengths({3, 4, 5, 6}), 50},
      {1, 3, OfLengths({3, 4, 5, 6, 9}), 75},
      {1, 3, OfLengths({3, 4, 6}), 0},
      {2, 3, OfLengths({3, 4, 5, 6, 7}), 50},
      // Starter, card 2: five B words beat fewer of others
      {2, 4, {"BAT", "BIT", "BUT", "BOT", "BET", "CAT", "COT"}, 15},
      {2, 4, {"BAT", "BIT", "BUT", "BOT", "CAT"}, 0},
      // Scorer: 3, 4, 5, 6 and 8 letters
      {1, 6, OfLengths({3, 4, 5, 6, 8}), 10},
      {2, 6, OfLengths({3, 4, 5, 6, 8}), 9},
      // Yacht at 15, 30, 40
      {1, 7, Repeat("CAT", 14), 0},
      {1, 7, Repeat("CAT", 15), 75},
      {2, 7, Repeat("CAT", 29), 0},
      {2, 7, Repeat("CAT", 30), 75},
      {3, 7, Repeat("CAT", 39), 0},
      {3, 7, Repeat("CAT", 40), 75},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Score(c.card, c.category, c.words), c.points) << "card " << c.card << " category " << c.category
                                                            << " words " << c.words.size();
}

TEST(WYachtSheet, SlamNeedsEveryLetterIncludingRepeats) {
  const char *letters = "EEBOTNRMSK"; // two E's
  EXPECT_EQ(Score(1, 5, {"BEET", "NORM", "SK"}, letters), 20);
  EXPECT_EQ(Score(1, 5, {"BET", "NORM", "SK"}, letters), 0); // one E left: nine of ten
  // Letters used more often than rolled do no harm: the second B and T are extra, and all ten are
  // still covered.
  EXPECT_EQ(Score(2, 5, {"BEETBOTNRMSK"}, letters), 20);
}

TEST(WYachtWordList, CountsKindsAndBonusWords) {
  WYachtWordList list;
  for (const char *w : {"AB", "CAT", "SEVENXX", "EIGHTXXX", "NINEXXXXX"})
    list.AddWord(w);
  // Kind 7 takes in all lengths from seven up, so the words of 7, 8 and 9 letters make 3, and kind
  // 8 stays at 0 despite the eight-letter word. The two-letter AB is not counted as kind 2.
  EXPECT_EQ(list.CountOfKind(7), 3);
  EXPECT_EQ(list.CountOfKind(8), 0);
  EXPECT_EQ(list.CountOfKind(2), 0);
  EXPECT_EQ(list.CountOfKind(3), 1);
  EXPECT_EQ(list.CountOfKind(13), 3);
  EXPECT_EQ(list.CountOfKind(15), 3);

  WYachtWordList b;
  EXPECT_EQ(b.AddWords("SEVENXX#CAT#", 1), 1);
  EXPECT_EQ(b.AddWords("SEVENXX#CAT#", 2), 0);
  EXPECT_EQ(b.AddWords("EIGHTXXX#", 3), 1);
  // The second call reports 0, yet its words are added all the same: 2 + 2 + 1.
  EXPECT_EQ(b.Count(), 5);
}

TEST(WYachtWordList, MostCommonStartKeepsFirstToReachTheTop) {
  WYachtWordList list;
  for (const char *w : {"DOG", "CAT", "COT", "DIG"})
    list.AddWord(w);
  EXPECT_EQ(list.MostCommonStart(), 'C'); // C reached two before D did
  EXPECT_EQ(list.MaxSameStart(), 2);
  WYachtWordList empty;
  // An empty list still answers with a letter, so A alone does not show that a word starts with
  // it.
  EXPECT_EQ(empty.MostCommonStart(), 'A');
}

TEST(WYachtCategory, CommitKeepsEnteredScoreButBonusGrows) {
  WYachtWordList list;
  for (int i = 0; i < 3; ++i)
    list.AddWord("CAT");
  WYachtSheet sheet(0, 1, &list);
  sheet.BuildCategories();
  WYachtCategory *three = sheet.Category(0);
  EXPECT_EQ(three->GetScore(), -1);
  EXPECT_EQ(three->Commit(), 15);
  list.AddWord("DOG");
  list.AddWord("PIG");
  // Five words would now be worth 30, but a category is entered once: a second Commit returns -1
  // and leaves the 15.
  EXPECT_EQ(three->Commit(), -1);
  EXPECT_EQ(three->GetScore(), 15);
  // The result is the step of the entered 15, not of the five words now in the list.
  EXPECT_EQ(three->TierForScore(-1), 1);

  WYachtCatBonus *bonus = sheet.Bonus();
  // Unlike a category the bonus is never open: it starts at 0 and grows by 50 with each AddBonus,
  // so two make 100.
  EXPECT_EQ(bonus->GetScore(), 0);
  bonus->AddBonus();
  bonus->AddBonus();
  EXPECT_EQ(bonus->Commit(), 100);
}

TEST(WYachtCategory, TiersOfCountsAndScores) {
  WYachtWordList list;
  WYachtSheet sheet(0, 2, &list);
  sheet.BuildCategories();
  WYachtCategory *straight = sheet.Category(3);
  for (const char *w : {"CAT", "BOAT", "BOATS", "BOATER"})
    list.AddWord(w);
  // Lengths 3 to 6 reach the second step on card 2, the same step that its score of 25 stands for.
  EXPECT_EQ(straight->GetTier(nullptr), 2);
  EXPECT_EQ(straight->TierForScore(25), 2);
  EXPECT_EQ(straight->TierForScore(0), 0);
  EXPECT_EQ(sheet.Category(5)->TierForScore(20), 0); // Slam has no tiers
  EXPECT_EQ(sheet.Category(7)->TierForCount(29), 0);
  EXPECT_EQ(sheet.Category(7)->TierForCount(30), 1);
  EXPECT_EQ(sheet.Category(0)->TierForCount(15), 3);
}

TEST(WYachtSheet, KeepTurnCopiesTheSharedList) {
  WYachtWordList list;
  list.AddWord("CAT");
  WYachtSheet sheet(1, 3, &list);
  sheet.BuildCategories();
  const uint8_t faces[10] = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3};
  sheet.KeepTurn(faces, "XOENBTNBEK", 10, 20);
  // Clearing the shared list, as happens between turns, must not touch the kept turn: its word,
  // letters and die faces are copies.
  list.Clear();
  ASSERT_EQ(sheet.TurnList()->Count(), 1);
  EXPECT_STREQ(sheet.TurnList()->GetLetters(), "XOENBTNBEK");
  EXPECT_EQ(sheet.TurnList()->GetDieFaces()[5], 5);
  EXPECT_EQ(sheet.MarkerX(), 10);
}

} // namespace
