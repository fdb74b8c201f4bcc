// The family's statistics pages from a player's blocks and their cleared values, and the
// options page's help box over Reroror Ezoza's controls, in Gamehall headless.
#include "mahjong/MJGravityRoom.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongSettingsHelpText.h"
#include "mahjong/rules/MJGravityState.h"
#include "mahjong/rules/MJMahjongState.h"
#include "common/LittleEndian.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/SettingsDialog.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"
#include "tests/Board/boardshell/gamehall_sandbox.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokevent.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {
// Each test writes numbers into the main player's settings block, has the game's room interface
// fill a dialog from it, and reads the dialog's texts back by id. Block, Page and Text are called
// in that order: a page shows the block as it was when Page ran, so a later write needs a new
// Page.
class FamilyPages : public ::testing::Test {
protected:
  void SetUp() override {
    program_.Start();
    program_.SignInMainPlayer("Ada");
    program_.shell()->NewRoom(1000);
    program_.RunFrames(3);
  }
  // Runs before program_ is destroyed, so the dialog goes while the shell that filled it still
  // exists. A test that built no page deletes a null pointer, which does nothing.
  void TearDown() override { delete dialog_; }

  // The page a game builds for the player into a fresh dialog.
  StatisticsDialog &Page(int gameId) {
    // Drops the page of an earlier call, so a vokText pointer taken from that page must not be
    // used after this.
    delete dialog_;
    dialog_ = new StatisticsDialog;
    // EXPECT and not ASSERT, because gtest's ASSERT macros need a function returning void.
    EXPECT_TRUE(program_.shell()->GetRoomInterface(gameId)->FillStatistics(dialog_, program_.shell()->GetMainPlayer()));
    return *dialog_;
  }
  std::string Text(int id) {
    const vokText *t = dialog_->GetText(id);
    return t && t->GetText() ? t->GetText() : "<none>";
  }
  std::string Label(int id) { return Text(id); }
  uint8_t *Block(int gameId) { return program_.shell()->GetMainPlayerGameSettings(gameId); }
  const char *Key(const char *key) { return program_.shell()->GetString(key); }

  GamehallSandbox program_;
  StatisticsDialog *dialog_ = nullptr;
};
} // namespace

TEST_F(FamilyPages, RerororEzozaShowsItsBlockWithAveragesAndNoDivisionBeforeAGame) {
  const int game = 9;
  // With no game played both averages would divide by zero; the page has to show plain zeros
  // instead.
  std::memset(Block(game) + 12, 0, 24);
  Page(game);
  EXPECT_EQ(Label(1), Key("SID_GRAVITY_GAMESPLAYED_COLON"));
  EXPECT_EQ(Label(11), Key("SID_GRAVITY_AVERAGESCORE_COLON"));
  EXPECT_EQ(Text(10), "0.00");
  EXPECT_EQ(Text(12), "0");
  // Label width 170: labels at x 260, values at x 430.
  EXPECT_EQ(dialog_->GetText(11)->GetLeft(), 260);
  EXPECT_EQ(dialog_->GetText(11)->GetTextWidth(), 170);
  EXPECT_EQ(dialog_->GetText(12)->GetLeft(), 430);
  namespace g = GravityBlock;
  // With 3 games, 10 tiles left average to 3.33, shown with two decimals, while a total score of
  // 2000 gives 666: the score's average is cut to a whole number, not rounded to 667.
  const std::pair<int, uint32_t> fields[] = {{g::kPlayed, 3}, {g::kCleared, 1}, {g::kBestScore, 950},
                                             {g::kMostTiles, 31}, {g::kTilesLeft, 10}, {g::kTotalScore, 2000}};
  for (auto [offset, value] : fields)
    PutLE32(Block(game) + offset, value);
  Page(game);
  // Rows in order: played, won, best, most tiles, tiles left on average, score on average.
  const std::vector<std::string> values = {Text(2), Text(4), Text(6), Text(8), Text(10), Text(12)};
  EXPECT_EQ(values, (std::vector<std::string>{"3", "1", "950", "31", "3.33", "666"}));
  // Cleared: texts 2 to 10 read "0" and text 12 "0.00".
  program_.shell()->GetRoomInterface(game)->LayoutStatistics(dialog_);
  // The block still holds the three games here, so these zeros come from LayoutStatistics itself
  // and not from the player's numbers.
  const std::vector<std::string> cleared = {Text(2), Text(4), Text(6), Text(8), Text(10), Text(12)};
  EXPECT_EQ(cleared, (std::vector<std::string>{"0", "0", "0", "0", "0", "0.00"}));
}

TEST_F(FamilyPages, VarUrarEzuzeShowsItsStreakAsANumberAndAWord) {
  const int game = 10;
  struct Case {
    int32_t streak;
    const char *number, *word;
  };
  // The sign picks the loss or win word and the number is shown without it. The singular belongs
  // to 1 and -1; zero takes the plural of the wins.
  const Case cases[] = {{-1, "1", "SID_MAHJONG_LOSS_STREAK"},
                        {-4, "4", "SID_MAHJONG_LOSSES_STREAK"},
                        {0, "0", "SID_MAHJONG_WINS_STREAK"},
                        {1, "1", "SID_MAHJONG_WIN_STREAK"},
                        {5, "5", "SID_MAHJONG_WINS_STREAK"}};
  for (const Case &c : cases) {
    // The streak is stored as its two's complement bits: -4 goes in as 0xFFFFFFFC and has to come
    // out as a loss of 4.
    PutLE32(Block(game) + 48, static_cast<uint32_t>(c.streak));
    Page(game);
    EXPECT_EQ(Text(8), std::string(c.number) + " " + Key(c.word)) << c.streak;
    EXPECT_EQ(Text(7), Key("SID_MAHJONG_SOLOCURRENTSTREAK_COLON"));
    // The streak's two texts at (260, 160) and (455, 160), 170 wide; the other values at 430.
    EXPECT_EQ(dialog_->GetText(7)->GetLeft(), 260);
    EXPECT_EQ(dialog_->GetText(7)->GetTop(), 160);
    EXPECT_EQ(dialog_->GetText(7)->GetTextWidth(), 170);
    // The streak's text starts 25 to the right of the 430 where the other values stand.
    EXPECT_EQ(dialog_->GetText(8)->GetLeft(), 455) << c.streak;
    EXPECT_EQ(dialog_->GetText(8)->GetTop(), 160);
    EXPECT_EQ(dialog_->GetText(2)->GetLeft(), 430);
  }
  // The widest streak moves left from 455 only as far as it must to end inside the dialog
  // (520 wide as its picture), clear of its label's words.
  PutLE32(Block(game) + 48, 0x80000000u);
  // Built by hand instead of through Page, since the dialog needs its size before it is filled:
  // the streak's place depends on the dialog's width. The streak is now the lowest 32-bit number,
  // whose magnitude 2147483648 does not fit a signed 32-bit integer.
  delete dialog_;
  dialog_ = new StatisticsDialog;
  dialog_->SetSize(520, 426);
  ASSERT_TRUE(program_.shell()->GetRoomInterface(game)->FillStatistics(dialog_, program_.shell()->GetMainPlayer()));
  const vokText &widest = *dialog_->GetText(8);
  EXPECT_EQ(Text(8), std::string("2147483648 ") + Key("SID_MAHJONG_LOSSES_STREAK"));
  EXPECT_GT(widest.GetLeft(), 260 + dialog_->GetText(7)->GetSingleLineWidth());
  EXPECT_LT(widest.GetLeft(), 455);
  // 516 leaves 4 pixels to the dialog's right edge at 520.
  EXPECT_EQ(widest.GetLeft() + widest.GetSingleLineWidth(), 516) << "no further left than it must";
  // The text's box must be at least as wide as its words, or they would not fit on the one line
  // measured above.
  EXPECT_LE(widest.GetSingleLineWidth(), widest.GetTextWidth());
  PutLE32(Block(game) + 28, 7);
  PutLE32(Block(game) + 32, 2);
  const double average = 41.5;
  // This game stores its average as an eight-byte double in the block, so the page formats it and
  // computes nothing. 41.5 is exact in binary and reads "41.50".
  std::memcpy(Block(game) + 40, &average, 8);
  PutLE32(Block(game) + 52, 4);
  PutLE32(Block(game) + 56, 3);
  PutLE32(Block(game) + 60, 1);
  Page(game);
  const std::vector<std::string> values = {Text(2), Text(4), Text(6), Text(10), Text(12), Text(14)};
  EXPECT_EQ(values, (std::vector<std::string>{"7", "2", "41.50", "4", "3", "1"}));
  program_.shell()->GetRoomInterface(game)->LayoutStatistics(dialog_);
  EXPECT_EQ(Text(6), "0.00");
  EXPECT_EQ(Text(14), "0");
}

TEST_F(FamilyPages, DeduduRudozHasNoPageWithoutItsBlock) {
  RoomInterface *memory = program_.shell()->GetRoomInterface(20);
  EXPECT_EQ(memory, nullptr) << "Dedudu Rudoz is in no registry entry";
  EXPECT_EQ(program_.shell()->GetMainPlayer()->GetGameSettings(20), nullptr);
}

TEST_F(FamilyPages, TheHelpBoxNamesTheControlUnderThePointerAndWarnsOfARestart) {
  program_.shell()->StartGame(9, 6);
  program_.RunFrames(2);
  auto *room = dynamic_cast<MJGravityRoom *>(program_.shell()->GetCurrentGameRoom());
  ASSERT_NE(room, nullptr);
  // Gives the deal up to 200 frames to reach the state that waits for the player; the loop itself
  // reports nothing if that does not happen.
  for (int i = 0; i < 200 && (!gMahjong.gravityState || gMahjong.gravityState->GetMode() != kGravityWait); ++i)
    program_.RunFrames(1);
  room->OpenSettingsDialog(3);
  program_.RunFrames(1);
  ASSERT_NE(gSettingsDialog, nullptr);
  auto *help = dynamic_cast<MahjongSettingsHelpText *>(gSettingsDialog->GetText(SettingsDialog::kFirstGameId + 16));
  ASSERT_NE(help, nullptr);
  // Hands the event straight to the help box and returns its words afterwards. The point lies 4
  // pixels inside the control's corner, or at (1, 1), where no control is expected, when control
  // is null.
  auto over = [&](const vokFeature *control, int type = kEventMouseMoved) {
    vokEvent e;
    e.type = type;
    e.x = control ? control->GetLeft() + 4 : 1;
    e.y = control ? control->GetTop() + 4 : 1;
    e.plane = gSettingsDialog;
    help->HandleEvent(&e);
    return std::string(help->GetText() ? help->GetText() : "");
  };
  const int first = SettingsDialog::kFirstGameId;
  vokRadioButtonGroup *colors = gSettingsDialog->GetRadioButtonGroup(MJGravityRoom::kColorsGroup);
  vokRadioButtonGroup *minimum = gSettingsDialog->GetRadioButtonGroup(MJGravityRoom::kMinimumGroup);
  const std::pair<const vokFeature *, const char *> fresh[] = {
      {colors->GetAt(0), "SID_MAHJONG_ROLLOVER21"},
      {colors->GetAt(2), "SID_MAHJONG_ROLLOVER23"},
      {gSettingsDialog->GetCheckBox(first + MJGravityRoom::kMoveable), "SID_MAHJONG_ROLLOVER24"},
      {minimum->GetAt(0), "SID_MAHJONG_ROLLOVER25"},
      {minimum->GetAt(2), "SID_MAHJONG_ROLLOVER27"}};
  for (auto [control, key] : fresh) {
    ASSERT_NE(control, nullptr) << key;
    EXPECT_EQ(over(control), Key(key)) << "no game in progress, no restart note";
  }
  EXPECT_EQ(over(nullptr), "") << "a move over nothing empties the box";
  // Fills the box again first, as the move over nothing has just emptied it and the press needs
  // words to keep.
  over(fresh[0].first);
  EXPECT_EQ(over(nullptr, kEventMousePressed), Key("SID_MAHJONG_ROLLOVER21")) << "a press over nothing keeps it";
  // After a move every option restarts the game.
  gMahjong.gravityState->SetFresh(false);
  // The same check box gave its help alone while the state was fresh; now the restart note follows
  // after one space.
  EXPECT_EQ(over(fresh[2].first), std::string(Key("SID_MAHJONG_ROLLOVER24")) + " " +
                                      Key("SID_GENERIC_OPTIONWILLRESTART"));
  EXPECT_TRUE(MahjongSettingsHelpText::WillRestartGame(6));
  // Closes the dialog through its own button, and the frames after it let that take effect before
  // the fixture ends.
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(2);
}
