/*
 * Loads small texts into a string table and checks how they are split into keys and values, then
 * how lookups and copies behave. Debug output is gathered in a log, because a missing key or an
 * overlong token shows itself there as well as in the result. Several loads into one table add up,
 * and the newest is searched first.
 */
#include "platform/StringManager.h"
#include "win32/debug.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
// Makes loading callable from the tests. The size is passed on explicitly, so a zero byte inside
// the text reaches the parser.
class Table : public StringManager {
public:
  void Load(const std::string &text) {
    LoadFromText(reinterpret_cast<const uint8_t *>(text.data()), static_cast<uint32_t>(text.size()));
  }
};

class StringTableTest : public ::testing::Test {
protected:
  void SetUp() override {
    compat::SetDebugOutput([this](const char *text) { log += text; });
  }
  // The output function captures this fixture and must not outlive it.
  void TearDown() override { compat::SetDebugOutput({}); }
  Table table;
  std::string log;
};
} // namespace

TEST_F(StringTableTest, LinesBecomePairs) {
  // One blank or tab ends a key, so the second blank of SID_B belongs to its value. A single slash
  // starts an ordinary key, while "//" starts a comment. The closing quote ends SID_Q's value,
  // which lets SID_R begin on the same line. The last line has no line end and still counts.
  table.Load("SID_A Hello world\r\n"
             "SID_B  lead blank\n"
             "# comment\n"
             "// another\n"
             "/x slash key\n"
             "SID_C has # inside\n"
             "SID_Q \"quoted\" SID_R after\n"
             "SID_E\r\n"
             "SID_BS a\\nb\n"
             "SID_T\ttabbed");
  const struct {
    const char *key, *value;
  } cases[] = {{"SID_A", "Hello world"},  {"SID_B", " lead blank"}, {"/x", "slash key"},
               {"SID_C", "has # inside"}, {"SID_Q", "quoted"},      {"SID_R", "after"},
               {"SID_E", ""},             {"SID_BS", "a\\nb"},      {"SID_T", "tabbed"}};
  for (const auto &c : cases)
    EXPECT_STREQ(table.GetString(c.key), c.value) << c.key;
  // A "#" line leaves no key behind, and the nine pairs are the nine cases above.
  EXPECT_EQ(table.Find("#"), nullptr);
  EXPECT_EQ(table.GetCount(), 9);
}

TEST_F(StringTableTest, LoneLineFeedTakesTheNextLineAndZeroEndsTheText) {
  // The length is given because the text holds a zero: 26 characters before it, the zero itself
  // and 13 after make 40. Without it the string would end at the zero and SID_Y would never be
  // handed over.
  table.Load(std::string("SID_K\nnext line\nSID_Z zero\0SID_Y hidden\n", 40));
  EXPECT_STREQ(table.GetString("SID_K"), "next line");
  EXPECT_STREQ(table.GetString("SID_Z"), "zero");
  EXPECT_EQ(table.Find("SID_Y"), nullptr);
}

TEST_F(StringTableTest, MissingAndEmptyKeys) {
  table.Load("SID_A a\n");
  // A missing key comes back as its own text, so a caller still has something to show; the log
  // names it.
  EXPECT_STREQ(table.GetString("SID_MISSING"), "SID_MISSING");
  EXPECT_NE(log.find("String Resource: \"SID_MISSING\" Not Found!\r\n"), std::string::npos);
  EXPECT_STREQ(table.GetString(""), "(uninitialized string)");
  EXPECT_STREQ(table.GetString(nullptr), "(uninitialized string)");
}

TEST_F(StringTableTest, TheTableLoadedLastWins) {
  table.Load("SID_DUP first\nSID_ONE one\n");
  table.Load("SID_DUP second\n");
  table.Load("SID_OTHER x\n");
  EXPECT_STREQ(table.GetString("SID_DUP"), "second");
  // A later load hides only the keys it repeats; SID_ONE is still found in the first table.
  EXPECT_STREQ(table.GetString("SID_ONE"), "one");
}

// A missing key is copied in place of its text; the assertion is reported for a key that
// fits the buffer, and a key cut to the buffer passes without one.
TEST_F(StringTableTest, CopyStringCutsAndReportsAMissingKeyThatFits) {
  table.Load("SID_LONG a long text\n");
  const struct {
    const char *key, *copied;
    bool reported;
  } cases[] = {
      {"SID_LONG", "a long ", false},         // a text is cut without a report
      {"SID_X", "SID_X", true},               // missing, 5 characters in 8
      {"SID_SEVN", "SID_SEV", false},         // missing, exactly as long as the buffer
      {"SID_MUCH_TOO_LONG", "SID_MUC", false}, // missing and cut
  };
  for (const auto &c : cases) {
    char buffer[8];
    log.clear();
    // The copy reports success even for a missing or cut key, so the result alone does not tell a
    // caller that the text was found.
    EXPECT_TRUE(table.CopyString(c.key, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, c.copied) << c.key;
    EXPECT_EQ(log.find("Assert: maxLen <= strlen(keyName)") != std::string::npos, c.reported) << c.key << log;
  }
}

TEST_F(StringTableTest, OverlongTokensEndInDots) {
  std::string key(600, 'K'), value(5000, 'v');
  table.Load(key + " short\nSID_V " + value + "\n");
  // The stored key is 508 characters and three dots, 511 in all, so it is found under the cut
  // name.
  std::string cut = key.substr(0, 508) + "...";
  EXPECT_NE(table.Find(cut.c_str()), nullptr); // the rest of the line is read on as its value
  EXPECT_NE(log.find("StringManagerBase: buffer length exceeded!\n"), std::string::npos);
  // Of 5000 characters 4092 are kept, and the three dots bring the length to 4095.
  EXPECT_EQ(std::strlen(table.GetString("SID_V")), 4095u);
  EXPECT_EQ(std::string(table.GetString("SID_V")).substr(4092), "...");
}
