// Ravuro Zuziv's message panels in the headless sampler: the round-cleared digits and the
// credits it gives, the keys and the click that continue, the marks of the two-player
// results and the sounds each panel plays.
#include "tests/Demo/ravuro/ravuro_room_entry.h"
#include "Demo/ravuro/PRCreditIndicator.h"
#include "Demo/ravuro/PRDialog.h"
#include "Demo/ravuro/PRRoom.h"
#include "Demo/ravuro/rules/PRSettings.h"
#include "shell/Room.h"
#include "voklib/vokevent.h"
#include "voklib/vokshell.h"
#include "voklib/voksound.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Puts the room's message panels up through their Show calls, sends keys and clicks to the room,
// and reads back what is shown and played. Each test starts in a program of its own, with the
// first round's panel waiting for the player. The panels share one set of texts, captions, marks
// and sound channels, so a check has to follow its own Show call before the next one changes the
// values. Shown values can be read at once; frames are run for queued states and for pictures.
class RavuroPanelsTest : public ::testing::Test {
protected:
  void SetUp() override {
    room_ = EnterRavuroRoom(program_);
    ASSERT_NE(room_, nullptr);
    panels_ = room_->GetPanels();
    ASSERT_TRUE(panels_->HasButton());
  }
  void Send(int type, int key, int x = 0, int y = 0) { SendToRoom(room_, type, key, x, y); }
  int Sound(int channel) const { return room_->GetChannel(channel)->GetNumber(); }
  SamplerSandbox program_;
  // Room and panels are borrowed from the running program_, so they must not be used once it has
  // stopped.
  PRRoom *room_ = nullptr;
  PRDialog *panels_ = nullptr;
};
} // namespace

TEST_F(RavuroPanelsTest, ARoundClearedShowsItsDigitsAndCreditsComeOnRoundsSevenAndThirteen) {
  struct Case {
    int round, shots, minutes, seconds;
    // Round, shots, tens of minutes, minutes, tens of seconds, seconds. 10:05 gives 1, 0, 0, 5;
    // zero tens of minutes are left blank, and 112 minutes give 11 and 2.
    const char *texts[6];
    bool credit;
    // The two jingles alternate down the table. Rounds 7 and 13 are both odd yet differ, so the
    // order of the rows matters, not the parity of the round.
    int jingle;
  } cases[] = {
      {1, 12, 1, 15, {"1", "12", "", "1", "1", "5"}, false, 3014424}, // 75 seconds: no tens of minutes
      {4, 30, 10, 5, {"4", "30", "1", "0", "0", "5"}, false, 3014426},
      {7, 3, 0, 9, {"7", "3", "", "0", "0", "9"}, true, 3014424},
      {13, 99, 2, 40, {"13", "99", "", "2", "4", "0"}, true, 3014426},
      {16, 1, 112, 0, {"16", "1", "11", "2", "0", "0"}, true, 3014424}, // 100 minutes and more
  };
  for (const Case &c : cases) {
    // Taken anew for each row because credits add up: the three rows that give one raise them from
    // 2 to 5.
    const int credits = room_->credits;
    // Sound 1 is a marker. If it is still there afterwards, the panel played no credit sound, and
    // the sound of an earlier row cannot pass for a new one.
    room_->PlaySound(kCreditChannel, 1);
    panels_->ShowRoundCleared(c.round, c.shots, c.minutes, c.seconds);
    for (int i = 0; i < 6; i++)
      EXPECT_EQ(panels_->TextOf(i), c.texts[i]) << "round " << c.round << ", text " << i;
    EXPECT_FALSE(panels_->HasButton()) << "the cleared panel goes on by itself";
    EXPECT_EQ(panels_->GetCaption()->GetCel(), PRDialog::kRoundCleared);
    EXPECT_EQ(room_->credits, credits + (c.credit ? 1 : 0)) << c.round;
    // The plain 2 is the starting count, so rows without a credit must stay ahead of those that
    // give one.
    EXPECT_EQ(room_->GetCreditIndicator()->ShownTokens(), c.credit ? credits + 1 : 2) << c.round;
    EXPECT_EQ(Sound(kCreditChannel), c.credit ? 3014406 : 1) << c.round;
    EXPECT_EQ(Sound(kShotChannel), c.jingle) << c.round;
  }
  // The last row's panel is still up, so these are the places and font of the cleared panel.
  const vokText *round = panels_->GetText(0), *units = panels_->GetText(5);
  EXPECT_EQ(round->GetFont(), 41);
  EXPECT_EQ(round->GetLeft(), 91);
  EXPECT_EQ(round->GetTop(), 172);
  EXPECT_EQ(units->GetLeft(), 413);
  EXPECT_EQ(units->GetAlignment(), kAlignCenter | kAlignMiddle);
}

TEST_F(RavuroPanelsTest, EnterTheClickAndAKeyboardPlayersFireKeyContinue) {
  // The round announcement from SetUp uses the same text 0, but in font 38 where the cleared panel
  // sets 41.
  EXPECT_EQ(panels_->GetText(0)->GetFont(), 38);
  EXPECT_EQ(panels_->TextOf(0), "1");
  // Enter always; then the state the room queued comes 5 ticks later.
  Send(kEventKeyTyped, 13);
  // No frame has run yet: the key handler itself takes the panel down, and the new state follows
  // later.
  EXPECT_FALSE(panels_->HasButton());
  EXPECT_FALSE(panels_->IsShown());
  program_.RunFrames(6);
  EXPECT_EQ(room_->GetState(), 3) << "round 1 in play";

  // Controls 0 fire with Space, 1 with S in either case, and 2 has no fire key here, so Enter is
  // what continues.
  struct Case {
    int controls;
    int key;
    bool continues;
  } cases[] = {
      {0, ' ', true}, {0, 's', false}, {1, 's', true}, {1, 'S', true}, {1, ' ', false}, {2, ' ', false}, {2, 13, true},
  };
  for (const Case &c : cases) {
    uint8_t *block = room_->SeatSettings(0);
    // Reading the whole block and writing it back changes the controls and keeps the seat's other
    // settings.
    PRSettings s = ReadPRSettings(block);
    s.controls1 = c.controls;
    WritePRSettings(s, block);
    room_->GetGame()->ApplyControls();
    // A fresh panel for each case, since the one before may have been closed. No frame runs in the
    // loop, so no queued state can arrive and replace it.
    panels_->ShowGameOver(3);
    Send(kEventKeyTyped, c.key);
    EXPECT_EQ(panels_->HasButton(), !c.continues) << "controls " << c.controls << ", key " << c.key;
  }
  // A click on the button continues; one beside it does not.
  const PRDialogButton *button = panels_->GetButton();
  panels_->ShowDraw();
  // Only x differs between the two clicks, 20 left of the button's edge and 20 inside it, so the
  // miss is due to the side alone.
  Send(kEventMousePressed, 0, button->GetLeft() - 20, button->GetTop() + 10);
  Send(kEventMouseReleased, 0, button->GetLeft() - 20, button->GetTop() + 10);
  EXPECT_TRUE(panels_->HasButton());
  Send(kEventMousePressed, 0, button->GetLeft() + 20, button->GetTop() + 10);
  Send(kEventMouseReleased, 0, button->GetLeft() + 20, button->GetTop() + 10);
  EXPECT_FALSE(panels_->HasButton());
  // The pause picture has no button.
  panels_->ShowPause();
  EXPECT_TRUE(panels_->IsShown());
  EXPECT_FALSE(panels_->HasButton());
}

TEST_F(RavuroPanelsTest, TwoPlayerResultsMarkTheBoardsAndEachPanelPlaysItsSound) {
  const vokView *mark0 = panels_->GetMark(0), *mark1 = panels_->GetMark(1);
  const PRDialogWinner *winner = panels_->GetWinnerMark();
  // A hidden mark fails even when its position is right, as a mark may keep its old place.
  auto at = [](const vokView *v, int x, int y) { return !v->IsHidden() && v->GetX() == x && v->GetY() == y; };

  // A round result at one win each: both boards marked, the winner's blinking.
  panels_->ShowRoundResult(-2, -3, 1, 321, -3, 1, 1);
  // The arguments are each board's corner followed by its wins, then the winning seat: here one
  // win each, and seat 1 took the round.
  EXPECT_TRUE(at(mark0, -2, -3));
  EXPECT_TRUE(at(mark1, 321, -3));
  EXPECT_EQ(mark1->GetCel(), 7);
  EXPECT_TRUE(at(winner, 321, -3));
  EXPECT_EQ(panels_->GetButton()->GetCel(), 4);
  // The sounds checked in this test all differ, so a number left by an earlier panel cannot
  // satisfy a later check.
  EXPECT_EQ(Sound(kShotChannel), 3014428);
  // The first round's result: only the winner has a win.
  panels_->ShowRoundResult(-2, -3, 1, 321, -3, 0, 0);
  EXPECT_TRUE(at(mark0, -2, -3));
  // The panel before showed this mark, so no wins must hide it actively.
  EXPECT_TRUE(mark1->IsHidden());
  EXPECT_TRUE(at(winner, -2, -3));

  // A match 2 to 1: the loser's mark shows its one round; 2 to 0 shows none.
  panels_->ShowMatchResult(-2, -3, 1, 321, -3, 2, 1);
  EXPECT_EQ(mark1->GetCel(), 9);
  EXPECT_TRUE(at(mark0, -2, -3));
  EXPECT_EQ(mark0->GetCel(), 10);
  EXPECT_TRUE(at(winner, 321, -3));
  EXPECT_EQ(Sound(kShotChannel), 3014405);
  panels_->ShowMatchResult(-2, -3, 2, 321, -3, 0, 0);
  // The same mark had cel 10 as the loser's a moment ago: the cel follows the result, not the
  // seat.
  EXPECT_EQ(mark0->GetCel(), 9);
  EXPECT_TRUE(mark1->IsHidden());

  // A one-round match: its own pictures and the winner's mark only.
  panels_->ShowSingleRoundIntro();
  EXPECT_EQ(panels_->GetBackground()->GetView(), 2504);
  EXPECT_TRUE(panels_->GetCaption()->IsHidden());
  EXPECT_TRUE(panels_->HasButton());
  // One frame runs so that the saved picture holds the panel just shown.
  program_.RunFrames(1);
  program_.SavePicture("ravuro_single_round_intro");
  panels_->ShowSingleRoundResult(-2, -3, 321, -3, 1);
  EXPECT_EQ(panels_->GetBackground()->GetView(), 2525);
  EXPECT_TRUE(at(winner, 321, -3));
  EXPECT_TRUE(mark0->IsHidden() && mark1->IsHidden());
  program_.RunFrames(1);
  program_.SavePicture("ravuro_single_round_result");

  panels_->ShowDraw();
  EXPECT_TRUE(winner->IsHidden()) << "every panel starts from nothing";
  EXPECT_EQ(panels_->GetCaption()->GetCel(), PRDialog::kDraw);
  EXPECT_EQ(Sound(kShotChannel), 3014030);
  program_.RunFrames(1);
  program_.SavePicture("ravuro_draw");
  panels_->ShowGameOver(9);
  EXPECT_EQ(panels_->TextOf(0), "9");
  EXPECT_FALSE(panels_->GetSecondCaption()->IsHidden());
  EXPECT_EQ(Sound(kShotChannel), 3014429);
  panels_->ShowMatchRoundIntro(3);
  EXPECT_EQ(panels_->TextOf(0), "3");
  EXPECT_EQ(panels_->GetCaption()->GetCel(), PRDialog::kMatchRound);
}
