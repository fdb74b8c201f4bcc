/*
 * Checks a vokTabGroup whose tabs stand in two overlapping rows, each tab with a page that shows
 * only while the tab is selected. SetUp builds four tabs and four page views, selects tab 4 and
 * drops the reports so far, so each test starts with the lower row in front. Presses then go
 * through the plane, and the tests read back positions, priorities, page visibility and reports in
 * tab order.
 */
#include "choicescene.h"
#include "voklib/voktab.h"
#include "voklib/voktabgroup.h"
#include "voklib/voktext.h"

namespace {
using Reports = std::vector<std::string>;
constexpr int kGroup = 60;
constexpr int kBack = 10, kFront = 30;

// Two rows of two 60 x 20 tabs: 1 and 2 at y 10 (behind), 3 and 4 at y 30 (in front),
// each with a page view of its own below them.
class Tabs : public ChoiceScene {
protected:
  void SetUp() override {
    ChoiceScene::SetUp();
    const int place[4][2] = {{20, kBack}, {80, kBack}, {20, kFront}, {80, kFront}};
    for (int i = 0; i < 4; ++i) {
      // Each call names the same group id and returns the group, so the four calls fill one group;
      // the tab calls below need it set.
      group = plane->AddTab(nullptr, nullptr, i + 1, kGroup, kTabView, place[i][0], place[i][1], 5, "Tab",
                            kLabelFont, -1, -1, -1);
      pages[i] = AddPageView(100 + i, 20 + 40 * i, 100);
      tab(i)->AddToPage(pages[i]);
      // The offset is added to the row's priority, which keeps neighbours apart: 10 and 11 in the
      // back row, 30 and 31 in the front. The selected tab stands at 100 instead.
      tab(i)->SetRowOffset(static_cast<int16_t>(i % 2));
    }
    group->SelectById(4);
    NewReports();
  }
  vokView *AddPageView(int id, int x, int y) {
    auto *view = new vokView;
    // Done by hand: the view has to be in the plane's list and know its plane before it is set up
    // and shown.
    plane->GetControls(kControlViews).AddToEnd(view);
    view->SetPlane(plane);
    view->Init(kPageView, x, y, 1, id);
    view->Show();
    return view;
  }
  vokTab *tab(int i) { return group->GetTabAt(i); }
  std::vector<int> Ys() {
    std::vector<int> ys;
    for (int i = 0; i < 4; ++i)
      ys.push_back(tab(i)->GetY());
    return ys;
  }
  std::vector<int> Priorities() {
    std::vector<int> p;
    for (int i = 0; i < 4; ++i)
      p.push_back(tab(i)->GetPriority());
    return p;
  }
  std::vector<bool> PagesShown() {
    std::vector<bool> shown;
    for (vokView *page : pages)
      shown.push_back(page->IsShown());
    return shown;
  }
  vokTabGroup *group = nullptr;
  vokView *pages[4] = {};
};

TEST_F(Tabs, APressOnTheBackRowSelectsItsTabAndSwapsTheRows) {
  EXPECT_EQ(plane->GetTabGroup(kGroup), group);
  EXPECT_EQ(plane->GetTab(2, kGroup), tab(1));
  EXPECT_EQ(PagesShown(), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(Priorities(), (std::vector<int>{10, 11, 30, 100}));

  // The press alone selects and reports; the rows trade places, the labels go along.
  Send(kEventMousePressed, 30, kBack + 10);
  EXPECT_TRUE(tab(0)->IsChecked());
  // The old tab reports its change before the new one, and the press itself comes last.
  EXPECT_EQ(NewReports(), (Reports{"changed 4", "changed 1", "pressed 1"}));
  EXPECT_EQ(Ys(), (std::vector<int>{kFront, kFront, kBack, kBack}));
  EXPECT_EQ(Priorities(), (std::vector<int>{100, 31, 10, 11}));
  EXPECT_EQ(PagesShown(), (std::vector<bool>{true, false, false, false}));
  // The label stays centred on its tab: the tab is 20 high, so its middle is 10 below its new top.
  EXPECT_EQ(tab(0)->GetLabel()->GetTop(), kFront + 10 - tab(0)->GetLabel()->GetHeight() / 2);
  EXPECT_EQ(plane->GetCapturedFeature(), nullptr);
  EXPECT_FALSE(Send(kEventMouseReleased, 30, kFront + 10)) << "the release finds the tab no longer pressed";
  EXPECT_TRUE(NewReports().empty());

  // Selected tab cel 0, the others cel 1; the selected page on screen, the old one gone.
  EXPECT_EQ(Shown(25, kFront + 2), Colour(kTabCelIndex));
  EXPECT_EQ(At(85, kFront + 2), Colour(kTabCelIndex + 1));
  EXPECT_EQ(At(85, kBack + 2), Colour(kTabCelIndex + 1));
  EXPECT_EQ(At(25, 105), Colour(kPageIndex));
  // Page 4 started at x 20 + 40 x 3 = 140, right of page 1, so this pixel is bare once it is
  // hidden.
  EXPECT_EQ(At(20 + 120 + 5, 105), 0u);

  // A tab of the front row keeps the rows where they are.
  Send(kEventMousePressed, 85, kFront + 10);
  EXPECT_EQ(Ys(), (std::vector<int>{kFront, kFront, kBack, kBack}));
  EXPECT_EQ(Priorities(), (std::vector<int>{30, 100, 10, 11}));
  EXPECT_EQ(PagesShown(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(Tabs, LabelsKeepTheButtonSizeAndTheSelectedLabelKeepsItsFont) {
  vokText *label = tab(3)->GetLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetWidth(), 61) << "the opaque cel plus one";
  EXPECT_EQ(label->GetLeft(), 80);
  EXPECT_EQ(label->GetAlignment(), kAlignCenter | kAlignMiddle);
  EXPECT_EQ(tab(3)->GetTotalWidth(), 60 + 61);
  tab(3)->SetLabel("Tab", kLabelFont, 5, -1, 5);
  // Modifiers of 0 make these plain hovers. Tab 4 goes first, so the pointer ends on tab 3.
  for (int i : {3, 2}) {
    Send(kEventMouseMoved, tab(i)->GetX() + 5, tab(i)->GetY() + 5, 0);
    EXPECT_EQ(tab(i)->GetState(), vokButton::kHighlighted);
  }
  tab(3)->SetState(vokButton::kHighlighted);
  EXPECT_EQ(tab(3)->GetLabelFont(), kLabelFont) << "checked: the normal font also on hover";
  // Unchecked and back to normal first, so that the highlight is a real change of state and the
  // hover font can show.
  tab(3)->Uncheck();
  tab(3)->SetState(vokButton::kNormal);
  tab(3)->SetState(vokButton::kHighlighted);
  EXPECT_EQ(tab(3)->GetLabelFont(), 5);
}

TEST_F(Tabs, PagesHoldFeaturesOnceAndOutliveTheirTabs) {
  // SetUp has already added this view; adding it again must not make a second entry.
  tab(0)->AddToPage(pages[0]);
  EXPECT_EQ(tab(0)->GetPageSize(), 1);
  tab(0)->AddToPage(pages[1]);
  tab(0)->RemoveFromPage(pages[1]);
  EXPECT_EQ(tab(0)->GetPageSize(), 1);
  // With no tab checked no page is shown, not even that of the tab last selected.
  group->UncheckAll();
  EXPECT_EQ(PagesShown(), (std::vector<bool>(4, false)));
  delete plane;
  plane = nullptr; // the tabs go with their group before the views; nothing is deleted twice
  Ticks(1);
}
} // namespace
