// Video Poker's descriptor and its 8-byte record: the machine and credit-value commands,
// the fixed answers, and a damaged record read as 0.00.
#include "Demo/casinofloor/SlotsNavigationRoomInterface.h"
#include "Demo/videopoker/VideoPokerRoomInterface.h"

#include <gtest/gtest.h>

namespace {
// Checks how Video Poker's 8-byte record turns into an amount and back, and which menu commands
// its descriptor accepts. The record is two signed 32-bit numbers, low byte first: the whole part,
// then the cents. Cents must lie within 99 either way and agree in sign with a nonzero whole part,
// or the amount reads as 0.00.
TEST(VideoPokerRecord, ReadsItsAmountAndRefusesCentsThatDoNotBelong) {
  const struct {
    uint8_t bytes[8];
    int32_t whole, cents;
  } cases[] = {
      {{0x10, 0x27, 0, 0, 50, 0, 0, 0}, 10000, 50},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xCE, 0xFF, 0xFF, 0xFF}, -1, -50},
      {{0, 0, 0, 0, 0xCE, 0xFF, 0xFF, 0xFF}, 0, -50},
      {{5, 0, 0, 0, 100, 0, 0, 0}, 0, 0},                       // cents past 99
      {{0xFF, 0xFF, 0xFF, 0xFF, 20, 0, 0, 0}, 0, 0},            // signs disagree
      {{0xFF, 0xFF, 0xFF, 0x7F, 99, 0, 0, 0}, INT32_MAX, 99},
  };
  // In the first row 0x10, 0x27 is 0x2710, or 10000; in the second, 0xCE followed by three 0xFF
  // bytes is -50.
  for (const auto &c : cases) {
    const CreditAmount a = ReadVideoPokerRecord(c.bytes);
    EXPECT_EQ(a.whole, c.whole);
    EXPECT_EQ(a.cents, c.cents);
  }
  EXPECT_EQ(ReadVideoPokerRecord(nullptr).whole, 0);
  uint8_t block[8];
  // A negative amount must survive the round trip with both signs intact.
  WriteVideoPokerRecord(block, {-123456, -7});
  EXPECT_EQ(ReadVideoPokerRecord(block).whole, -123456);
  EXPECT_EQ(ReadVideoPokerRecord(block).cents, -7);
  VideoPokerRoomInterface descriptor;
  // Clearing writes a zero amount into the caller's block, and reports failure when there is no
  // block.
  EXPECT_TRUE(descriptor.ClearStatistics(block));
  EXPECT_EQ(ReadVideoPokerRecord(block).whole, 0);
  EXPECT_FALSE(descriptor.ClearStatistics(nullptr));
}

TEST(VideoPokerDescriptor, MapsTheMenuCommandsToMachinesAndCreditValues) {
  // The two command ranges meet at 3208023: it is no machine, hence -1 here, but it is the first
  // credit value in the next table.
  const int variants[][2] = {{3208014, 3}, {3208015, 1}, {3208016, 0}, {3208017, 2}, {3208018, 4},
                             {3208019, 7}, {3208020, 6}, {3208021, 5}, {3208022, 10}, {3208023, -1}};
  for (const auto &v : variants)
    EXPECT_EQ(VideoPokerRoomInterface::GetVariantOfCommand(v[0]), v[1]) << v[0];
  const int denominations[][2] = {{3208023, 3}, {3208024, 4}, {3208025, 6}, {3208026, 8}, {3208016, -1}};
  for (const auto &d : denominations)
    EXPECT_EQ(VideoPokerRoomInterface::GetDenominationOfCommand(d[0]), d[1]) << d[0];
  VideoPokerRoomInterface descriptor;
  EXPECT_EQ(descriptor.GetSettingsSize(), 8);
  EXPECT_STREQ(descriptor.GetShortName(), "videopoker");
  EXPECT_TRUE(descriptor.HasTutorialOption());
  PlayerCounts counts{};
  ASSERT_TRUE(descriptor.GetPlayerCounts(&counts, 0));
  EXPECT_EQ(counts.wanted, 1);
  EXPECT_EQ(counts.maxPlayers, 1);
  EXPECT_EQ(counts.maxComputers, 0);
  EXPECT_FALSE(descriptor.HandleMenuCommand(3208023, 3208000)) << "a credit value outside a machine's menu";
  SlotsNavigationRoomInterface floor;
  EXPECT_FALSE(floor.IsPlayableHere());
  EXPECT_FALSE(floor.GetPlayerCounts(&counts, 0));
  // The floor refuses even a matching pair, a credit value under variant 0's own command.
  EXPECT_FALSE(floor.HandleMenuCommand(3208023, 3208016)) << "the machine's pair is Video Poker's";
}
} // namespace
