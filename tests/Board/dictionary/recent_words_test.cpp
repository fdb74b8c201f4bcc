// The look-up's recent words: most recent first, twenty at most, no repeats.
#include "dictionary/OnlineDictionaryMRU.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The block is kept in a variable so that its slots stay alive while they are copied. A null
// block, which an empty list gives, becomes an empty vector.
std::vector<std::string> Listed(const OnlineDictionaryMRU &mru) {
  std::vector<std::string> words;
  WordBlock block = mru.GetWords();
  for (const char *slot = block.get(); slot && *slot; slot += kWordSlot)
    words.emplace_back(slot);
  return words;
}

TEST(RecentWords, TheTwentyFirstPushesOutTheOldest) {
  OnlineDictionaryMRU mru;
  EXPECT_EQ(mru.GetWords(), nullptr);
  // The twenty-first word takes the front place, and word1, the oldest, drops out, which leaves
  // word2 at the back.
  for (int i = 1; i <= 21; ++i)
    EXPECT_TRUE(mru.AddWord(("word" + std::to_string(i)).c_str()));
  std::vector<std::string> words = Listed(mru);
  ASSERT_EQ(words.size(), 20u);
  EXPECT_EQ(words.front(), "word21");
  EXPECT_EQ(words.back(), "word2");
}

TEST(RecentWords, RefusedWordsLeaveTheOrder) {
  OnlineDictionaryMRU mru;
  for (const char *word : {"cat", "dog", "eel"})
    mru.AddWord(word);
  EXPECT_FALSE(mru.AddWord("cat")); // already listed: stays where it is
  EXPECT_TRUE(mru.AddWord("CAT"));  // exact comparison
  EXPECT_FALSE(mru.AddWord(""));
  EXPECT_FALSE(mru.AddWord(nullptr));
  EXPECT_FALSE(mru.AddWord("abcdefghijklmnopqrstu")); // 21 characters
  EXPECT_TRUE(mru.AddWord("abcdefghijklmnopqrst"));
  // Only accepted words are here, the newest first. The second "cat" was refused and did not move
  // to the front, and twenty characters is the longest word taken.
  EXPECT_EQ(Listed(mru), (std::vector<std::string>{"abcdefghijklmnopqrst", "CAT", "eel", "dog", "cat"}));
}
} // namespace
