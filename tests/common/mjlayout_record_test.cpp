/*
 * Turns a small layout record into bytes and parses it back, then cuts or alters those bytes to
 * see that parsing refuses them. The stacking rule is tested apart, on entry lists that never
 * become bytes.
 */
#include "common/MJLayoutRecord.h"

#include <gtest/gtest.h>

namespace {
// The tests rely on these numbers: the last ones add up to 3 + 2 + 2 + 1 = 8 tiles, and the third
// ones take three values, 6, 5 and 4, which gives three heights.
MJLayoutRecord SmallLayout() {
  MJLayoutRecord r;
  r.name = "Steps";
  r.entries = {{0, 0, 6, 3}, {2, 2, 6, 2}, {2, 1, 5, 2}, {3, 1, 4, 1}};
  return r;
}
} // namespace

TEST(MJLayoutRecord, BytesFollowTheStoredLayout) {
  std::vector<uint8_t> b = SmallLayout().Bytes();
  // A 22-byte header, four entries of four bytes and an all-zero entry that ends the list make 42
  // bytes.
  ASSERT_EQ(b.size(), 22u + 5 * 4);
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 5), (std::vector<uint8_t>{'T', 'M', 9, 7, 0}));
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(&b[5])), "Steps");
  EXPECT_EQ(b[21], 0);
  EXPECT_EQ((std::vector<uint8_t>(b.begin() + 22, b.begin() + 26)), (std::vector<uint8_t>{0, 0, 6, 3}));
  EXPECT_EQ((std::vector<uint8_t>(b.end() - 4, b.end())), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(MJLayoutRecord, ParseReadsWhatBytesWrote) {
  MJLayoutRecord r = SmallLayout();
  r.userFlag = 1;
  std::vector<uint8_t> b = r.Bytes();
  b.insert(b.end(), {9, 9, 9, 9}); // past the terminating entry: not read
  auto back = MJLayoutRecord::Parse(b);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, r);
  EXPECT_EQ(back->TileCount(), 8);
  EXPECT_EQ(back->HeightCount(), 3);
}

TEST(MJLayoutRecord, LongNameIsCutToFitItsTerminator) {
  MJLayoutRecord r = SmallLayout();
  r.name = "A name that is far too long";
  auto back = MJLayoutRecord::Parse(r.Bytes());
  ASSERT_TRUE(back);
  // The name field is bytes 5 to 20, so 15 characters and the NUL fit; the space after "is" is the
  // fifteenth.
  EXPECT_EQ(back->name, "A name that is ");
}

TEST(MJLayoutRecord, DamagedRecordsAreRefused) {
  const std::vector<uint8_t> good = SmallLayout().Bytes();
  struct Case {
    const char *what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"header only, no terminator", std::vector<uint8_t>(good.begin(), good.begin() + 22)});
  // The last four bytes are the terminating entry, so here the four real entries are complete but
  // the list has no end.
  cases.push_back({"cut inside the entries", std::vector<uint8_t>(good.begin(), good.end() - 4)});
  auto wrongTag = good;
  wrongTag[2] = 8;
  cases.push_back({"other tag", wrongTag});
  auto noNul = good;
  // This fills the whole name field but leaves byte 21 at 0, so a search for the NUL that ran past
  // the field would wrongly accept the record.
  std::fill(noNul.begin() + 5, noNul.begin() + 21, 'x');
  cases.push_back({"name without NUL", noNul});
  for (const Case &c : cases)
    EXPECT_FALSE(MJLayoutRecord::Parse(c.bytes)) << c.what;
}

// The third number must start at 6 and then stay the same or drop by one: 6, 6, 5, 4 stacks, while
// 6, 4 and 6, 5, 6 do not. An empty list does not stack either.
TEST(MJLayoutRecord, StackingRule) {
  struct Case {
    std::vector<MJLayoutEntry> entries;
    bool stacks;
  };
  const Case cases[] = {
      {{{0, 0, 6, 2}, {1, 0, 5, 1}}, true},
      {{{0, 0, 6, 2}, {0, 2, 6, 2}, {1, 1, 5, 1}, {1, 1, 4, 1}}, true},
      {{{0, 0, 5, 2}}, false},                           // not from the ground
      {{{0, 0, 6, 2}, {1, 0, 4, 1}}, false},             // a height left out
      {{{0, 0, 6, 2}, {1, 0, 5, 1}, {3, 0, 6, 1}}, false}, // z rises again
      {{}, false},
  };
  for (const Case &c : cases) {
    MJLayoutRecord r;
    r.entries = c.entries;
    EXPECT_EQ(r.StacksFromGround(), c.stacks) << ::testing::PrintToString(c.entries.size());
  }
}
