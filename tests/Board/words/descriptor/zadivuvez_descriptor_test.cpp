// Zadi Vuvez's descriptor in Gamehall headless: its block's defaults, clearing and saved
// options, its menus, and the statistics page by score-card level.
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktext.h"
#include "words/ZadiVuvezRoomInterface.h"
#include "words/zadivuvez/WYachtSettings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
// Serves as the descriptor's number, the key of the player's settings block and the room number.
const int kGameId = 17;

// Starts each test with a fresh program, a signed-in main player and the game's descriptor. The
// player must be signed in before the tests ask for that player's settings block.
class ZadiVuvezDescriptor : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
    game_ = dynamic_cast<ZadiVuvezRoomInterface *>(program_.shell()->GetRoomInterface(kGameId));
    // A fatal failure in SetUp keeps the test body from running, so the tests use game_ without
    // checking it again.
    ASSERT_NE(game_, nullptr);
  }
  // Gives the text shown under an id on the statistics page. An empty result can mean that the
  // dialog is closed, the id is missing or the text itself is empty.
  static std::string Text(int id) {
    vokText *t = gStatisticsDialog ? gStatisticsDialog->GetText(id) : nullptr;
    return t ? t->GetText() : "";
  }
  GamehallSandbox program_;
  ZadiVuvezRoomInterface *game_ = nullptr;
};

TEST_F(ZadiVuvezDescriptor, BlockDefaultsClearingAndSavedOptions) {
  EXPECT_EQ(game_->GetSettingsSize(), 140);
  EXPECT_STREQ(game_->GetShortName(), "yacht");
  // Points at the player's live block, not a copy: reading it again further down shows what
  // ApplySavedSettings changed.
  uint8_t *mine = program_.shell()->GetMainPlayerGameSettings(kGameId);
  ASSERT_NE(mine, nullptr);
  WYachtSettings fresh;
  fresh.Read(mine);
  EXPECT_EQ(fresh.numPlayers, 2);
  EXPECT_EQ(fresh.clearWord + fresh.returnDice + fresh.popupHelp, 3);
  EXPECT_EQ(fresh.scoreCard[3], 1);
  EXPECT_EQ(fresh.soloGames[0] + fresh.highScore[2] + fresh.scoreSum[1] + fresh.mostWords, 0);
  EXPECT_STREQ(fresh.longWords[4], "");

  // Has the size GetSettingsSize reports. It stands for a saved block that mixes options with
  // statistics, so the calls below can show which fields each of them touches.
  uint8_t block[140] = {};
  WYachtSettings played;
  played.scoreCard[0] = 3;
  played.soloGames[2] = 4;
  played.scoreSum[2] = 900;
  played.mostWords = 30;
  std::strcpy(played.longWords[0], "ABSENT");
  played.numPlayers = 3;
  played.popupHelp = 0;
  played.Write(block);
  ASSERT_TRUE(game_->ApplySavedSettings(block));
  WYachtSettings applied;
  applied.Read(mine);
  EXPECT_EQ(applied.scoreCard[0], 3);
  EXPECT_EQ(applied.numPlayers, 3);
  EXPECT_EQ(applied.popupHelp, 0);
  EXPECT_EQ(applied.soloGames[2], 0); // statistics stay the player's own
  // Works on the block passed in: games, sums and words go back to zero or empty, while the score
  // card option keeps its 3.
  ASSERT_TRUE(game_->ClearStatistics(block));
  WYachtSettings cleared;
  cleared.Read(block);
  EXPECT_EQ(cleared.soloGames[2] + cleared.scoreSum[2] + cleared.mostWords, 0);
  EXPECT_STREQ(cleared.longWords[0], "");
  EXPECT_EQ(cleared.scoreCard[0], 3);
  EXPECT_FALSE(game_->SetDefaultSettings(nullptr));
  EXPECT_FALSE(game_->ClearStatistics(nullptr));
  EXPECT_FALSE(game_->ApplySavedSettings(nullptr));

  const MenuDefinition *menus = game_->GetMenuDefinitions();
  EXPECT_EQ(menus[0].menuId, 3308001);
  EXPECT_EQ(menus[0].commands[3], -2);
  EXPECT_EQ(menus[4].menuId, 3308013);
  EXPECT_EQ(game_->GetGameMenuItems()[0].shortcutKey, 32);
}

TEST_F(ZadiVuvezDescriptor, StatisticsPageShowsALevelAndSwitches) {
  Player &me = *program_.shell()->GetMainPlayer();
  WYachtSettings s;
  s.Read(program_.shell()->GetMainPlayerGameSettings(kGameId));
  // The card number counts from 1 but the statistics arrays from 0, so card 2 shows the values at
  // index 1.
  s.scoreCard[0] = 2;
  s.soloGames[1] = 2;
  s.multiGames[1] = 1;
  s.scoreSum[1] = 301;
  s.highScore[1] = 180;
  s.lowScore[1] = 0;
  s.mostWords = 41;
  std::strcpy(s.longWords[0], "BEATEN");
  s.highScore[2] = 99; // Expert: no games, so an average of 0
  // s is only a decoded copy, so the changes reach the player's block through this Write.
  s.Write(program_.shell()->GetMainPlayerGameSettings(kGameId));
  ASSERT_TRUE(me.SetFileName("user0.log"));
  ASSERT_TRUE(me.Write());

  program_.shell()->StartGame(kGameId, -1);
  program_.RunFrames(10);
  ASSERT_EQ(program_.shell()->GetCurrentRoomNum(), kGameId); // the stand-in room
  static_cast<Room *>(gCurrentRoom)->OpenStatistics();
  program_.RunFrames(2);
  ASSERT_NE(gStatisticsDialog, nullptr);
  EXPECT_EQ(game_->GetStatsLevel(), 1); // seat 0's card
  EXPECT_EQ(Text(2), "180");
  EXPECT_EQ(Text(4), "0");
  // The average is the score sum over solo and multiplayer games, cut to a whole number: 301 / (2
  // + 1) = 100.
  EXPECT_EQ(Text(6), "100");
  EXPECT_EQ(Text(8), "41");
  EXPECT_EQ(Text(11), "BEATEN");
  EXPECT_EQ(Text(21), "2");
  EXPECT_EQ(Text(23), "3");
  EXPECT_EQ(Text(1), "Highest Score:");

  vokRadioButtonGroup *group = gStatisticsDialog->GetRadioButtonGroup(0);
  ASSERT_NE(group, nullptr);
  // The buttons' ids run four above the level: 5 selects level 1 and 6 selects level 2.
  EXPECT_EQ(group->GetSelectedId(), 5);
  group->SelectById(6);
  // The test passes the change on to the descriptor itself after selecting the button.
  game_->StatisticsCheckBoxChanged(6);
  EXPECT_EQ(game_->GetStatsLevel(), 2);
  EXPECT_EQ(Text(2), "99");
  // Level 2 has a high score but no games, so the average must come out as 0 without a division by
  // zero.
  EXPECT_EQ(Text(6), "0");
  EXPECT_EQ(Text(8), "41"); // shared by the levels

  // Laying the page out again puts the starting texts back; a level's values are filled in by a
  // separate step.
  game_->LayoutStatistics(gStatisticsDialog);
  EXPECT_EQ(Text(2), "0");
  EXPECT_EQ(Text(11), "");
}

} // namespace
