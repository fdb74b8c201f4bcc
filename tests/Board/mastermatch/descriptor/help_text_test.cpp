// The options page's rollover help: the entry's text, the two-board note of "no scoring",
// the restart note for every entry but the skill choices, and the 500-character bound.
#include "mastermatch/MasterSettingsHelpText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
// Held at namespace scope because the lookup is a plain function pointer and cannot capture a
// test's local text.
std::string gLong;

// Answers a key with its own name less the prefix, so the expected strings show which keys were
// looked up. The next call overwrites the returned text.
const char *Short(const char *key) {
  static std::string text;
  text = std::string(key).substr(std::strlen("SID_"));
  return text.c_str();
}

const char *Long(const char *key) { return std::strcmp(key, "SID_GENERIC_OPTIONWILLRESTART") ? gLong.c_str() : "NOTE"; }

std::string Compose(int index, bool twoBoards, const char *(*lookup)(const char *)) {
  char buffer[MasterSettingsHelpText::kBufferSize];
  // The filler leaves no terminator in the buffer, so an empty result for an index out of range
  // proves that Compose wrote one.
  std::memset(buffer, 'x', sizeof buffer);
  MasterSettingsHelpText::Compose(index, twoBoards, lookup, buffer);
  return buffer;
}
} // namespace

TEST(MasterHelpText, EachEntryGetsItsTextAndTheNotesItCalls) {
  const struct {
    int index;
    bool twoBoards;
    const char *expected;
  } cases[] = {
      {-1, true, ""},
      {12, true, ""},
      {0, false, "MASTER_ROLLOVER1 GENERIC_OPTIONWILLRESTART"},
      {2, true, "MASTER_ROLLOVER3"},
      {4, true, "MASTER_ROLLOVER5"},
      {5, true, "MASTER_ROLLOVER6 MASTER_ROLLOVER13 GENERIC_OPTIONWILLRESTART"},
      {5, false, "MASTER_ROLLOVER6 GENERIC_OPTIONWILLRESTART"},
      {11, true, "MASTER_ROLLOVER12 GENERIC_OPTIONWILLRESTART"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Compose(c.index, c.twoBoards, Short), c.expected) << "entry " << c.index;
}

TEST(MasterHelpText, ATextTooLongForTheBufferIsCutAndItsNotesLeftOffWhole) {
  gLong = std::string(495, 'a');
  // 495 characters, a space and the 4 of the note make 500, which leaves no place for the
  // terminator; with 494 the whole is 499 and fits.
  EXPECT_EQ(Compose(0, true, Long), gLong) << "no room for the note";
  gLong = std::string(494, 'a');
  EXPECT_EQ(Compose(0, true, Long), gLong + " NOTE") << "just room";
  gLong = std::string(600, 'a');
  // The text alone is cut to 499 characters, and both notes that entry 5 calls for on two boards
  // are dropped.
  EXPECT_EQ(Compose(5, true, Long), std::string(499, 'a'));
}
