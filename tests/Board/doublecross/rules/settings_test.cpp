// The 60-byte block: defaults, statistics, and options out of range.
#include "doublecross/rules/DblCrossSettings.h"

#include <gtest/gtest.h>

#include <cstring>

// Writes settings into a raw block, reads them back and checks which bytes and fields change. The
// tests cover defaults written over a block of junk, statistics that outlive a return to defaults,
// and single option bytes out of range.
TEST(DblCrossSettings, AFreshBlockReadsTheDefaults) {
  uint8_t b[DBLCROSS_SETTINGS_SIZE];
  std::memset(b, 0xAB, sizeof b);
  DblCrossSettings s;
  s.Read(b);
  s.SetDefaults();
  s.ClearStatistics();
  s.Write(b);
  const uint8_t options[13] = {1, 0, 1, 0, 1, 1, 0, 0xAB, 0, 0, 3, 0, 2};
  EXPECT_EQ(std::memcmp(b, options, 13), 0) << "reserved byte 7 untouched";
  DblCrossSettings r;
  r.Read(b);
  EXPECT_EQ(r.colour[0], 1);
  EXPECT_EQ(r.colour[3], 4);
  EXPECT_EQ(r.numPlayers, 2);
  EXPECT_EQ(r.gamesPlayed + r.winCount + r.gamesTied + r.highScore[0] + r.highScore[2], 0);
  EXPECT_EQ(b[34], 0xAB);
}

TEST(DblCrossSettings, DefaultsKeepTheStatisticsAndOnlyClearingZeroesThem) {
  uint8_t b[DBLCROSS_SETTINGS_SIZE] = {};
  DblCrossSettings s;
  s.gamesPlayed = 7;
  s.highScore[1] = 120;
  s.skill = 3;
  s.Write(b);
  s.Read(b);
  // SetDefaults brings the skill from 3 back to 2 but must leave the statistics as they were read.
  s.SetDefaults();
  s.Write(b);
  s.Read(b);
  EXPECT_EQ(s.skill, 2);
  EXPECT_EQ(s.gamesPlayed, 7);
  EXPECT_EQ(s.highScore[1], 120);
  s.ClearStatistics();
  EXPECT_EQ(s.gamesPlayed, 0);
  EXPECT_EQ(s.highScore[1], 0);
}

TEST(DblCrossSettings, OptionsOutOfRangeReadAsDefaults) {
  struct Case {
    int offset, value;
  } cases[] = {{8, 31}, {10, 5}, {12, 0}, {12, 4}, {16, 0}, {20, 1}, {28, 9}, {32, 5}, {32, 1}};
  for (const Case &c : cases) {
    uint8_t b[DBLCROSS_SETTINGS_SIZE] = {};
    DblCrossSettings base;
    base.timeLimit = 45;
    base.skill = 3;
    base.numPlayers = 4;
    base.Write(b);
    // Spoils one byte of a valid block: offset 20 set to 1, for example, gives the first two seats
    // the same colour.
    b[c.offset] = static_cast<uint8_t>(c.value);
    DblCrossSettings s;
    s.Read(b);
    EXPECT_TRUE(s.timeLimit == 0 || s.timeLimit == 45) << c.offset;
    EXPECT_TRUE(s.minWordSize == 3) << c.offset;
    EXPECT_TRUE(s.skill >= 1 && s.skill <= 3) << c.offset;
    EXPECT_TRUE(s.numPlayers >= 2 && s.numPlayers <= 4) << c.offset;
    unsigned seen = 0;
    for (int32_t col : s.colour) {
      ASSERT_TRUE(col >= 1 && col <= 4) << c.offset;
      seen |= 1u << col;
    }
    // Bits 1 to 4 make 2 + 4 + 8 + 16 = 30, or 0x1E, so the four seats must end up with four
    // different colours.
    EXPECT_EQ(seen, 0x1Eu) << c.offset;
  }
}
