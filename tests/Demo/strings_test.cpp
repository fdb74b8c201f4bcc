// The numbered text table: its file format, look-ups and placeholders.
#include "Demo/shell/util.h"
#include "Demo/shell/shelltextnumbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Feeds table text from memory to LoadStringsFromBytes and checks what the two look-ups give back.
// FindStringById returns null for a number it does not have, while GetStringById falls back to
// another text and expands placeholders. The fixture frees the table after each test, so one
// test's texts do not reach the next.
void Load(const std::string &text) { ASSERT_TRUE(LoadStringsFromBytes(text.data(), text.size())); }

class StringsTest : public ::testing::Test {
protected:
  void TearDown() override { FreeStringsFile(); }
};

TEST_F(StringsTest, LinesGiveTextsByNumber) {
  // A lone \r ends a line too: HUGE follows TILDE's \r directly and must not become part of text
  // 13.
  Load("HELLO 12 a|b^c\r\n"
       "  \tINDENTED\t\t7\tseven\n"
       "lower 8 ignored\n"
       "9 ignored\n"
       "# 10 ignored\n"
       "EMPTYTEXT 11\n"
       "NOID\n"
       "TILDE 13 ~\r"
       "HUGE 4294967296 too large\n"
       "MAX 4294967295 largest\n"
       "LAST 14 no line break");
  // The bar turns into a line break and the caret into a space.
  EXPECT_STREQ(FindStringById(12), "a\nb c");
  EXPECT_STREQ(FindStringById(7), "seven");
  EXPECT_EQ(FindStringById(8), nullptr);
  EXPECT_EQ(FindStringById(9), nullptr);
  EXPECT_EQ(FindStringById(10), nullptr);
  EXPECT_STREQ(FindStringById(11), "");
  EXPECT_STREQ(GetStringById(13), "");
  EXPECT_STREQ(FindStringById(4294967295u), "largest");
  EXPECT_EQ(FindStringById(0), nullptr); // the id beyond 32 bits is skipped, not wrapped to 0
  EXPECT_STREQ(FindStringById(14), "no line break");
}

TEST_F(StringsTest, MissingNumberGivesTextOneThenEmpty) {
  Load("ONE 1 fallback\nTWO 2 two\n");
  EXPECT_STREQ(GetStringById(99), "fallback");
  // A second load replaces the table, so text 1 is gone and the fallback is empty.
  Load("TWO 2 two\n");
  EXPECT_STREQ(GetStringById(99), "");
}

TEST_F(StringsTest, PlaceholdersAndTheirBuffers) {
  Load("SHORT 3300011 Sampler\nLONG 3300012 The Sampler\n"
       "A 20 %p and %P\nB 21 100%\nC 22 %k%r %x\nD 23 plain\n");
  EXPECT_EQ(std::string(GetStringById(20)), "Sampler and The Sampler");
  EXPECT_STREQ(GetStringById(21), "100%");
  // An unknown placeholder such as %x stays as written, like the trailing percent sign of text 21.
  EXPECT_EQ(std::string(GetStringById(22)), "\xA9\xAE %x");
  EXPECT_STREQ(GetStringById(23), "plain");
  const char *first = GetStringById(20);
  // Copied because the buffer behind first is reused by later expansions.
  std::string kept = first;
  GetStringById(22);
  GetStringById(20);
  EXPECT_EQ(kept, first); // valid for two more expansions
  GetStringById(22);
  EXPECT_NE(kept, first); // the fourth has overwritten it
}

TEST_F(StringsTest, ExpansionStopsAt2047Characters) {
  // Two expansions of 1500 characters would make 3000, well past the limit.
  std::string text = "LONG 3300012 " + std::string(1500, 'x') + "\nBIG 30 %P%P\n";
  Load(text);
  EXPECT_EQ(std::string(GetStringById(30)).size(), 2047u);
}

TEST(ShellTextNumbers, StayClearOfTheSamplersOwnNumbers) {
  EXPECT_GE(ShellTextNumber("SID_GENERIC_OK"), kFirstShellTextNumber);
  EXPECT_NE(ShellTextNumber("SID_GENERIC_OK"), ShellTextNumber("SID_GENERIC_CANCEL"));
}
} // namespace
