// Hearts' descriptor and its 32-byte block of the player file: the statistics row, the
// defaults, clearing, the saved options, reading a damaged block, the menus and players.
#include "tests/Demo/hearts/hearts_program_fixture.h"
#include "shell/samplermenutables.h"
#include "Demo/hearts/HeartsRoomInterface.h"
#include "Demo/hearts/rules/HeartsBlock.h"
#include "Demo/hearts/rules/HeartsOptions.h"
#include "shell/menutables.h"
#include "shell/StatisticsDialog.h"
#include "shell/shelltypes.h"
#include "voklib/voktext.h"

#include <cstring>

namespace {
// The offset counts bytes from the start of the block, so the same constant serves here and as a
// plain index, as in block[kQueenBreaksHeartsAt].
int32_t Int(const uint8_t *b, int at) { return ReadOptionInt(b, at); }
} // namespace

TEST(HeartsBlock, TheWinsRowShowsThePercentageOnceAGameWasPlayed) {
  // With no games there is nothing to divide by, so the bare count stands alone, while 0 wins of 7
  // still shows its share. 2 of 3 is 66.666..., rounded to two places.
  struct Case {
    int wins, played;
    const char *text;
  } const cases[] = {{2, 3, "2 (66.67%)"}, {0, 0, "0"}, {1, 1, "1 (100.00%)"}, {0, 7, "0 (0.00%)"}};
  for (const Case &c : cases)
    EXPECT_EQ(HeartsWinsText(c.wins, c.played), c.text) << c.wins << " of " << c.played;
}

// One block goes through defaults, clearing and recorded games in turn, and the checks of each
// stage count on what the stage before left in it.
TEST(HeartsBlock, DefaultsClearingAndGameEndsTouchOnlyTheirFields) {
  HeartsRoomInterface descriptor;
  uint8_t block[kHeartsBlockSize];
  // A non-zero fill shows which bytes a call left alone; with zeros an untouched statistic would
  // look like a cleared one.
  std::memset(block, 0xAB, sizeof block);
  ASSERT_TRUE(descriptor.SetDefaultSettings(block));
  // Reads the options part only, because the statistics still hold the fill at this point.
  const HeartsBlock options = ReadHeartsBlock(block, kHeartsOptionsSize);
  EXPECT_TRUE(options.queenBreaksHearts && !options.pointsOnFirstTrick && options.twoOfClubsLeads);
  EXPECT_EQ(options.passMode, 1);
  EXPECT_TRUE(options.autoFinish);
  EXPECT_FALSE(options.handOrderAscending);
  EXPECT_EQ(options.skill, 2);
  EXPECT_EQ(Int(block, kGamesPlayedAt), static_cast<int32_t>(0xABABABAB)) << "the statistics are not touched";

  ASSERT_TRUE(descriptor.ClearStatistics(block));
  EXPECT_EQ(Int(block, kGamesPlayedAt), 0);
  EXPECT_EQ(Int(block, kWinsAt), 0);
  // A start at 100 lets the first win below, at 72, count as lower; no score of 0 or more could go
  // below a start at 0.
  EXPECT_EQ(Int(block, kLowestWinAt), 100) << "clearing sets the lowest winning score to 100, not 0";
  EXPECT_EQ(Int(block, kMoonsAt), 0);
  EXPECT_EQ(block[kQueenBreaksHeartsAt], 1) << "the options are not touched";
  EXPECT_FALSE(descriptor.ClearStatistics(nullptr));
  EXPECT_FALSE(descriptor.SetDefaultSettings(nullptr));

  // Wins at 72 and 85 stand around a loss at 10. The loss adds a game but must not become the
  // lowest winning score, although 10 is less than 72.
  RecordHeartsGameEnd(block, true, 72);
  RecordHeartsGameEnd(block, false, 10);
  RecordHeartsGameEnd(block, true, 85);
  RecordHeartsMoon(block);
  EXPECT_EQ(Int(block, kGamesPlayedAt), 3);
  EXPECT_EQ(Int(block, kWinsAt), 2);
  EXPECT_EQ(Int(block, kLowestWinAt), 72) << "only a lower winning score is kept";
  EXPECT_EQ(Int(block, kMoonsAt), 1);
}

TEST(HeartsBlock, ADamagedOrShortBlockReadsItsBadFieldsAsDefaults) {
  uint8_t block[kHeartsBlockSize] = {};
  WriteHeartsOptionDefaults(block);
  ClearHeartsStatistics(block);
  // The wide flag tells a four-byte number from a one-byte switch, which may hold only 0 or 1.
  // Skills 0 and 4 lie just outside the range 1 to 3.
  struct Case {
    int at;
    int32_t value;
    bool wide;
  } const cases[] = {{kQueenBreaksHeartsAt, 7, false}, {kPassModeAt, 9, true}, {kPassModeAt, -1, true},
                     {kSkillLevelAt, 0, true},         {kSkillLevelAt, 4, true}, {kAutoFinishAt, 2, false}};
  for (const Case &c : cases) {
    // Each case damages a fresh copy, so one bad field is tested at a time.
    uint8_t bad[kHeartsBlockSize];
    std::memcpy(bad, block, sizeof bad);
    if (c.wide)
      WriteOptionInt(bad, c.at, c.value);
    else
      bad[c.at] = static_cast<uint8_t>(c.value);
    const HeartsBlock b = ReadHeartsBlock(bad, sizeof bad);
    // A default-constructed HeartsBlock carries the default options, so it serves as the expected
    // result for the damaged field and for its undamaged neighbours.
    const HeartsBlock fine;
    EXPECT_EQ(b.queenBreaksHearts, fine.queenBreaksHearts) << c.at;
    EXPECT_EQ(b.passMode, fine.passMode) << c.at;
    EXPECT_EQ(b.skill, fine.skill) << c.at;
    EXPECT_EQ(b.autoFinish, fine.autoFinish) << c.at;
  }
  uint8_t counts[kHeartsBlockSize];
  std::memcpy(counts, block, sizeof counts);
  // Five wins in two games cannot be, so wins are cut to 2, and the negative moon count is raised
  // to 0; the block is not refused as a whole.
  WriteOptionInt(counts, kGamesPlayedAt, 2);
  WriteOptionInt(counts, kWinsAt, 5);
  WriteOptionInt(counts, kMoonsAt, -3);
  const HeartsBlock b = ReadHeartsBlock(counts, sizeof counts);
  EXPECT_EQ(b.wins, 2) << "never more wins than games";
  EXPECT_EQ(b.moons, 0);
  // The bytes still hold 2 games, but a length of 20 instead of 32 makes the reader leave the
  // statistics at 0.
  EXPECT_EQ(ReadHeartsBlock(counts, 20).gamesPlayed, 0) << "a short block has no statistics";
  // A null block gives the defaults whatever length is claimed for it.
  EXPECT_EQ(ReadHeartsBlock(nullptr, 32).skill, 2);
}

TEST(HeartsDescriptor, AnswersPlayersMenusAndNames) {
  HeartsRoomInterface descriptor;
  // The -7 goes into the wanted count as a marker: it survives only if the descriptor leaves that
  // field alone.
  PlayerCounts counts{-7, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(descriptor.GetPlayerCounts(&counts, 0));
  EXPECT_EQ(counts.wanted, -7) << "the wanted count is not written";
  EXPECT_EQ(counts.minPlayers, 4);
  EXPECT_EQ(counts.maxPlayers, 4);
  // Each sum checks a pair at once: 1 and 1 give 2 people, 3 and 3 give 6 computers, which
  // together fill the four seats.
  EXPECT_EQ(counts.minHumans + counts.maxHumans, 2);
  EXPECT_EQ(counts.minComputers + counts.maxComputers, 6);
  EXPECT_FALSE(descriptor.GetPlayerCounts(nullptr, 0));
  EXPECT_STREQ(descriptor.GetShortName(), "heart");
  EXPECT_EQ(descriptor.GetSettingsSize(), 32);
  EXPECT_EQ(descriptor.GetStringResource(), -1);
  EXPECT_EQ(descriptor.GetMenuItems()[0].command, 3103000);
  // The command -1 stands after the last real entry. The game's own item table starts with it and
  // so offers nothing.
  EXPECT_EQ(descriptor.GetMenuItems()[1].command, -1);
  EXPECT_EQ(descriptor.GetGameMenuItems()[0].command, -1);
  const MenuDefinition *menus = descriptor.GetMenuDefinitions();
  EXPECT_EQ(menus[0].menuId, HeartsRoom::kGameMenu);
  EXPECT_EQ(menus[1].menuId, -1);
  EXPECT_FALSE(descriptor.CopyName(nullptr));
}

TEST_F(HeartsProgram, TheDescriptorStartsHeartsFromTheGamesMenusOnlyAndKeepsTheStatisticsOfARestore) {
  // The running shell's own descriptor is used, since the menu commands and the saved settings act
  // on the shell and its signed-in player. The same index 2 fetches that player's Hearts block
  // below.
  HeartsRoomInterface &descriptor = *dynamic_cast<HeartsRoomInterface *>(program.shell()->GetRoomInterface(2));
  struct Case {
    int command, menu;
    // Both the command and the menu must fit: the right command from the options menu is refused,
    // and so is a neighbouring command from the games menu.
    bool handled;
  } const cases[] = {{3103000, samplermenu::kGamesMenu, true},     {3103000, samplermenu::kGameGamesMenu, true},
                     {3103000, samplermenu::kGameOptionsMenu, false}, {3103001, samplermenu::kGamesMenu, false}};
  for (const Case &c : cases)
    EXPECT_EQ(descriptor.HandleMenuCommand(c.command, c.menu), c.handled) << c.command << " in " << c.menu;
  MenuBarEntry *button = descriptor.GetMenuItem(HeartsRoom::kGameMenu);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->view, 3300003);
  EXPECT_EQ(button->width, 85);
  // The lookup goes by menu id, so the command number of the same game finds no button.
  EXPECT_EQ(descriptor.GetMenuItem(3103000), nullptr);

  // This pointer is read again after the restore without being fetched anew, so the settings must
  // be changed in place.
  uint8_t *mine = program.shell()->GetMainPlayerGameSettings(2);
  ASSERT_NE(mine, nullptr);
  WriteOptionInt(mine, kGamesPlayedAt, 3);
  WriteOptionInt(mine, kWinsAt, 2);
  uint8_t saved[kHeartsBlockSize] = {};
  WriteHeartsOptionDefaults(saved);
  // Pass mode 2 and skill 3 differ from the defaults 1 and 2, so a restore that merely reset the
  // options would be noticed. The 99 games must be dropped.
  WriteOptionInt(saved, kPassModeAt, 2);
  WriteOptionInt(saved, kSkillLevelAt, 3);
  WriteOptionInt(saved, kGamesPlayedAt, 99);
  ASSERT_TRUE(descriptor.ApplySavedSettings(saved));
  EXPECT_EQ(ReadOptionInt(mine, kPassModeAt), 2) << "the saved options are taken";
  EXPECT_EQ(ReadOptionInt(mine, kSkillLevelAt), 3);
  EXPECT_EQ(ReadOptionInt(mine, kGamesPlayedAt), 3) << "the player's own statistics stay";
  EXPECT_EQ(HeartsWinsText(ReadHeartsBlock(mine, 32).wins, ReadHeartsBlock(mine, 32).gamesPlayed), "2 (66.67%)");
  EXPECT_FALSE(descriptor.ApplySavedSettings(nullptr));

}

TEST_F(HeartsProgram, TheStatisticsPageShowsGamesAndWinsWithTheirShare) {
  uint8_t *mine = program.shell()->GetMainPlayerGameSettings(2);
  ASSERT_NE(mine, nullptr);
  WriteOptionInt(mine, kGamesPlayedAt, 3);
  WriteOptionInt(mine, kWinsAt, 2);
  // Writing the player first makes the file agree with the block in memory before the page opens.
  ASSERT_TRUE(program.shell()->GetMainPlayer()->Write());
  heartsRoom->OpenStatistics();
  ASSERT_NE(gStatisticsDialog, nullptr);
  program.RunFrames(2);
  // Checked again because the global pointer may change while the frames run.
  ASSERT_NE(gStatisticsDialog, nullptr);
  EXPECT_EQ(gStatisticsDialog->GetShownGame(), HeartsRoom::kGameId);
  // A missing text becomes an empty string, so the comparison fails with a readable value instead
  // of following a null pointer.
  auto text = [](int id) {
    vokText *t = gStatisticsDialog->GetText(id);
    return std::string(t ? t->GetText() : "");
  };
  EXPECT_EQ(text(2), "3");
  EXPECT_EQ(text(4), "2 (66.67%)");
  vokText *wins = gStatisticsDialog->GetText(4);
  EXPECT_EQ(wins->GetWidth(), 120) << "the wins on one line of 120 x 15";
  EXPECT_EQ(wins->GetHeight(), 15);
  program.SavePicture("hearts-statistics");
}
