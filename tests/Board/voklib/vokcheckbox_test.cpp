/*
 * Drives check boxes and grouped radio buttons with mouse events and direct calls, and checks
 * their state, the reports they cause and the cel on screen. NewReports hands back what has been
 * reported since the last call, so tests also call it just to discard the reports of their set-up.
 * The cel shown is the state value, plus 4 when checked, and a pixel 8 in from the corner tells
 * which it is. Radio buttons are made through the plane, which keeps one group per group id; the
 * group moves the check and is removed as a whole.
 */
#include "choicescene.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktext.h"
#include "win32/debug.h"

namespace {
constexpr int kX = 100, kY = 100, kId = 5;
using Reports = std::vector<std::string>;

class CheckBoxes : public ChoiceScene {
protected:
  // The nullptr leaves it to the plane to create the box. labelX is the label's distance from the
  // box's left edge, so 20 puts it at 120.
  vokCheckBox *Add(const char *label = "Sound", int labelX = 20) {
    return plane->AddCheckBox(nullptr, kId, kBoxView, kX, kY, 3, label, kLabelFont, -1, -1, -1, labelX, 0);
  }
};

TEST_F(CheckBoxes, AClickReportsTheChangeBeforeThePressAndShowsTheCheckedSet) {
  vokCheckBox *box = Add();
  EXPECT_EQ(plane->GetCheckBox(kId), box);
  EXPECT_EQ(Shown(kX + 8, kY + 8), Colour(kBoxCelIndex + 0));
  Send(kEventMousePressed, kX + 8, kY + 8);
  EXPECT_EQ(Shown(kX + 8, kY + 8), Colour(kBoxCelIndex + 1)) << "pressed, unchecked";
  Send(kEventMouseReleased, kX + 8, kY + 8);
  EXPECT_TRUE(box->IsChecked());
  EXPECT_EQ(box->GetState(), vokButton::kHighlighted);
  EXPECT_EQ(NewReports(), (Reports{"changed 5", "pressed 5"}));
  EXPECT_EQ(Shown(kX + 8, kY + 8), Colour(kBoxCelIndex + 7)) << "highlighted, checked";
  EXPECT_EQ(plane->GetCapturedFeature(), nullptr);

  Click(kX + 8, kY + 8);
  EXPECT_FALSE(box->IsChecked());
  EXPECT_EQ(NewReports(), (Reports{"changed 5", "pressed 5"}));
  // Unchecked and lit, 0 + 3; checking it directly below gives 4 + 0, and disabling that gives 4 +
  // 2.
  EXPECT_EQ(Shown(kX + 8, kY + 8), Colour(kBoxCelIndex + 3));

  // A release away from the box and its label neither toggles nor reports.
  Send(kEventMousePressed, kX + 8, kY + 8);
  // The label covers x 120 to 154, so 400 is clear of both box and label.
  Send(kEventMouseReleased, kX + 300, kY + 8);
  EXPECT_FALSE(box->IsChecked());
  EXPECT_EQ(box->GetState(), vokButton::kNormal);
  EXPECT_TRUE(NewReports().empty());
  box->Check();
  EXPECT_EQ(Shown(kX + 8, kY + 8), Colour(kBoxCelIndex + 4));
  box->Disable();
  EXPECT_EQ(Shown(kX + 8, kY + 8), Colour(kBoxCelIndex + 6));
}

TEST_F(CheckBoxes, TheLabelIsSizedToItsTextCentredBesideTheBoxAndClickable) {
  vokCheckBox *box = Add("Sound", 20);
  vokText *label = box->GetLabel();
  ASSERT_NE(label, nullptr);
  // Sheet font 31: five 6-pixel characters; its line height is its cel height.
  EXPECT_EQ(label->GetWidth(), 5 * 6 + 5);
  EXPECT_EQ(label->GetHeight(), label->GetLineHeight() + 2);
  EXPECT_EQ(label->GetLeft(), kX + 20);
  // kY + 8 is the middle of the box, so starting half the label's height above it centres the two.
  EXPECT_EQ(label->GetTop(), kY + 8 - label->GetHeight() / 2);
  EXPECT_EQ(label->GetAlignment(), kAlignLeft | kAlignMiddle);

  Click(kX + 20 + 30, kY + 8);
  EXPECT_TRUE(box->IsChecked()) << "a click on the label toggles";
  box->SetPosition(10, 50);
  EXPECT_EQ(label->GetLeft(), 30);
  box->SetLabelText("Music on");
  EXPECT_EQ(label->GetWidth(), 8 * 6 + 5);
  box->SetView(kBoxView);
  EXPECT_EQ(label->GetLeft(), 30) << "a new view leaves the label where it is";

  // Still lit from the click: the checked highlighted cel; the label's ink beside it.
  Ticks(1);
  EXPECT_EQ(At(18, 58), Colour(kBoxCelIndex + 7));
  // The label starts at x 30, so 31 falls on its first character.
  EXPECT_EQ(At(31, label->GetTop() + label->GetHeight() / 2), kSheetInk);
}

TEST_F(CheckBoxes, RightClicksToggleOnlyWhenTurnedOnAndClicksReachTheRoomFromTheMainPlane) {
  vokCheckBox *box = Add();
  box->SetRightClicks(true);
  Click(kX + 8, kY + 8, kModRightButton);
  EXPECT_TRUE(box->IsChecked());
  EXPECT_EQ(NewReports(), (Reports{"changed 5", "right 5"}));

  vokPlane *main = gShell->GetMainPlane();
  auto *onMain = main->AddCheckBox(nullptr, 9, kBoxView, 300, 300, 3, "", kLabelFont, -1, -1, -1, 20, 0);
  plane->Hide();
  vokEvent press = MouseEvent(kEventMousePressed, 305, 305), release = MouseEvent(kEventMouseReleased, 305, 305);
  // Events go straight to the main plane here, and its reports end in the room's lists instead of
  // NewReports.
  main->HandleEvent(&press);
  main->HandleEvent(&release);
  EXPECT_TRUE(onMain->IsChecked());
  EXPECT_EQ(room()->checkBoxesChanged, std::vector<int>{9});
  EXPECT_EQ(room()->buttonsPressed, std::vector<int>{9});
  main->RemoveCheckBox(nullptr, 9);
  EXPECT_EQ(main->GetCheckBox(9), nullptr);
}

class RadioButtons : public ChoiceScene {
protected:
  static constexpr int kGroup = 40;
  // Three buttons 10, 11, 12 at y 100, 130, 160 in group 40.
  vokRadioButtonGroup *AddThree() {
    vokRadioButtonGroup *group = nullptr;
    // The two nullptrs leave the button and the group to the plane: the first call makes group 40
    // and the next two find it, so all three return the same group.
    for (int i = 0; i < 3; ++i)
      group = plane->AddRadioButton(nullptr, nullptr, 10 + i, kGroup, kBoxView, kX, kY + 30 * i, 2, "", kLabelFont,
                                    -1, -1, -1, 20, 0);
    return group;
  }
  // The middle of button i: Y(2) is 100 + 60 + 8 = 168.
  static int Y(int i) { return kY + 30 * i + 8; }
};

TEST_F(RadioButtons, ClickingAnotherMovesTheCheckAndClickingTheCheckedOneOnlyPresses) {
  vokRadioButtonGroup *group = AddThree();
  EXPECT_EQ(group->GetSelectedIndex(), -1);
  EXPECT_EQ(group->GetSelected(), nullptr);
  // Gives the click below a checked button to replace; its own report is discarded.
  group->SelectIndex(1);
  NewReports();
  Click(kX + 8, Y(2));
  // The old button is unchecked before the new one is checked, so for a moment none is.
  EXPECT_EQ(NewReports(), (Reports{"changed 11", "changed 12", "pressed 12"}));
  EXPECT_EQ(group->GetSelectedId(), 12);
  Click(kX + 8, Y(2));
  EXPECT_EQ(NewReports(), Reports{"pressed 12"});
  EXPECT_TRUE(group->GetAt(2)->IsChecked());
  EXPECT_EQ(Shown(kX + 8, Y(2)), Colour(kBoxCelIndex + 7));
  EXPECT_EQ(Shown(kX + 8, Y(1)), Colour(kBoxCelIndex + 0));

  // Checking a member directly unchecks the rest; reselecting the checked one reports it twice.
  group->GetAt(0)->Check();
  EXPECT_EQ(NewReports(), (Reports{"changed 12", "changed 10"}));
  group->SelectById(10);
  EXPECT_EQ(NewReports(), (Reports{"changed 10", "changed 10"}));
  EXPECT_EQ(group->GetSelectedIndex(), 0);
  // 10 is the checked one and nothing else is, so there is nothing to uncheck or report.
  group->UncheckAllExcept(10);
  EXPECT_TRUE(NewReports().empty());
  group->GetAt(0)->Uncheck();
  EXPECT_EQ(group->GetSelectedId(), -1) << "an uncheck can leave the group empty";
}

TEST_F(RadioButtons, DisabledMissingAndOutOfRangeSelectionsChangeNothing) {
  vokRadioButtonGroup *group = AddThree();
  group->SelectById(10);
  NewReports();
  group->DisableById(12);
  group->SelectById(12);
  group->SelectById(99);
  EXPECT_EQ(group->GetSelectedId(), 10);
  EXPECT_TRUE(NewReports().empty());
  group->EnableAll();
  EXPECT_TRUE(group->GetAt(2)->IsEnabled());
  group->DisableAll();
  Click(kX + 8, Y(1));
  EXPECT_EQ(group->GetSelectedId(), 10) << "a disabled button takes no click";

  std::string log;
  compat::SetDebugOutput([&](const char *text) { log += text; });
  // All are enabled again so that the refusals below come from the index alone; 3 is one past the
  // last and -1 one before the first.
  group->EnableAll();
  for (int index : {3, -1})
    group->SelectIndex(index);
  // The lambda refers to the local log, so it must be removed before the test ends.
  compat::SetDebugOutput({});
  EXPECT_EQ(group->GetSelectedId(), 10);
  EXPECT_TRUE(NewReports().empty());
  size_t reports = 0;
  for (size_t at = log.find("Assert: index > -1 && index < Size()"); at != std::string::npos;
       at = log.find("Assert: index > -1", at + 1))
    ++reports;
  EXPECT_EQ(reports, 2u) << log;
  EXPECT_EQ(group->GetAt(3), nullptr);
  EXPECT_EQ(group->GetById(99), nullptr);
}

TEST_F(RadioButtons, ThePlaneMakesOneGroupPerIdAndTheGroupOwnsItsButtons) {
  vokRadioButtonGroup *group = AddThree();
  EXPECT_EQ(group->GetID(), kGroup);
  EXPECT_EQ(group->GetPriority(), 2);
  EXPECT_TRUE(group->IsAttached());
  EXPECT_EQ(group->GetSize(), 3);
  EXPECT_EQ(plane->GetRadioButtonGroup(kGroup), group);
  EXPECT_EQ(plane->GetRadioButton(11, kGroup), group->GetAt(1));
  EXPECT_EQ(plane->GetRadioButton(11, kGroup + 1), nullptr);
  EXPECT_EQ(group->GetAt(1)->GetGroup(), group);
  EXPECT_FALSE(group->Add(group->GetAt(1))) << "already a member";
  EXPECT_EQ(group->GetSize(), 3);

  // A new group id makes a second group, used below to show that removing group 40 leaves others
  // alone.
  auto *other = plane->AddRadioButton(nullptr, nullptr, 20, kGroup + 1, kBoxView, 300, kY, 2, "", kLabelFont, -1,
                                      -1, -1, 20, 0);
  EXPECT_NE(other, group);
  group->Hide();
  EXPECT_TRUE(group->GetAt(0)->IsHidden());
  EXPECT_TRUE(group->GetAt(0)->GetLabel()->IsHidden());
  group->Show();
  EXPECT_TRUE(group->GetAt(2)->IsShown());

  // Taken with both groups present. The labels exist though their text is empty, so the loss is 1
  // + 3 + 3 = 7.
  const int castBefore = plane->GetCastSize();
  plane->RemoveRadioButtonGroup(nullptr, kGroup);
  EXPECT_EQ(plane->GetRadioButtonGroup(kGroup), nullptr);
  EXPECT_EQ(plane->GetCastSize(), castBefore - 7) << "the group, its three buttons and their labels";
  EXPECT_EQ(plane->GetRadioButtonGroup(kGroup + 1), other);
}

TEST_F(RadioButtons, AButtonItsGroupForgotOutlivesTheGroup) {
  vokRadioButtonGroup *group = AddThree();
  vokRadioButton *kept = group->GetAt(1);
  // Cuts both links: the group's list drops to two, and the button's pointer back becomes null.
  // From here the test has to delete the button itself.
  group->Forget(kept);
  EXPECT_EQ(kept->GetGroup(), nullptr);
  EXPECT_EQ(group->GetSize(), 2);
  plane->RemoveRadioButtonGroup(nullptr, kGroup); // deletes the group and its two members
  kept->Toggle();                                 // no group to ask any more
  delete kept; // must not reach the deleted group (the sanitizer build sees it)
}
} // namespace
