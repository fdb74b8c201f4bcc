/*
 * Builds the gallery's check boxes, radio buttons, tabs and group boxes on the main plane and
 * clicks them through shell events. Each click is judged three ways: by the widget's state, by the
 * pixels on screen and by what the room was told. The steps share one room, whose lists of reports
 * are compared in order near the end, so an added click changes the expected lists.
 */
#include "gallery_choices.h"
#include "viewscene.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokgroupbox.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktab.h"
#include "voklib/voktabgroup.h"
#include "voklib/voktext.h"

#include <vector>

namespace {
using namespace gallery;
constexpr int kX = 20, kY = 40;

// The gallery's choice widgets on the main plane, driven through the shell as the window
// would drive them.
class ChoiceGallery : public ViewScene {
protected:
  // The data set's package comes before the widgets, which take their views from it, and the tick
  // lets the shell run once before a test reads pixels.
  void SetUp() override {
    ViewScene::SetUp();
    UseDataSetPackage();
    AddChoicesToGallery(plane(), kX, kY);
    Ticks(1);
  }
  vokPlane *plane() { return gShell->GetMainPlane(); }
  void Click(const vokFeature *f) {
    // The rectangle is copied before the press, so the release lands on the same point even if the
    // widget moves, as a tab does when it changes rows.
    const RECT r = f->GetRect();
    Send(kEventMousePressed, r.left + 4, r.top + 6);
    Send(kEventMouseReleased, r.left + 4, r.top + 6);
    Ticks(1);
  }
  vokTabGroup *tabs() { return plane()->GetTabGroup(kTabGroup); }
};

TEST_F(ChoiceGallery, ChecksRadiosAndTabsAnswerClicksOnScreenAndReportToTheRoom) {
  vokCheckBox *music = plane()->GetCheckBox(kMusicBox);
  ASSERT_NE(music, nullptr);
  ASSERT_NE(music->GetSprite(), nullptr) << "the data set has the check box view";
  EXPECT_TRUE(plane()->GetCheckBox(kSoundBox)->IsChecked());
  EXPECT_EQ(plane()->GetRadioButtonGroup(kLevelGroup)->GetSelectedId(), kNormal);
  EXPECT_EQ(tabs()->GetSelectedId(), kPlayersTab);
  // Drops the changes reported so far, so that the list compared below starts with the first
  // click.
  room()->checkBoxesChanged.clear();

  const auto musicBefore = Pixels(music->GetRect());
  Click(music);
  EXPECT_TRUE(music->IsChecked());
  EXPECT_NE(Pixels(music->GetRect()), musicBefore) << "the check mark shows";

  vokRadioButton *hard = plane()->GetRadioButton(kHard, kLevelGroup);
  Click(hard);
  EXPECT_EQ(plane()->GetRadioButtonGroup(kLevelGroup)->GetSelectedId(), kHard);

  // The back row's "Rules" comes to the front with its page.
  vokTab *rules = plane()->GetTab(kRulesTab, kTabGroup);
  // Both rows are noted before the click, because the two tabs trade places and their old
  // positions are the expected new ones.
  const int backY = rules->GetY(), frontY = plane()->GetTab(kPlayersTab, kTabGroup)->GetY();
  vokText *rulesPage = plane()->GetText(kFirstPageText + 1);
  vokText *playersPage = plane()->GetText(kFirstPageText + 3);
  EXPECT_TRUE(playersPage->IsShown());
  const auto pageBefore = Pixels(playersPage->GetRect());
  Click(rules);
  EXPECT_EQ(rules->GetY(), frontY);
  EXPECT_EQ(plane()->GetTab(kPlayersTab, kTabGroup)->GetY(), backY);
  EXPECT_TRUE(rulesPage->IsShown());
  EXPECT_TRUE(playersPage->IsHidden());
  EXPECT_NE(Pixels(rulesPage->GetRect()), pageBefore) << "the other page's text";

  // Choosing in a group reports two changes, the old choice and then the new one: kNormal before
  // kHard, kPlayersTab before kRulesTab. A press is reported for the clicked widget alone.
  EXPECT_EQ(room()->checkBoxesChanged, (std::vector<int>{kMusicBox, kNormal, kHard, kPlayersTab, kRulesTab}));
  EXPECT_EQ(room()->buttonsPressed, (std::vector<int>{kMusicBox, kHard, kRulesTab}));

  // The group boxes' etched frames, broken by their titles.
  vokGroupBox *options = plane()->GetGroupBox(kOptionsBox);
  // The etched look is a dark column with a white one directly to its right, sampled 30 pixels
  // below the box's top.
  EXPECT_EQ(At(kX, kY + 30), 0x8693A2u);
  EXPECT_EQ(At(kX + 1, kY + 30), 0xFFFFFFu);
  // Four pixels into the title, at the height of the box's top, the frame's dark colour must be
  // absent.
  EXPECT_NE(At(options->GetTitleText()->GetLeft() + 4, kY), 0x8693A2u);
  program.SavePicture("gallery_choices");
}
} // namespace
