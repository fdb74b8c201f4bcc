// The descriptor's answers to the shell.
#include "backgammon/BackgammonRoomInterface.h"
#include "backgammon/rules/BackgammonSettings.h"

#include "platform/globals.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Asks a freshly built room interface for its names, settings block, player counts and menus, and
// compares the answers with fixed values. Settings and player counts are written into memory the
// caller owns, so the tests fill that memory first to see what a call changes. The menu tables are
// read through pointers and end in a -1 entry. The edition switch lives in the global framework
// state, which outlasts any one test.
TEST(BackgammonDescriptor, NamesSeatsAndRecord) {
  BackgammonRoomInterface d;
  EXPECT_FALSE(d.CopyName(nullptr));
  char name[BackgammonRoomInterface::kNameSize];
  EXPECT_TRUE(d.CopyName(name));
  EXPECT_STREQ(d.GetShortName(), "Backg");
  EXPECT_EQ(d.GetStringResource(), 3001000);
  EXPECT_EQ(d.GetSettingsSize(), 44);
  EXPECT_STREQ(d.GetPrfFileNames()[0], "");

  std::array<uint8_t, 44> block;
  // The 7 marks untouched bytes: after the defaults are set, byte 2 has become 1 while byte 16
  // still reads 7.
  block.fill(7);
  EXPECT_TRUE(d.SetDefaultSettings(block.data()));
  EXPECT_EQ(block[2], 1);
  EXPECT_EQ(block[16], 7); // statistics untouched
  EXPECT_TRUE(d.ClearStatistics(block.data()));
  EXPECT_EQ(block[43], 0);
  EXPECT_FALSE(d.SetDefaultSettings(nullptr));
}

TEST(BackgammonDescriptor, PlayerCountsFollowTheEdition) {
  BackgammonRoomInterface d;
  EXPECT_FALSE(d.GetPlayerCounts(nullptr, 0));
  for (bool sampler : {false, true}) {
    gFramework.sampleEdition = sampler;
    // Starting from 5 shows that the call leaves the wanted count alone; the zeros let the limits
    // it fills in stand out.
    PlayerCounts counts{5, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(d.GetPlayerCounts(&counts, 0));
    EXPECT_EQ(counts.wanted, 5); // left as the caller filled it
    EXPECT_EQ(counts.minPlayers, 2);
    EXPECT_EQ(counts.maxPlayers, 2);
    EXPECT_EQ(counts.minHumans, 1);
    EXPECT_EQ(counts.maxHumans, sampler ? 1 : 2);
    EXPECT_EQ(counts.minComputers, 0);
    EXPECT_EQ(counts.maxComputers, 1);
  }
  // The switch is global, so it goes back to false for the tests that follow.
  gFramework.sampleEdition = false;
}

TEST(BackgammonDescriptor, Menus) {
  BackgammonRoomInterface d;
  EXPECT_TRUE(d.ShowStatisticsFor(3001000));
  EXPECT_FALSE(d.ShowStatisticsFor(3001001));
  EXPECT_FALSE(d.HandleMenuCommand(3001000, 12345));
  EXPECT_FALSE(d.HandleMenuCommand(3001002, 100029));
  EXPECT_EQ(d.GetMenuItem(3001002), nullptr);

  const MenuDefinition *menus = d.GetMenuDefinitions();
  // The closing -1 is compared too, so a fifth command in this menu would fail the loop.
  const int32_t gameMenu[] = {3001002, 3001003, 3001004, 3001005, -1};
  EXPECT_EQ(menus[0].menuId, 3001001);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(menus[0].commands[i], gameMenu[i]);
  EXPECT_EQ(menus[1].commands[0], 100104);
  EXPECT_EQ(menus[3].menuId, 3001008);
  EXPECT_EQ(menus[3].commands[6], 3001015);
  EXPECT_EQ(menus[4].menuId, -1);

  int items = 0;
  for (const MenuItemRecord *r = d.GetGameMenuItems(); r->command != -1; ++r) ++items;
  EXPECT_EQ(items, 11);
  EXPECT_EQ(d.GetGameMenuItems()[1].shortcutKey, 'D');
  EXPECT_EQ(d.GetMenuItems()[0].command, 3001000);
  EXPECT_EQ(d.GetMenuItems()[1].command, -1);
}

} // namespace
