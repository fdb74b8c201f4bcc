// Double Cross's descriptor in Gamehall headless: its block's defaults, clearing and saved
// options, its menus, and its statistics page.
#include "doublecross/DiziraVirirRoomInterface.h"
#include "doublecross/rules/DblCrossSettings.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/StatisticsDialog.h"
#include "voklib/vokplane.h"
#include "shell/roomdialogs.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "voklib/voktext.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The one number finds the descriptor, the player's settings block and the room that StartGame
// opens.
const int kGameId = 8;

// Each test gets its own started program with a signed-in main player. The descriptor is fetched
// from the shell as a plain pointer, and the fixture never deletes it.
class DoubleCrossDescriptor : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
    // The cast gives null if the shell holds another type under this number; the fatal assertion
    // then keeps the test body from running on a null game_.
    game_ = dynamic_cast<DiziraVirirRoomInterface *>(program_.shell()->GetRoomInterface(kGameId));
    ASSERT_NE(game_, nullptr);
  }
  // A closed dialog or an id without a text gives an empty string, so a missing text shows up as a
  // failed comparison and not as a crash.
  static std::string Text(int id) {
    vokText *t = gStatisticsDialog ? gStatisticsDialog->GetText(id) : nullptr;
    return t ? t->GetText() : "";
  }
  GamehallSandbox program_;
  DiziraVirirRoomInterface *game_ = nullptr;
};

// The steps share one block and depend on their order: the defaults are read before anything is
// written, and each later check builds on what the previous call left there.
TEST_F(DoubleCrossDescriptor, BlockDefaultsClearingAndSavedOptions) {
  EXPECT_EQ(game_->GetSettingsSize(), 60);
  EXPECT_STREQ(game_->GetShortName(), "dbl");
  EXPECT_EQ(game_->GetStringResource(), 3301000);
  PlayerCounts counts{};
  ASSERT_TRUE(game_->GetPlayerCounts(&counts, 0));
  EXPECT_EQ(counts.minPlayers, 2);
  EXPECT_EQ(counts.maxComputers, 3);
  // This points at the player's live block, so reading it again after each descriptor call shows
  // what that call changed.
  uint8_t *mine = program_.shell()->GetMainPlayerGameSettings(kGameId);
  ASSERT_NE(mine, nullptr);
  DblCrossSettings fresh;
  fresh.Read(mine);
  // With flags of 0 or 1, a sum of 4 means all four are on; the next line's sum of 0 means its
  // three are off.
  EXPECT_EQ(fresh.colouredBombs + fresh.bonusSpaces + fresh.mysterySpaces + fresh.verbose, 4);
  EXPECT_EQ(fresh.directionalBombs + fresh.blockSpaces + fresh.gridMode, 0);
  EXPECT_EQ(fresh.timeLimit, 0);
  EXPECT_EQ(fresh.minWordSize, 3);
  EXPECT_EQ(fresh.skill, 2);
  EXPECT_EQ(fresh.colour[2], 3);
  EXPECT_EQ(fresh.numPlayers, 2);
  EXPECT_EQ(fresh.gamesPlayed + fresh.highScore[2], 0);

  DblCrossSettings own = fresh;
  own.gamesPlayed = 5;
  own.highScore[1] = 77;
  own.Write(mine);
  uint8_t block[60] = {};
  DblCrossSettings saved;
  saved.skill = 3;
  saved.colour[0] = 4;
  saved.colour[3] = 1;
  saved.numPlayers = 4;
  // A count unlike the player's own 5, so that a copy of the whole block would be noticed.
  saved.gamesPlayed = 99;
  saved.Write(block);
  ASSERT_TRUE(game_->ApplySavedSettings(block));
  DblCrossSettings applied;
  applied.Read(mine);
  EXPECT_EQ(applied.skill, 3);
  EXPECT_EQ(applied.colour[0], 4);
  EXPECT_EQ(applied.numPlayers, 4);
  EXPECT_EQ(applied.gamesPlayed, 5) << "the statistics stay the player's own";
  EXPECT_EQ(applied.highScore[1], 77);
  // Defaults bring skill back from 3 to 2 but leave the high score of 77; it takes ClearStatistics
  // below to zero it.
  ASSERT_TRUE(game_->SetDefaultSettings(mine));
  applied.Read(mine);
  EXPECT_EQ(applied.skill, 2);
  EXPECT_EQ(applied.highScore[1], 77);
  ASSERT_TRUE(game_->ClearStatistics(mine));
  applied.Read(mine);
  EXPECT_EQ(applied.gamesPlayed + applied.highScore[1], 0);
  EXPECT_FALSE(game_->SetDefaultSettings(nullptr));
  EXPECT_FALSE(game_->ClearStatistics(nullptr));
  EXPECT_FALSE(game_->ApplySavedSettings(nullptr));
  EXPECT_FALSE(game_->GetPlayerCounts(nullptr, 0));

  const MenuDefinition *menus = game_->GetMenuDefinitions();
  EXPECT_EQ(menus[0].menuId, 3301001);
  EXPECT_EQ(menus[0].commands[3], -2);
  EXPECT_EQ(menus[0].commands[4], 3301005);
  EXPECT_EQ(menus[4].menuId, 3301014);
  EXPECT_EQ(menus[4].commands[3], 3301010);
  EXPECT_EQ(game_->GetGameMenuItems()[2].shortcutKey, 26);
  EXPECT_EQ(game_->GetMenuItems()[0].command, 3301000);
  EXPECT_EQ(game_->GetMenuItems()[1].command, -1);
}

TEST_F(DoubleCrossDescriptor, StatisticsPageShowsEachPlayerCountsHighScore) {
  Player &me = *program_.shell()->GetMainPlayer();
  DblCrossSettings s;
  s.Read(program_.shell()->GetMainPlayerGameSettings(kGameId));
  s.gamesPlayed = 6;
  s.winCount = 2;
  s.gamesTied = 1;
  s.highScore[1] = 180;
  s.Write(program_.shell()->GetMainPlayerGameSettings(kGameId));
  ASSERT_TRUE(me.SetFileName("user0.log"));
  ASSERT_TRUE(me.Write());

  program_.shell()->StartGame(kGameId, -1);
  program_.RunFrames(10);
  // This must hold before the unchecked cast of gCurrentRoom on the next line.
  ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kGameId); // the stand-in room
  static_cast<Room *>(gCurrentRoom)->OpenStatistics();
  program_.RunFrames(2);
  ASSERT_NE(gStatisticsDialog, nullptr);
  EXPECT_EQ(Text(1), "Games Played:");
  EXPECT_EQ(Text(2), "6");
  EXPECT_EQ(Text(4), "2");
  EXPECT_EQ(Text(6), "1");
  // The index into highScore is the number of players less two: highScore[1] belongs to three
  // players and shows 180 in text 12, while the untouched highScore[0] leaves 0 in text 11.
  EXPECT_EQ(Text(9), "3 Players:");
  EXPECT_EQ(Text(11), "0");
  EXPECT_EQ(Text(12), "180");
  // The page's places: the frame 183 x 192 at (38, 179), labels 130 wide at x 47, counts at
  // x 157 (their boxes 64 wide, to the frame's edge, so eleven characters stand on a line).
  const vokList &frames = gStatisticsDialog->GetControls(kControlGroupBoxes);
  ASSERT_EQ(frames.Size(), 1);
  const auto *frame = static_cast<const vokFeature *>(frames.At(0));
  EXPECT_EQ(frame->GetLeft(), 38);
  EXPECT_EQ(frame->GetTop(), 179);
  EXPECT_EQ(frame->GetWidth(), 183);
  EXPECT_EQ(frame->GetHeight(), 192);
  for (int id : {1, 3, 5, 7}) {
    EXPECT_EQ(gStatisticsDialog->GetText(id)->GetLeft(), 47) << id;
    EXPECT_EQ(gStatisticsDialog->GetText(id)->GetTextWidth(), 130) << id;
  }
  for (int id : {2, 4, 6, 11, 12, 13})
    EXPECT_EQ(gStatisticsDialog->GetText(id)->GetLeft(), 157) << id;
  EXPECT_EQ(gStatisticsDialog->GetText(2)->GetTop(), 187);
  EXPECT_EQ(gStatisticsDialog->GetText(13)->GetTop(), 293 + 48);
  // Laying out the open page again puts its counts back to 0 and keeps the labels, so the player's
  // figures have to be filled in after this call.
  game_->LayoutStatistics(gStatisticsDialog);
  EXPECT_EQ(Text(12), "0");
  EXPECT_EQ(Text(2), "0");
  EXPECT_EQ(Text(9), "3 Players:");
}

} // namespace
