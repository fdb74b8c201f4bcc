/*
 * Drives the backgrounds and cards dialogs through a backgammon test program and checks what they
 * list, preview, apply and save. A test calls Start, adjusts the shell, room or player settings,
 * and then opens a dialog through the room, because the dialog takes its contents from them.
 * Choices are made through the controls and ButtonPressed, and the results are read back from the
 * player's file with Stored. TearDown closes dialogs still open before the program goes away.
 */
#include "shell/BackgroundsDialog.h"
#include "shell/CardsDialog.h"
#include "shell/Player.h"
#include "shell/roomdialogs.h"
#include "voklib/vokevent.h"
#include "voklib/vokprop.h"
#include "voklib/voklistbox.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"
#include "saveshell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {
class Looks : public ::testing::Test {
protected:
  // Called by each test and not from SetUp, so that a test can pass its own strings. The person
  // added at index 0 is the one whose file Stored reads.
  void Start(TestShellOptions options = {}) {
    p = std::make_unique<SaveProgram>(SaveProgram::kBackgammon, std::move(options));
    p->AddPerson(0, "Ann", 0);
  }
  void TearDown() override {
    // The room may be gone or never started, hence the check. An open dialog has to close while
    // the program it belongs to still exists.
    if (gCurrentShellRoom) {
      gCurrentShellRoom->CloseBackgroundsDialog();
      gCurrentShellRoom->CloseCardsDialog();
    }
    p.reset();
  }
  // Reads the file again on every call, so it shows what was saved and not what the running
  // program holds in memory. The settings are copied to a member because player ends with the
  // call; a later call overwrites what an earlier reference shows.
  GameSettings &Stored() {
    Player player;
    player.Read("user0.log");
    stored_ = *player.GetSettings();
    return stored_;
  }
  std::vector<std::string> Rows(vokListBox &list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetItemCount(); ++i)
      rows.push_back(list.GetItemTextAt(i));
    return rows;
  }
  std::unique_ptr<SaveProgram> p;
  GameSettings stored_{};
};
} // namespace

TEST_F(Looks, WithoutBackgroundsOnlyTheRandomChoiceIsListed) {
  Start();
  p->shell().numBackgrounds = 0;
  p->shell().GetMainPlayer()->GetSettings()->background = 2300003;
  p->shell().SaveMainPlayer();
  p->room().OpenBackgroundsDialog();
  BackgroundsDialog *dialog = gBackgroundsDialog;
  ASSERT_NE(dialog, nullptr);
  vokListBox &list = *dialog->GetListBox(0);
  EXPECT_EQ(Rows(list), std::vector<std::string>{"SID_SHELL_RANDOM"});
  EXPECT_EQ(dialog->GetSelectedBackground(), 2300003) << "nothing selected: what is stored";
  // Button 0 is OK, 1 is Cancel and 2 is Apply, in both dialogs.
  dialog->ButtonPressed(2);
  EXPECT_EQ(Stored().background, 2300003) << "Apply with nothing selected stores nothing";
  list.SetSelection(0, true);
  EXPECT_EQ(dialog->GetView(0)->GetView(), BackgroundsDialog::kRandomPreview);
  EXPECT_STREQ(dialog->GetText(1)->GetText(), "SID_SHELL_RANDOM");
  dialog->ButtonPressed(0);
  // The random choice is stored as -1, not as a background number.
  EXPECT_EQ(Stored().background, -1);
  EXPECT_EQ(p->room().backgroundsApplied, 1);
  EXPECT_EQ(gBackgroundsDialog, nullptr) << "OK closes it";
}

TEST_F(Looks, BackgroundsAreSortedByNameWithRandomLast) {
  TestShellOptions options;
  // The names put the list in another order than the numbers. "mango" between "Apple" and "Zebra"
  // shows that case is ignored, as a plain byte comparison would put it after "Zebra", and
  // "Random" comes last although R sorts before Z.
  options.strings = {{"SID_SHELL_BACKGROUNDNAME_BEACH", "Zebra"},
                     {"SID_SHELL_BACKGROUNDNAME_CITYSCAPE", "Apple"},
                     {"SID_SHELL_BACKGROUNDNAME_CUBIST", "mango"},
                     {"SID_SHELL_RANDOM", "Random"}};
  Start(options);
  p->shell().numBackgrounds = 3;
  p->shell().GetMainPlayer()->GetSettings()->background = 2300002;
  p->shell().SaveMainPlayer();
  p->room().OpenBackgroundsDialog();
  BackgroundsDialog *dialog = gBackgroundsDialog;
  ASSERT_NE(dialog, nullptr);
  vokListBox &list = *dialog->GetListBox(0);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"Apple", "mango", "Zebra", "Random"}));
  EXPECT_EQ(dialog->GetSelectedBackground(), 2300002) << "the stored one is selected";
  // The preview's view number is the background's plus 500: 2300002 shows 2300502.
  EXPECT_EQ(dialog->GetView(0)->GetView(), 2300502);
  EXPECT_STREQ(dialog->GetText(1)->GetText(), "mango");
  dialog->ButtonPressed(2);
  EXPECT_EQ(p->room().backgroundsApplied, 0) << "unchanged: saved, not applied";
  // Row 2 is "Zebra", the beach, which has the lowest number, 2300000. It differs from the stored
  // 2300002, so this time Apply also reaches the room.
  list.SetSelection(2, true);
  dialog->ButtonPressed(2);
  EXPECT_EQ(Stored().background, 2300000);
  EXPECT_EQ(p->room().backgroundsApplied, 1);
  EXPECT_EQ(gBackgroundsDialog, dialog) << "Apply keeps it open";
  list.SetSelection(0, true);
  dialog->ButtonPressed(1);
  EXPECT_EQ(Stored().background, 2300000) << "Cancel stores nothing";
}

TEST_F(Looks, AForcedCardBackLeavesOnlyTheFronts) {
  Start();
  p->shell().cardFronts = true;
  p->room().forcedCardBack = 3100355;
  // Differs from the forced back, so saving the forced one by mistake would show in the last
  // checks.
  p->shell().GetMainPlayer()->GetSettings()->cardBack = 3100351;
  p->room().OpenCardsDialog();
  CardsDialog *dialog = gCardsDialog;
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetListBox(0), nullptr);
  EXPECT_EQ(dialog->GetView(0), nullptr);
  ASSERT_NE(dialog->GetView(1), nullptr);
  // SelectById sets the group and ButtonPressed then reports the choice to the dialog; both take
  // the front's number, which is also the view shown in the preview.
  dialog->GetRadioButtonGroup(CardsDialog::kFrontsGroup)->SelectById(3150002);
  dialog->ButtonPressed(3150002);
  EXPECT_EQ(dialog->GetView(1)->GetView(), 3150002);
  EXPECT_EQ(dialog->GetView(1)->GetCel(), dialog->GetView(1)->LastCel());
  dialog->ButtonPressed(0);
  EXPECT_EQ(Stored().cardFront, 3150002);
  EXPECT_EQ(Stored().cardBack, 3100351) << "the back is not offered, so not stored";
  EXPECT_EQ(p->room().cardChanges, 1);
}

TEST_F(Looks, CardBacksListedByNameAndANewOneStored) {
  Start();
  p->shell().GetMainPlayer()->GetSettings()->cardBack = 3100352;
  p->room().OpenCardsDialog();
  CardsDialog *dialog = gCardsDialog;
  ASSERT_NE(dialog, nullptr);
  vokListBox &list = *dialog->GetListBox(0);
  std::vector<std::string> rows = Rows(list);
  EXPECT_EQ(rows.size(), 26u);
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
  EXPECT_EQ(dialog->GetSelectedBack(), 3100352);
  EXPECT_EQ(dialog->GetView(1), nullptr) << "no fronts offered";
  list.SetSelection(0, true);
  // Which back sorts first depends on the names, so its number is taken from the dialog and then
  // compared with the preview and the saved file.
  const int first = dialog->GetSelectedBack();
  EXPECT_EQ(dialog->GetView(0)->GetView(), first);
  dialog->ButtonPressed(2);
  EXPECT_EQ(Stored().cardBack, first);
}

TEST_F(Looks, AStoredBackOutsideTheListIsKept) {
  Start();
  // A number that matches no row, so the dialog opens without a selection and OK must leave the
  // setting alone.
  p->shell().GetMainPlayer()->GetSettings()->cardBack = 12345;
  p->shell().SaveMainPlayer();
  p->room().OpenCardsDialog();
  ASSERT_NE(gCardsDialog, nullptr);
  gCardsDialog->ButtonPressed(0);
  EXPECT_EQ(Stored().cardBack, 12345) << "nothing selected: nothing stored";
}

TEST_F(Looks, SevenFrontsInFourColumnsAndHelpForSix) {
  Start();
  p->shell().cardFronts = true;
  p->shell().extraFront = true;
  p->room().OpenCardsDialog();
  CardsDialog *dialog = gCardsDialog;
  ASSERT_NE(dialog, nullptr);
  vokRadioButtonGroup *group = dialog->GetRadioButtonGroup(CardsDialog::kFrontsGroup);
  ASSERT_EQ(group->GetSize(), 7);
  for (int i = 0; i < 7; ++i) {
    vokRadioButton *button = group->GetAt(i);
    button->SetSize(16, 16); // the test's data has no views
    // Fronts fill downwards, two to a column. Front 5 is in column 2, row 1, at left 2 * 115 + 18
    // = 248 and top 73; front 6 starts the fourth column at 363 and 53.
    EXPECT_EQ(button->GetLeft(), (i / 2) * 115 + 18) << i;
    EXPECT_EQ(button->GetTop(), (i % 2) * 20 + 53) << i;
    vokEvent over;
    over.type = kEventMouseMoved;
    over.x = button->GetLeft() + 4;
    over.y = button->GetTop() + 4;
    // The point 4 pixels inside the button hits it thanks to the size set above. Fronts 0 to 5 use
    // the texts numbered 5 to 10, and the seventh has none, so its key is null.
    const char *key = dialog->RolloverKey(&over);
    if (i < 6)
      EXPECT_STREQ(key, ("SID_SHELL_CARDBACKS_ROLLOVER" + std::to_string(5 + i)).c_str());
    else
      EXPECT_EQ(key, nullptr);
  }
  // The list's background also needs a size set by hand, so that the point 20, 120 can fall on it.
  dialog->GetListBox(0)->GetBackground()->SetSize(232, 226);
  vokEvent overList;
  overList.type = kEventMouseMoved;
  overList.x = 20;
  overList.y = 120;
  EXPECT_STREQ(dialog->RolloverKey(&overList), "SID_SHELL_CARDBACKS_ROLLOVER4_COLLECTION");
}
