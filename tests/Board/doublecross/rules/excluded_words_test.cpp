// The excluded-words list the game reads from its data folder, and the comments of plays whose
// partial word is one of the data set's excluded words.
#include "doublecross_fixture.h"

#include "doublecross/rules/DblCrossExcludedWords.h"

#include <gtest/gtest.h>

#include <cstdio>

TEST(DblCrossExcludedWords, ReadsOneWordALineAndRefusesABadLine) {
  struct Case {
    const char *text;
    bool good;
    std::set<std::string> words;
  } cases[] = {
      {"# a comment\n\nabc\ndef name\n  ghi   # its note\r\njkl\r\n", true, {"ABC", "DEF", "GHI", "JKL"}},
      {"abc", true, {"ABC"}},
      {"", true, {}},
      {"abc\nDef\n", false, {}},
      {"abc\nd3f\n", false, {}},
      {"abc\n\xe9t\xe9\n", false, {}},
  };
  for (const Case &c : cases) {
    DblCrossExcludedWords list;
    EXPECT_EQ(list.Parse(c.text), c.good) << c.text;
    EXPECT_EQ(list.Words(), c.words) << c.text;
  }
}

// Every excluded word that the data set's lists hold as a record (a run of a kept word), laid
// as the last letter after its other letters: the comment says the word across, not the word.
TEST(DblCrossExcludedWords, NoCommentNamesAnExcludedWordOfTheDataSet) {
  const std::string data = std::string(VOK_BINARY_DIR) + "/disc/Gamehall/data";
  DblCrossExcludedWords list;
  FILE *file = std::fopen((data + "/excluded-words.txt").c_str(), "rb");
  ASSERT_NE(file, nullptr) << "the data set ships the list to the game's data folder";
  ASSERT_TRUE(list.Read(file));
  std::fclose(file);
  ASSERT_FALSE(list.Words().empty());
  Game g(2, data, 5);
  g.host.excluded = list.Words();
  int laid = 0;
  for (const std::string &word : list.Words()) {
    if (word.size() < 2 || word.size() > 15 || !g.host.dictionary.IsEntry(word.c_str(), 0, 2))
      continue;
    const int n = static_cast<int>(word.size());
    std::vector<std::string> rows(7, "");
    rows.push_back(word.substr(0, n - 1)); // stable letters of nobody
    g.SetBoard(rows);
    const int cur = g.S().curPlayer;
    g.SetRack(cur, word.substr(n - 1));
    g.client.PlayTile(word[n - 1], n - 1, 7, static_cast<int16_t>(cur), 0);
    const std::vector<DblCrossStep> steps = Game::Steps(g.Drain());
    ASSERT_FALSE(steps.empty()) << word;
    EXPECT_STREQ(steps[0].text, "The word across is a legal partial word.") << word;
    for (const DblCrossStep &step : steps)
      EXPECT_EQ(std::string(step.text).find(word), std::string::npos) << step.text;
    EXPECT_EQ(g.S().Letter(n - 1, 7), word[n - 1]) << "the board keeps its letter";
    ++laid;
  }
  EXPECT_GT(laid, 0) << "some excluded words lie inside kept words";
}
