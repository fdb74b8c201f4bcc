/*
 * Checks how a group box lays out and draws its two outlines and the title that breaks their top
 * edges. Most tests add a box through the plane, let a tick draw it and compare the columns
 * showing a colour in one pixel row with expected spans. The others read the parts' rectangles,
 * priorities, texts and visibility directly. The spans are worked out from the box's place and
 * size, so the constants and the arguments in Add must change together.
 */
#include "choicescene.h"
#include "voklib/vokgroupbox.h"
#include "voklib/vokgroupboxoutline.h"
#include "voklib/voktext.h"

namespace {
constexpr int kX = 40, kY = 60, kW = 200, kH = 100, kId = 3;
// 0xFB is 251 and 0xA1 is 161, so the first two match the outline colours that Add passes.
constexpr uint32_t kFirst = 0xFBFBFB, kSecond = 0xA1A1A1, kBackground = 0xDDDDDD, kBlack = 0;

class GroupBoxes : public ChoiceScene {
protected:
  // The 4 is the priority the parts start from: the second outline gets 4, the first 5 and the
  // title 6, so the title lies on top. A caller may pass a box of its own to be initialised.
  vokGroupBox *Add(const char *title, bool filled = true, vokGroupBox *box = nullptr, int width = kW) {
    return plane->AddGroupBox(box, kId, title, kLabelFont, width, kH, kX, kY, 4, 251, 251, 251, 161, 161, 161,
                              filled);
  }
  // Columns of row y (from kX - 1 to kX + kW) that show the colour.
  std::vector<int> ColumnsIn(int y, uint32_t colour) {
    std::vector<int> columns;
    // The scan begins one column before the box and ends one past its full width, so an edge drawn
    // too far out shows up as an extra column.
    for (int x = kX - 1; x <= kX + kW; ++x)
      if (At(x, y) == colour)
        columns.push_back(x);
    return columns;
  }
  // Both ends are included, and a from greater than to gives an empty span.
  static std::vector<int> Span(int from, int to) {
    std::vector<int> s;
    for (int x = from; x <= to; ++x)
      s.push_back(x);
    return s;
  }
  static std::vector<int> Join(std::vector<int> a, const std::vector<int> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

TEST_F(GroupBoxes, TwoOutlinesOnePixelApartWithAGapForTheTitle) {
  vokGroupBox *box = Add("Options");
  EXPECT_EQ(plane->GetGroupBox(kId), box);
  vokText *title = box->GetTitleText();
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->IsShown());
  EXPECT_EQ(title->GetLeft(), kX + 10);
  // Seven letters of 6 pixels and 8 spare make 50.
  EXPECT_EQ(title->GetWidth(), 7 * 6 + 8);
  EXPECT_EQ(title->GetHeight(), title->GetLineHeight() + 1);
  // The title is centred on row kY + 1, the top edge of the second outline, so it covers both top
  // edges.
  EXPECT_EQ(title->GetTop(), kY + 1 - title->GetHeight() / 2);
  EXPECT_EQ(title->GetAlignment(), kAlignTop | kAlignCenter);
  EXPECT_EQ(box->GetSecondOutline()->GetPriority(), 4);
  EXPECT_EQ(box->GetFirstOutline()->GetPriority(), 5);
  EXPECT_EQ(title->GetPriority(), 6);

  Ticks(1);
  // The gap reaches two columns past the title on either side. With the title at 50 and 50 wide it
  // runs from 48 to 101, so the first outline shows in 40 to 47 and 102 to 238.
  const int gapFrom = title->GetLeft() - 2, gapTo = title->GetLeft() + title->GetWidth() + 1;
  // Top rows: the first outline's from kX to kX + kW - 2, the second's one further right
  // (under the first's right edge there), both broken over the title.
  EXPECT_EQ(ColumnsIn(kY, kFirst), Join(Span(kX, gapFrom - 1), Span(gapTo + 1, kX + kW - 2)));
  // In this row columns 40 and 238 belong to the first outline's left and right edges, which lie
  // over the second. The second therefore shows in 41 to 47, 102 to 237 and 239.
  EXPECT_EQ(ColumnsIn(kY + 1, kSecond),
            Join(Span(kX + 1, gapFrom - 1), Join(Span(gapTo + 1, kX + kW - 3), {kX + kW - 1})));
  // Bottom rows: the first outline's edge lies over the second's fill.
  EXPECT_EQ(ColumnsIn(kY + kH - 2, kFirst), Span(kX, kX + kW - 2));
  EXPECT_EQ(ColumnsIn(kY + kH - 1, kSecond), Span(kX + 1, kX + kW - 1));
  EXPECT_EQ(At(kX + kW - 1, kY + kH - 2), kSecond) << "the second's right edge";
  EXPECT_EQ(At(kX + 50, kY + 50), kBackground);
  EXPECT_EQ(At(kX + 50, kY + kH), kBlack);
  EXPECT_EQ(At(gapFrom, kY + 1), kBackground) << "the title's background over the gap";
}

TEST_F(GroupBoxes, ABoxWithoutATitleDrawsWholeTopEdgesAndKeepsTheTitleHidden) {
  // The cast gives both list entries the same type; a bare nullptr beside a string literal would
  // leave the loop's list without a type to deduce.
  for (const char *title : {static_cast<const char *>(nullptr), ""}) {
    vokGroupBox *box = Add(title);
    EXPECT_TRUE(box->GetTitleText()->IsHidden());
    Ticks(1);
    EXPECT_EQ(ColumnsIn(kY, kFirst), Span(kX, kX + kW - 2)) << (title ? "empty" : "none");
    EXPECT_EQ(ColumnsIn(kY + 1, kSecond), Join(Span(kX + 1, kX + kW - 3), {kX + kW - 1}));
    // The next round adds a box under the same id, so this one has to go first.
    plane->RemoveGroupBox(box, -1);
    Ticks(1);
    EXPECT_EQ(At(kX, kY), kBlack) << "removed with its parts";
  }
}

TEST_F(GroupBoxes, ALongTitleIsCutToTheBoxAndTheGapFollowsIt) {
  vokGroupBox *box = Add("A title far too long for its box", true, nullptr, 100);
  vokText *title = box->GetTitleText();
  // The 32 letters would need 32 * 6 + 8 = 200 pixels, and the title gets 85. Starting at 50 it
  // fills columns 50 to 134, the gap ends at 136, and only 137 and 138 of the first top edge
  // remain on the right.
  EXPECT_EQ(title->GetWidth(), 100 - 15);
  Ticks(1);
  // The gap ends 2 pixels after the cut title, 2 before the frame's corner.
  EXPECT_EQ(ColumnsIn(kY, kFirst), Join(Span(kX, kX + 7), Span(kX + 10 + 85 + 2, kX + 100 - 2)));
}

TEST_F(GroupBoxes, AnUnfilledBoxShowsWhatLiesBelow) {
  vokGroupBox *box = Add("Options", false);
  Ticks(1);
  EXPECT_EQ(At(kX + 50, kY + 50), kBlack);
  uint8_t r, g, b;
  // The return value tells whether there is a fill; r, g and b are never read here.
  EXPECT_FALSE(box->GetFirstOutline()->GetFillColor(r, g, b));
  EXPECT_FALSE(box->GetSecondOutline()->GetFillColor(r, g, b));
  EXPECT_FALSE(box->GetTitleText()->GetFillColor(r, g, b));
  // Turning the fill on and off again leaves it off.
  box->SetFilled(true);
  EXPECT_EQ(Shown(kX + 50, kY + 50), kBackground);
  box->SetFilled(false);
  EXPECT_EQ(Shown(kX + 50, kY + 50), kBlack);
  EXPECT_FALSE(box->GetTitleText()->GetFillColor(r, g, b));
}

TEST_F(GroupBoxes, ColoursGivenBeforeTheBoxIsAttachedAreOnlyStoredTillThen) {
  auto *box = new vokGroupBox;
  box->SetBackgroundColor(10, 20, 30);
  box->SetFirstOutlineColorPacked(0x010203);
  box->SetTitleBackgroundColor(1, 2, 3);
  box->SetTitle("Early");
  box->SetTitleFont(kLabelFont);
  // The title part does not exist before the box is initialised, so the setters above must work
  // without it.
  EXPECT_EQ(box->GetTitleText(), nullptr);
  Add("Options", true, box);
  // AddGroupBox is given no background colour, so the one stored early survives: 10, 20, 30 is
  // 0x0A141E.
  EXPECT_EQ(Shown(kX + 50, kY + 50), 0x0A141Eu);
  EXPECT_EQ(At(kX, kY + 50), kFirst) << "the initialiser's outline colour wins";
  box->SetSecondOutlineColor(0, 0, 200);
  EXPECT_EQ(Shown(kX + kW - 1, kY + 50), 0x0000C8u);
}

TEST_F(GroupBoxes, ADirtyRectEndingInTheGapDrawsOnlyTheEdgeBeforeIt) {
  vokGroupBox *box = Add("Options");
  Ticks(1);
  const int titleLeft = box->GetTitleText()->GetLeft();
  // Wipes what the tick drew around the top edges, so the next checks see only the direct Draw.
  plane->FillRect(kX - 1, kY - 1, kX + kW, kY + 2, 0xFF000000, 2);
  // The rectangle's right side, titleLeft + 2, falls inside the gap that starts at titleLeft - 2,
  // so nothing to the right of the gap may appear.
  box->GetFirstOutline()->Draw({kX - 5, kY - 5, titleLeft + 2, kY + 5});
  EXPECT_EQ(ColumnsIn(kY, kFirst), Span(kX, titleLeft - 3));
  EXPECT_EQ(ColumnsIn(kY + 1, kFirst), std::vector<int>{kX}) << "the left edge down to the dirty rect";
}

TEST_F(GroupBoxes, MovingResizingHidingAndRetitlingLayThePartsOutAgain) {
  vokGroupBox *box = Add("Options");
  box->SetPosition(100, 200);
  box->SetSize(150, 50);
  auto corners = [](const vokFeature *f) {
    const RECT r = f->GetRect();
    return std::vector<int>{r.left, r.top, r.right, r.bottom};
  };
  // The first outline runs from the box's corner to 100 + 150 - 1 = 249; the second is the same
  // rectangle moved by one pixel both ways.
  EXPECT_EQ(corners(box->GetFirstOutline()), (std::vector<int>{100, 200, 249, 249}));
  EXPECT_EQ(corners(box->GetSecondOutline()), (std::vector<int>{101, 201, 250, 250}));
  EXPECT_EQ(box->GetTitleText()->GetLeft(), 110);
  box->SetPriority(9);
  EXPECT_EQ(box->GetTitleText()->GetPriority(), 11);
  // A title priority set by hand replaces the box priority plus 2.
  box->SetTitlePriority(20);
  EXPECT_EQ(box->GetTitleText()->GetPriority(), 20);
  box->Hide();
  EXPECT_TRUE(box->GetFirstOutline()->IsHidden());
  EXPECT_TRUE(box->GetTitleText()->IsHidden());
  box->Show();
  EXPECT_TRUE(box->GetSecondOutline()->IsShown());
  EXPECT_TRUE(box->GetTitleText()->IsShown());

  // Dropping the title takes the caption and its gap away.
  box->SetTitle(nullptr);
  EXPECT_EQ(box->GetTitle(), nullptr);
  EXPECT_TRUE(box->GetTitleText()->IsHidden());
  // The title part outlives its text: the box reports a null title while the part holds an empty
  // string.
  EXPECT_STREQ(box->GetTitleText()->GetText(), "");
  box->SetTitle("New");
  box->Show();
  EXPECT_EQ(box->GetTitleText()->GetWidth(), 3 * 6 + 8);
  EXPECT_STREQ(box->GetTitleText()->GetText(), "New");
}
} // namespace
