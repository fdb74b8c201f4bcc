// Gamesampler headless into Hearts: a person at South against three computer seats,
// driven through real mouse events where a person would click, with PNGs of the screens.
#include "tests/Demo/hearts/hearts_program_fixture.h"
#include "shell/samplermenutables.h"
#include "Demo/hearts/HeartsDisplay.h"
#include "Demo/hearts/HeartsReviewTricksDialog.h"
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/hearts/HeartsStandingsDialog.h"
#include "Demo/hearts/rules/HeartsOptions.h"
#include "Demo/hearts/rules/HeartsState.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "voklib/vokbutton.h"
#include "win32/msgbox.h"
#include "win32/window.h"

#include <gtest/gtest.h>


namespace {
void PressButton(vokButton *button) {
  ASSERT_NE(button, nullptr);
  ASSERT_FALSE(button->IsHidden());
  const RECT r = button->GetRect();
  vokPlane *plane = button->GetPlane();
  const int x = plane->GetLeft() + (r.left + r.right) / 2, y = plane->GetTop() + (r.top + r.bottom) / 2;
  InjectClick(SandboxWindow(), x, y);
}

std::vector<uint8_t> Saved() {
  std::vector<uint8_t> blob(HeartsRoom::kSaveSize);
  heartsRoom->GetSaveData(blob.data());
  return blob;
}
} // namespace

// The person's hand as a person plays it: the pass by right clicks and the Pass button, a
// refused right click with its message, a card dragged to the table, the last trick, the
// standings, the review with a replay and the return, a save, a restart and a restore.
TEST_F(HeartsProgram, APersonPlaysAHandWithEveryTableControl) {
  compat::ScriptMessageBoxAnswers({});
  ASSERT_TRUE(RunUntil([&] { return s().GetNextPlayerToPass() == 0 && !heartsRoom->HasChildScript(); }, 3000));
  if (s().GetPassDirection() == 3)
    GTEST_SKIP() << "the first hand always passes to the left";
  EXPECT_FALSE(heartsDisplay->PassPanel()->PassButton()->IsEnabled()) << "Pass waits for three cards";
  for (int i = 0; i < 3; i++)
    RightClick(*heartsDisplay->Panel(0)->HandSprite(0));
  program.RunFrames(2);
  int chosen = 0;
  for (int i = 0; i < 3; i++)
    chosen += s().GetCardsToPass(0)[i] != EMPTY_CARD;
  EXPECT_EQ(chosen, 3);
  program.SavePicture("hearts-pass-chosen");
  EXPECT_TRUE(heartsDisplay->PassPanel()->PassButton()->IsEnabled());
  PressButton(heartsDisplay->PassPanel()->PassButton());
  program.RunFrames(2);
  EXPECT_TRUE(s().HasPassed(0));

  // The person's first turn: a refused right click shows its reason and changes nothing.
  ASSERT_TRUE(RunUntil([&] { return s().GetFlag(kPassExchangeStarted) && s().GetNextPlayerToPlay() == 0 &&
                                    !heartsRoom->HasChildScript() && s().GetTrickNumber() >= 1; }));
  program.SavePicture("hearts-first-turn");
  HeartsPlayerDisplay &south = *heartsDisplay->Panel(0);
  for (int i = 0; i < 13; i++) {
    HeartsCardDisplay *card = south.HandSprite(i);
    int reason = 0;
    if (card->IsHidden() || s().IsLegalPlay(0, card->card, &reason))
      continue;
    const Card refused = card->card;
    compat::ScriptMessageBoxAnswers({});
    RightClick(*card);
    const auto boxes = compat::ShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, GetProductShell()->GetString(std::to_string(3103000 + reason).c_str()));
    EXPECT_TRUE(s().HoldsCard(0, refused)) << "the refused card stays in the hand";
    EXPECT_FALSE(heartsRoom->HasChildScript()) << "the flow does not advance";
    break;
  }
  // A legal card dragged onto the table is played.
  HeartsCardDisplay *legal = nullptr;
  for (int i = 0; i < 13 && !legal; i++) {
    int reason = 0;
    if (!south.HandSprite(i)->IsHidden() && s().IsLegalPlay(0, south.HandSprite(i)->card, &reason))
      legal = south.HandSprite(i);
  }
  ASSERT_NE(legal, nullptr);
  const Card dragged = legal->card;
  const RECT from = legal->GetRect();
  compat::InjectMouseMove(SandboxWindow(), from.left + 5, from.top + 10);
  compat::InjectMouseButton(SandboxWindow(), from.left + 5, from.top + 10, 0, true);
  program.RunFrames(1);
  for (int step = 1; step <= 10; step++) {
    compat::InjectMouseMove(SandboxWindow(), from.left + 5 + (300 - from.left) * step / 10,
                            from.top + 10 + (150 - from.top) * step / 10);
    program.RunFrames(1);
  }
  compat::InjectMouseButton(SandboxWindow(), 305, 160, 0, false);
  ASSERT_TRUE(RunUntil([&] { return !s().HoldsCard(0, dragged); }, 600)) << "the dropped card is played";

  // The last trick, once one is taken.
  ASSERT_TRUE(PlayUntil([&] { return s().GetTrickNumber() >= 3 && !heartsRoom->HasChildScript(); }));
  PressButton(heartsDisplay->LastTrickButton());
  program.RunFrames(2);
  HeartsReviewTricksDialog &review = *heartsDisplay->Review();
  ASSERT_TRUE(review.IsShown());
  EXPECT_TRUE(review.IsLastTrickMode());
  EXPECT_EQ(review.ShownTrick(), s().GetTrickNumber() - 1);
  program.SavePicture("hearts-last-trick");
  review.ButtonPressed(1);
  EXPECT_FALSE(review.IsShown());

  // A save while the person is to play, kept for the restore at the end.
  ASSERT_TRUE(PlayUntil([&] { return s().GetNextPlayerToPlay() == 0 && !heartsRoom->HasChildScript() &&
                                     s().GetFlag(kPassExchangeStarted) && !s().IsTrickComplete(); }));
  const std::vector<uint8_t> atSave = Saved();
  heartsRoom->HandleMenuCommand(samplermenu::kSave, samplermenu::kGameFileMenu);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  gSaveRestoreDialog->SetEditBoxText(0, "Hearts game");
  program.RunFrames(2);
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program.RunFrames(2);
  ASSERT_EQ(gSaveRestoreDialog, nullptr);

  // The standings at the hand's end, the review, a replay from trick 2 and the return.
  ASSERT_TRUE(PlayUntil([&] { return heartsDisplay->Standings()->IsShown(); }));
  program.SavePicture("hearts-standings");
  const std::vector<uint8_t> live = Saved();
  heartsDisplay->Standings()->ButtonPressed(2);
  program.RunFrames(2);
  ASSERT_TRUE(review.IsShown());
  EXPECT_FALSE(review.IsLastTrickMode());
  EXPECT_EQ(review.ShownTrick(), 1);
  review.ButtonPressed(3);
  program.RunFrames(2);
  EXPECT_EQ(review.ShownTrick(), 2);
  program.SavePicture("hearts-review");
  review.ButtonPressed(4);
  program.RunFrames(2);
  EXPECT_TRUE(heartsRoom->IsReplaying());
  EXPECT_FALSE(heartsDisplay->ReturnButton()->IsHidden());
  const int32_t played = BlockInt(16);
  ASSERT_TRUE(PlayUntil([&] { return s().GetTrickNumber() >= 4 && !heartsRoom->HasChildScript(); }));
  program.SavePicture("hearts-replay");
  compat::ScriptMessageBoxAnswers({IDOK});
  PressButton(heartsDisplay->ReturnButton());
  program.RunFrames(2);
  EXPECT_FALSE(heartsRoom->IsReplaying());
  EXPECT_EQ(Saved(), live) << "the live game comes back byte for byte";
  EXPECT_TRUE(heartsDisplay->Standings()->IsShown());
  EXPECT_TRUE(review.IsShown());
  EXPECT_EQ(review.ShownTrick(), 2) << "the review again at the trick it showed";
  EXPECT_EQ(BlockInt(16), played) << "a replay records nothing";
  review.ButtonPressed(1);
  heartsDisplay->Standings()->ButtonPressed(0);
  program.RunFrames(3);

  // A restart from the menu, then the restore of the saved game.
  compat::ScriptMessageBoxAnswers({IDYES, IDYES, IDYES});
  const uint32_t games = s().Record().gamesStarted;
  heartsRoom->HandleMenuCommand(samplermenu::kNew, samplermenu::kGameFileMenu);
  program.RunFrames(3);
  EXPECT_EQ(s().Record().gamesStarted, games + 1) << "a new game";
  heartsRoom->HandleMenuCommand(samplermenu::kRestore, samplermenu::kGameFileMenu);
  ASSERT_NE(gSaveRestoreDialog, nullptr);
  ASSERT_NE(gSaveRestoreDialog->GetSelectedEntry(), nullptr);
  gSaveRestoreDialog->ButtonPressed(SaveRestoreDialog::kOkButton);
  program.RunFrames(3);
  ASSERT_NE(heartsRoom, nullptr);
  EXPECT_EQ(Saved(), atSave) << "the saved game is back";
  program.SavePicture("hearts-restored");
  EXPECT_TRUE(Asserts().empty()) << Asserts().front();
}

class HeartsWholeGame : public HeartsProgram, public testing::WithParamInterface<int> {};

TEST_P(HeartsWholeGame, AGameIsPlayedToItsEndAndCounted) {
  WriteOptionInt(program.shell()->GetMainPlayerGameSettings(HeartsRoom::kGameId), kSkillLevelAt, GetParam());
  compat::ScriptMessageBoxAnswers({});
  const uint32_t game = s().Record().gamesStarted;
  ASSERT_TRUE(PlayUntil([&] { return s().IsGameOver() && heartsDisplay->Standings()->IsShown(); }))
      << "hand " << s().Record().handNumber << " trick " << s().GetTrickNumber();
  program.SavePicture("hearts-game-over");
  EXPECT_EQ(BlockInt(16), 1) << "one game played";
  int lowest = s().GetScore(0);
  for (int p = 1; p < 4; p++)
    lowest = std::min(lowest, s().GetScore(p));
  EXPECT_EQ(BlockInt(20), s().GetScore(0) == lowest ? 1 : 0) << "a win when South is among the lowest";
  heartsDisplay->Standings()->ButtonPressed(0);
  program.RunFrames(3);
  EXPECT_EQ(s().Record().gamesStarted, game + 1) << "the next game starts after the standings";
  // A new game asked for while the standings and the review are open closes them.
  ASSERT_TRUE(PlayUntil([&] { return heartsDisplay->Standings()->IsShown(); }));
  heartsDisplay->Standings()->ButtonPressed(2);
  heartsRoom->NewGame(true);
  program.RunFrames(2);
  EXPECT_FALSE(heartsDisplay->Standings()->IsShown());
  EXPECT_FALSE(heartsDisplay->Review()->IsShown());
  EXPECT_TRUE(Asserts().empty()) << Asserts().front();
  program.Stop(); // the program's end, too, leaves nothing to report
  EXPECT_EQ(program.AssertionReports(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Skills, HeartsWholeGame, testing::Values(1, 2, 3));
