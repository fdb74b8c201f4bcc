// Master Match's descriptor: its player counts and the settings block's defaults and
// cleared statistics.
#include "mastermatch/MasterRoomInterface.h"
#include "mastermatch/rules/MasterRecords.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(MasterRoomInterface, BlockDefaultsKeepTheStatisticsAndClearingKeepsTheOptions) {
  MasterRoomInterface descriptor;
  EXPECT_EQ(descriptor.GetSettingsSize(), 44);
  uint8_t block[kMasterBlockSize];
  // The filler marks each byte, so that those the defaults leave alone can be told from those they
  // write.
  std::memset(block, 0x33, sizeof block);
  ASSERT_TRUE(descriptor.SetDefaultSettings(block));
  const MasterSettings s = ReadMasterSettings(block);
  EXPECT_EQ(s.boardCount, 2);
  EXPECT_EQ(s.pegCount, 4);
  EXPECT_EQ(s.rowCount, 10);
  EXPECT_EQ(s.colorCount, 6);
  EXPECT_EQ(s.skill, 2);
  EXPECT_EQ(s.pointsToWin, 0);
  EXPECT_EQ(s.noDuplicates, 1);
  // The filler survives both between the options and in the first statistics byte, so the defaults
  // are written field by field over the old block.
  EXPECT_EQ(block[2], 0x33) << "padding kept";
  EXPECT_EQ(block[24], 0x33) << "statistics kept";
  ASSERT_TRUE(descriptor.ClearStatistics(block));
  // The statistics run from byte 24 to the block's end at 44; the row count read back afterwards
  // shows that the options before them were not cleared.
  for (int i = 24; i < 44; ++i)
    EXPECT_EQ(block[i], 0) << i;
  EXPECT_EQ(ReadMasterSettings(block).rowCount, 10);
  EXPECT_FALSE(descriptor.SetDefaultSettings(nullptr));
  EXPECT_FALSE(descriptor.ClearStatistics(nullptr));
  // The block passed is a valid one, so the refusal comes from the missing player and not from a
  // null pointer.
  EXPECT_FALSE(descriptor.ApplySavedSettings(block)) << "no signed-in player";
  PlayerCounts counts{};
  ASSERT_TRUE(descriptor.GetPlayerCounts(&counts, -1));
  EXPECT_EQ(counts.minPlayers, 2);
  EXPECT_EQ(counts.maxComputers, 1);
}
