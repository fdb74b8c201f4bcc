// The player file's Backgammon record and the stakes of a game.
#include "backgammon/rules/BackgammonSettings.h"
#include "backgammon/rules/DoublingCube.h"

#include "common/LittleEndian.h"

#include <gtest/gtest.h>

#include <array>

namespace backgammon {
namespace {

using Block = std::array<uint8_t, kSettingsSize>;

TEST(BackgammonSettingsRecord, DefaultsLeaveTheStatistics) {
  Block block;
  // The non-zero fill tells a byte that was written from one left alone, so a stray write into the
  // reserved byte or the statistics shows up.
  block.fill(0xAB);
  ASSERT_TRUE(SetDefaultOptions(block.data()));
  EXPECT_EQ(block[0], 0);
  EXPECT_EQ(block[1], 0);
  EXPECT_EQ(block[2], 1);
  EXPECT_EQ(block[3], 0xAB); // reserved, not written
  EXPECT_EQ(GetLE32(block.data() + 4), 0u);
  EXPECT_EQ(GetLE32(block.data() + 12), 2u);
  for (int i = kStatisticsOffset; i < kSettingsSize; ++i) EXPECT_EQ(block[i], 0xAB) << i;
  ASSERT_TRUE(ClearStatistics(block.data()));
  for (int i = kStatisticsOffset; i < kSettingsSize; ++i) EXPECT_EQ(block[i], 0) << i;
  EXPECT_FALSE(SetDefaultOptions(nullptr));
  EXPECT_FALSE(ClearStatistics(nullptr));
  EXPECT_FALSE(CopyOptions(block.data(), nullptr));
}

TEST(BackgammonSettingsRecord, OutOfRangeOptionsFallBack) {
  struct Case {
    // Skill is valid from 1 to 3 and automatic doubles from 0 to 6. A value outside falls back to
    // its default, not to the nearest limit: skill 4 reads as 2, not 3, and 7 doubles read as 0,
    // not 6.
    int32_t skill, autoDoubles, readSkill, readDoubles;
  } cases[] = {{1, 0, 1, 0}, {3, 6, 3, 6}, {0, 7, 2, 0}, {4, -1, 2, 0}, {-5, 1000000, 2, 0}, {2, 3, 2, 3}};
  for (const Case &c : cases) {
    Block block{};
    // The cast keeps the bit pattern of a negative option, so -5 reaches the reader as a signed
    // value below the range.
    PutLE32(block.data() + 12, uint32_t(c.skill));
    PutLE32(block.data() + 4, uint32_t(c.autoDoubles));
    BackgammonSettings s = BackgammonSettings::Read(block.data());
    EXPECT_EQ(s.skill, c.readSkill) << c.skill;
    EXPECT_EQ(s.autoDoubles, c.readDoubles) << c.autoDoubles;
    // A saved game's options reach the player's block clamped as the file's reader does.
    Block mine{};
    ASSERT_TRUE(CopyOptions(mine.data(), block.data()));
    EXPECT_EQ(int32_t(GetLE32(mine.data() + 12)), c.readSkill) << c.skill;
    EXPECT_EQ(int32_t(GetLE32(mine.data() + 4)), c.readDoubles) << c.autoDoubles;
  }
  // With no block to read, the defaults come back.
  EXPECT_EQ(BackgammonSettings::Read(nullptr).skill, 2);
}

TEST(BackgammonSettingsRecord, StatisticsRoundTripAndCountEachEndOnce) {
  BackgammonSettings s;
  AddGameResult(s, {3, true, true});   // a backgammon won: not also a gammon
  AddGameResult(s, {-2, true, false}); // gammoned
  AddGameResult(s, {-8, false, false}); // resigned at 8
  AddGameResult(s, {1, false, false});
  // The sign of the points decides who won: 3 - 2 - 8 + 1 = -6, with the two positive results as
  // wins. The resigned 8 changes the total without counting as a gammon or backgammon.
  EXPECT_EQ(s.netPoints, -6);
  EXPECT_EQ(s.gamesPlayed, 4);
  EXPECT_EQ(s.wins, 2);
  EXPECT_EQ(s.backgammons, 1);
  EXPECT_EQ(s.gammons, 0);
  EXPECT_EQ(s.gammoned, 1);
  EXPECT_EQ(s.backgammoned, 0);
  Block block{};
  s.WriteOptions(block.data());
  s.WriteStatistics(block.data());
  BackgammonSettings back = BackgammonSettings::Read(block.data());
  EXPECT_EQ(back.netPoints, -6);
  EXPECT_EQ(back.gammoned, 1);
  EXPECT_EQ(GetLE32(block.data() + 16), uint32_t(-6));
}

TEST(BackgammonCube, OffersTakesAndPictures) {
  CubeStakes cube;
  cube.Reset();
  EXPECT_TRUE(cube.MayOffer(0));
  EXPECT_TRUE(cube.MayOffer(1));
  // Accept names the seat that offered: the value doubles and the right to double next passes to
  // the other seat.
  cube.Accept(0); // seat 0 doubles at 1
  EXPECT_EQ(cube.Value(), 2);
  EXPECT_EQ(cube.Cel(), 12);
  EXPECT_FALSE(cube.MayOffer(0));
  EXPECT_TRUE(cube.MayOffer(1));
  cube.Accept(1); // seat 1 redoubles to 4
  EXPECT_EQ(cube.Value(), 4);
  // The picture depends on the holder as well as the value.
  EXPECT_EQ(cube.Cel(), 1);
  cube.Accept(1); // not its cube: nothing happens
  EXPECT_EQ(cube.Value(), 4);
}

TEST(BackgammonCube, AutomaticDoublesStopAtSixtyFour) {
  CubeStakes cube;
  const int cels[] = {6, 7, 8, 9, 10, 11};
  // Each automatic double leaves the cube centred and moves one picture on, from 6 at value 2 to
  // 11 at 64.
  for (int cel : cels) {
    cube.AutoDouble();
    EXPECT_EQ(cube.Cel(), cel);
  }
  EXPECT_EQ(cube.Value(), 64);
  EXPECT_FALSE(cube.MayOffer(0));
  EXPECT_FALSE(cube.MayOffer(1));

  CubeStakes high;
  // Five doubles from 1 give a centred 32, which leaves room for one accepted offer.
  for (int i = 0; i < 5; ++i) high.AutoDouble();
  high.Accept(1); // taken to 64: nobody may double
  EXPECT_EQ(high.Value(), 64);
  // A 64 held by seat 0 shows picture 5, where the centred 64 above shows 11.
  EXPECT_EQ(high.Cel(), 5);
  EXPECT_FALSE(high.MayOffer(0));
  EXPECT_FALSE(high.MayOffer(1));
}

} // namespace
} // namespace backgammon
