/*
 * Exercises vokScrollBox with a real plane, sprites and mouse events: how the top index, the
 * thumb's place and the selection follow one another, and which part answers a press. SequenceBox
 * supplies the item and row counts and logs the rows it is asked to show; RecordingPlane logs the
 * selection reports. Add builds a box at a fixed place, Send and Click feed the plane events, and
 * Shown runs a frame and reads back a pixel. Shown rows gather until TakeShown empties the log, so
 * tests call it before the step they check.
 */
#include "viewscene.h"
#include "voklib/vokprop.h"
#include "voklib/vokscrollbox.h"
#include "voklib/vokscrollboxparts.h"
#include "win32/debug.h"

#include <string>
#include <utility>
#include <vector>

namespace {
constexpr int kBackground = 930, kForward = 931, kBack = 932, kThumb = 933, kId = 12;
constexpr int kBackgroundIndex = 20, kThumbIndex = 90;
constexpr int kForwardCels[4] = {40, 41, 42, 43}, kBackCels[4] = {50, 51, 52, 53};
// An upright box at (100, 100): background 120 x 100, the back arrow at its top right, the
// forward arrow at its bottom right, the 12 x 10 thumb travelling 60 pixels between them.
constexpr int kX = 100, kY = 100, kTravelStart = kY + 12, kTravelEnd = kY + 72;

// A sequence of so many items shown in so many rows, writing down what it is asked to show.
class SequenceBox : public vokScrollBox {
public:
  int GetItemCount() const override { return count; }
  int GetVisibleRowCount() const override { return rows; }
  // Comes from a plain field and not from the counts; tests set it to let a box scroll though its
  // items all fit.
  bool CanScroll() const override { return canScroll; }
  void UpdateRow(int item, int row) override { shown.push_back({item, row}); }
  void ClearRow(int row) override { shown.push_back({-1, row}); }
  // Hands over the log and leaves it empty, so the next check sees only the rows shown since.
  std::vector<std::pair<int, int>> TakeShown() { return std::exchange(shown, {}); }
  int count = 0, rows = 0;
  bool canScroll = false;
  std::vector<std::pair<int, int>> shown; // {item or -1 cleared, row}
};

class RecordingPlane : public vokPlane {
public:
  RecordingPlane() : vokPlane(false, gShell->GetMainPlane(), 640, 480) {}
  void ListSelectionChanged(int id) override {
    told.push_back({id, GetScrollBox(id)->GetSelection()});
    vokPlane::ListSelectionChanged(id);
  }
  std::vector<std::pair<int, int>> told; // {id, selection when told}
};

class ScrollBoxes : public ViewScene {
protected:
  void SetUp() override {
    ViewScene::SetUp();
    AddSprite(kBackground, {{{120, 100, kBackgroundIndex}}});
    std::vector<FlatCel> forward, back;
    for (int i = 0; i < 4; ++i) {
      forward.push_back({12, 12, kForwardCels[i]});
      back.push_back({12, 12, kBackCels[i]});
    }
    AddSprite(kForward, {forward});
    AddSprite(kBack, {back});
    AddSprite(kThumb, {{{12, 10, kThumbIndex}}});
    plane = new RecordingPlane;
    plane->SetBackgroundColor(0, 0, 0);
    plane->Show();
    Ticks(1);
  }
  SequenceBox *Add(int count, int rows, int background = kBackground, int travelEnd = 72) {
    auto *box = new SequenceBox;
    // The counts go in before AddScrollBox because the box settles its thumb and arrows from them
    // as it is added: 3 items in 4 rows come up disabled at once.
    box->count = count;
    box->rows = rows;
    // Part offsets count from (kX, kY): the back arrow sits at y 0, the forward arrow at 88, and
    // the thumb moves from 12 to travelEnd. The last four numbers are the track's left, top, width
    // and height, so it fills the 76 pixels between the arrows.
    plane->AddScrollBox(box, kId, background, kX, kY, 3, 0, kForward, 100, 88, kBack, 100, 0, kThumb, 100, 12,
                        travelEnd, 100, 12, 12, 76);
    box->TakeShown();
    return box;
  }
  // Returns whether something in the plane claimed the event. It goes straight to the plane,
  // without the room's routing.
  bool Send(int type, int x, int y, int modifiers = kModLeftButton) {
    vokEvent e = MouseEvent(type, x, y, modifiers);
    plane->HandleEvent(&e);
    return e.claimed;
  }
  void Click(int x, int y) {
    Send(kEventMousePressed, x, y);
    Send(kEventMouseReleased, x, y);
  }
  uint32_t Shown(int x, int y) {
    // A frame has to run first, or the pixel would still be from before the change; after one
    // call, At can read more points of the same frame.
    Ticks(1);
    return At(x, y);
  }
  static int ThumbY(const vokScrollBox *box) { return box->GetThumb()->GetY(); }
  RecordingPlane *plane = nullptr;
};

TEST_F(ScrollBoxes, InitPlacesTheFivePartsByTheirOffsetsAndPriorities) {
  SequenceBox *box = Add(10, 4);
  EXPECT_EQ(plane->GetScrollBox(kId), box);
  EXPECT_FALSE(box->IsHorizontal());
  EXPECT_EQ(box->GetLeft(), kX);
  EXPECT_EQ(box->GetTop(), kY);
  const RECT track = box->GetTrack()->GetRect();
  EXPECT_EQ((std::vector<LONG>{track.left, track.top, track.right, track.bottom}),
            (std::vector<LONG>{kX + 100, kY + 12, kX + 112, kY + 88}));
  EXPECT_EQ(box->GetForwardArrow()->GetY(), kY + 88);
  EXPECT_EQ(box->GetBackArrow()->GetY(), kY);
  EXPECT_EQ(box->GetThumb()->GetX(), kX + 100);
  EXPECT_EQ(ThumbY(box), kTravelStart);
  EXPECT_EQ(box->GetThumbTravel(), 60);
  EXPECT_EQ(box->GetForwardArrow()->GetFirstDelay(), 20);
  EXPECT_EQ(box->GetForwardArrow()->GetRepeatDelay(), 10);
  // Priorities climb from the box's 3, so that a press on the thumb goes to it before the track
  // beneath, and the thumb is drawn last.
  const std::pair<vokFeature *, int> priorities[] = {{box, 3},
                                                     {box->GetBackground(), 3},
                                                     {box->GetTrack(), 4},
                                                     {box->GetForwardArrow(), 5},
                                                     {box->GetBackArrow(), 5},
                                                     {box->GetThumb(), 6}};
  for (auto [part, priority] : priorities)
    EXPECT_EQ(part->GetPriority(), priority);
  EXPECT_TRUE(box->Contains(kX + 50, kY + 50));
  EXPECT_FALSE(box->Contains(kX + 130, kY + 50));

  EXPECT_EQ(Shown(kX + 50, kY + 50), Colour(kBackgroundIndex));
  EXPECT_EQ(At(kX + 105, kTravelStart + 5), Colour(kThumbIndex)) << "the thumb over the background";
  EXPECT_EQ(At(kX + 105, kY + 5), Colour(kBackCels[0]));
  EXPECT_EQ(At(kX + 105, kY + 93), Colour(kForwardCels[0]));
  EXPECT_EQ(box->TakeShown(), (std::vector<std::pair<int, int>>{})) << "the box was filled before it was made";
  box->Refresh();
  EXPECT_EQ(box->TakeShown(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
}

TEST_F(ScrollBoxes, AFewItemsDisableTheArrowsAndHideTheThumbWhileABareBoxShowsItsParts) {
  SequenceBox *fits = Add(3, 4);
  EXPECT_FALSE(fits->GetForwardArrow()->IsEnabled());
  EXPECT_FALSE(fits->GetBackArrow()->IsEnabled());
  EXPECT_TRUE(fits->GetThumb()->IsHidden());
  EXPECT_EQ(Shown(kX + 105, kY + 93), Colour(kForwardCels[2])) << "the disabled cel";
  EXPECT_EQ(At(kX + 105, kTravelStart + 5), Colour(kBackgroundIndex));
  fits->Scroll(false, 1);
  EXPECT_EQ(fits->GetTopIndex(), 0);
  Click(kX + 105, kY + 93);
  EXPECT_EQ(fits->GetTopIndex(), 0);
  // Now scrolling is allowed, but 6 items in 6 rows leave 0 as the only top index.
  fits->canScroll = true;
  fits->count = 6;
  fits->rows = 6;
  fits->Scroll(true, 1);
  EXPECT_EQ(fits->GetTopIndex(), 0) << "already at the start";
  plane->RemoveControl(fits, -1, kControlScrollBoxes);

  SequenceBox *bare = Add(0, 0);
  EXPECT_TRUE(bare->GetThumb()->IsShown()) << "no rows: refreshes are ignored";
  EXPECT_TRUE(bare->GetForwardArrow()->IsEnabled());
  EXPECT_EQ(Shown(kX + 105, kTravelStart + 5), Colour(kThumbIndex));
}

TEST_F(ScrollBoxes, ScrollingStepsTheTopIndexWithinTheItemsAndPutsTheThumbInProportion) {
  SequenceBox *box = Add(10, 4); // max top 6 on a travel of 60: 10 pixels an item
  struct Step {
    bool back;
    int rows, top, thumbY;
  };
  // The steps build on each other: from 5, one more reaches the highest top, 10 - 4 = 6, and the 5
  // after it change nothing; going back 9 from 3 stops at 0.
  const Step steps[] = {
      {false, 1, 1, kTravelStart + 10}, {false, 2, 3, kTravelStart + 30}, {false, 2, 5, kTravelStart + 50},
      {false, 1, 6, kTravelEnd},        {false, 5, 6, kTravelEnd},        {true, 1, 5, kTravelStart + 50},
      {true, 2, 3, kTravelStart + 30},  {true, 9, 0, kTravelStart},
  };
  for (const Step &s : steps) {
    box->Scroll(s.back, s.rows);
    EXPECT_EQ(box->GetTopIndex(), s.top) << s.back << " " << s.rows;
    EXPECT_EQ(ThumbY(box), s.thumbY) << s.back << " " << s.rows;
  }
  box->TakeShown();
  box->Scroll(false, 3);
  EXPECT_EQ(box->TakeShown(), (std::vector<std::pair<int, int>>{{3, 0}, {4, 1}, {5, 2}, {6, 3}}));
  box->Scroll(false, 0);
  EXPECT_TRUE(box->TakeShown().empty()) << "no move, no refresh";
  EXPECT_EQ(Shown(kX + 105, kTravelStart + 35), Colour(kThumbIndex));
  EXPECT_EQ(At(kX + 105, kTravelStart + 5), Colour(kBackgroundIndex));
  EXPECT_TRUE(plane->told.empty()) << "scrolling reports nothing";
}

TEST_F(ScrollBoxes, ArrowClicksStepOneItemAndRepeatWhileHeldWithoutTellingAnyone) {
  // A hundred items give a highest top of 96, far beyond what the held arrow reaches, so the end
  // of the list can't hide an extra step.
  SequenceBox *box = Add(100, 4);
  Click(kX + 105, kY + 93);
  EXPECT_EQ(box->GetTopIndex(), 1);
  Click(kX + 105, kY + 5);
  EXPECT_EQ(box->GetTopIndex(), 0);

  Send(kEventMousePressed, kX + 105, kY + 93);
  EXPECT_EQ(box->GetForwardArrow()->GetState(), vokButton::kPressed);
  std::vector<int> tops;
  // The running totals are 20, 21, 50, 51 and 81 ticks after the press, with the top stepping at
  // 21, 51 and 81.
  for (int tick : {20, 1, 29, 1, 30})
    Ticks(tick), tops.push_back(box->GetTopIndex());
  EXPECT_EQ(tops, (std::vector<int>{0, 1, 1, 2, 3})) << "the script starts on the next tick: 20 ticks on, then every 30";
  EXPECT_EQ(box->GetForwardArrow()->GetState(), vokButton::kPressed) << "the held arrow keeps its look";
  Send(kEventMouseReleased, kX + 105, kY + 93);
  EXPECT_EQ(box->GetTopIndex(), 4) << "the release clicks once more";
  Ticks(60);
  EXPECT_EQ(box->GetTopIndex(), 4);
  EXPECT_TRUE(plane->told.empty());
  EXPECT_TRUE(room()->buttonsPressed.empty());
}

TEST_F(ScrollBoxes, ATrackPressPagesTowardThePointerByOneRowLessThanTheWindow) {
  struct Case {
    int rows, pressY, startTop, top;
  };
  // A page is the row count less one, but at least one: 4 rows go 3, and 1 row still goes 1. The
  // side of the thumb that is pressed decides the direction, so with the thumb near 123 a press at
  // 113 pages back. In the last case Scroll is held to 16 and the thumb covers 172 to 181, so the
  // press at 180 lands on the thumb and pages nothing.
  const Case cases[] = {
      {4, kTravelEnd, 0, 3},  {4, kTravelStart + 1, 3, 0}, {1, kTravelEnd, 0, 1},
      {5, kTravelEnd, 0, 4},  {2, kTravelEnd, 0, 1},       {4, kTravelEnd + 8, 18, 16},
  };
  for (const Case &c : cases) {
    SequenceBox *box = Add(20, c.rows);
    box->Scroll(false, c.startTop);
    EXPECT_TRUE(Send(kEventMousePressed, kX + 105, c.pressY)) << c.rows << " " << c.startTop;
    Send(kEventMouseReleased, kX + 105, c.pressY);
    EXPECT_EQ(box->GetTopIndex(), c.top) << c.rows << " " << c.startTop;
    plane->RemoveControl(box, -1, kControlScrollBoxes);
  }
  SequenceBox *box = Add(20, 4);
  Send(kEventMousePressed, kX + 105, kTravelStart + 2);
  Send(kEventMouseReleased, kX + 105, kTravelStart + 2);
  EXPECT_EQ(box->GetTopIndex(), 0) << "a press on the thumb never pages";
}

TEST_F(ScrollBoxes, DraggingTheThumbMovesTheRowsAndTheReleaseSnapsItToTheChosenWindow) {
  SequenceBox *box = Add(10, 4);
  // The press is 4 pixels below the thumb's top, and that distance is kept: a pointer at 37 puts
  // the thumb at 33, and 33 x 6 / 60 = 3.3 gives top 3.
  EXPECT_TRUE(Send(kEventMousePressed, kX + 105, kTravelStart + 4));
  struct Move {
    int pointerY, thumbY, top;
  };
  const Move moves[] = {
      {kTravelStart + 37, kTravelStart + 33, 3}, // 3.3 items
      {kTravelStart + 39, kTravelStart + 35, 4}, // halves go up
      {kTravelStart + 200, kTravelEnd, 6},       // held at the travel's end
      {0, kTravelStart, 0},                      // and at its start
      {kTravelStart + 37, kTravelStart + 33, 3},
  };
  for (const Move &m : moves) {
    // The pointer is well to the right of the box; the thumb holds the events while it is dragged,
    // so the move is still claimed.
    EXPECT_TRUE(Send(kEventMouseMoved, kX + 300, m.pointerY)) << m.pointerY;
    EXPECT_EQ(ThumbY(box), m.thumbY) << m.pointerY;
    EXPECT_EQ(box->GetThumb()->GetX(), kX + 100) << "only the axis follows";
    EXPECT_EQ(box->GetTopIndex(), m.top) << m.pointerY;
  }
  EXPECT_EQ(box->TakeShown().back(), (std::pair<int, int>{6, 3})) << "the rows followed the drag";
  EXPECT_TRUE(Send(kEventMouseReleased, kX + 300, kTravelStart + 37));
  // Only the release brings the thumb to a whole item: 3 items at 10 pixels each take it from 33
  // back to 30.
  EXPECT_EQ(ThumbY(box), kTravelStart + 30) << "snapped to top 3";
  EXPECT_EQ(Shown(kX + 105, kTravelStart + 35), Colour(kThumbIndex));

  Send(kEventMousePressed, kX + 105, kTravelStart + 35);
  Send(kEventMouseMoved, kX + 105, 470);
  Send(kEventMouseReleased, kX + 105, 470);
  EXPECT_EQ(box->GetTopIndex(), 6);
  EXPECT_EQ(ThumbY(box), kTravelEnd);
  EXPECT_FALSE(Send(kEventMouseMoved, kX + 300, kTravelStart + 30)) << "the drag ended";
  EXPECT_EQ(box->GetTopIndex(), 6);
  EXPECT_TRUE(plane->told.empty());
  plane->RemoveControl(box, -1, kControlScrollBoxes);

  // Start and end are both 12, so there is no distance to turn into items; thumb and top stay put
  // however far the pointer goes.
  SequenceBox *still = Add(10, 4, kBackground, 12); // a travel of no length
  Send(kEventMousePressed, kX + 105, kTravelStart + 4);
  Send(kEventMouseMoved, kX + 105, kTravelStart + 30);
  Send(kEventMouseReleased, kX + 105, kTravelStart + 30);
  EXPECT_EQ(still->GetTopIndex(), 0);
  EXPECT_EQ(ThumbY(still), kTravelStart);
}

TEST_F(ScrollBoxes, SettingASelectionMovesTheThumbOrTheWindowAndTellsThePlaneOnce) {
  SequenceBox *box = Add(10, 4);
  // With false the rows stay put and only the thumb moves: item 8 would lie at 80 pixels, so it is
  // held at the travel's end, 60.
  box->SetSelection(8, false);
  EXPECT_EQ(box->GetSelection(), 8);
  EXPECT_EQ(box->GetTopIndex(), 0) << "the rows stay";
  EXPECT_EQ(ThumbY(box), kTravelEnd) << "the thumb shows the selection's place";
  EXPECT_EQ(plane->told, (std::vector<std::pair<int, int>>{{kId, 8}}));
  EXPECT_EQ(room()->listSelections, (std::vector<int>{kId})) << "the plane's base passes it to the room";
  EXPECT_EQ(box->TakeShown().size(), 4u) << "told after the rows were updated";

  box->SetSelection(8, true);
  EXPECT_EQ(plane->told.size(), 1u) << "the same index does nothing";
  EXPECT_TRUE(box->TakeShown().empty());

  struct Step {
    int index, top, thumbY;
  };
  // With true the window moves only if the item is out of view. Item 9 gives 6, the highest top; 2
  // lies above that window and becomes the top; 4 is already among items 2 to 5, so nothing
  // scrolls.
  const Step steps[] = {{9, 6, kTravelEnd}, {2, 2, kTravelStart + 20}, {4, 2, kTravelStart + 20}, {0, 0, kTravelStart}};
  for (const Step &s : steps) {
    box->SetSelection(s.index, true);
    EXPECT_EQ(box->GetTopIndex(), s.top) << s.index;
    EXPECT_EQ(ThumbY(box), s.thumbY) << s.index;
    EXPECT_TRUE(box->IsSelectionVisible()) << s.index;
  }
  EXPECT_EQ(plane->told.size(), 5u);
  box->TakeShown();
  box->SetSelection(-3, true);
  EXPECT_EQ(box->GetSelection(), -3);
  EXPECT_TRUE(box->TakeShown().empty()) << "a negative index is only stored";
  EXPECT_EQ(plane->told.size(), 5u);
  box->SetSelection(1, false);
  box->ClearSelection();
  EXPECT_EQ(box->GetSelection(), -1);
  EXPECT_EQ(box->TakeShown().size(), 8u) << "one refresh each";
  EXPECT_EQ(plane->told.size(), 6u) << "clearing tells nobody";
}

TEST_F(ScrollBoxes, ADisabledBoxRefusesTrackAndThumbEvenAfterARefreshBringsTheThumbBack) {
  SequenceBox *box = Add(10, 4);
  box->Disable();
  EXPECT_FALSE(box->IsEnabled());
  EXPECT_TRUE(box->GetThumb()->IsHidden());
  EXPECT_FALSE(box->GetForwardArrow()->IsEnabled());
  // Refresh sets the thumb and arrows from the item count, not from the box's disabled state, so
  // the box stays disabled with its thumb in view.
  box->Refresh();
  EXPECT_TRUE(box->GetThumb()->IsShown());
  EXPECT_TRUE(box->GetForwardArrow()->IsEnabled());
  EXPECT_FALSE(Send(kEventMousePressed, kX + 105, kTravelStart + 4)) << "the thumb refuses";
  EXPECT_FALSE(Send(kEventMousePressed, kX + 105, kTravelEnd)) << "the track refuses";
  EXPECT_EQ(box->GetTopIndex(), 0);
  Click(kX + 105, kY + 93);
  EXPECT_EQ(box->GetTopIndex(), 1) << "the arrows follow only their own state";
  box->Enable();
  EXPECT_TRUE(Send(kEventMousePressed, kX + 105, kTravelEnd));
  EXPECT_EQ(box->GetTopIndex(), 4);
}

TEST_F(ScrollBoxes, MovingReorderingAndHidingCarryTheParts) {
  SequenceBox *box = Add(10, 4);
  // The position is that of the track's top left corner; arrows and thumb keep their distances
  // from it, here moving 50 pixels to the right.
  box->SetPosition(kX + 150, kY + 12);
  EXPECT_EQ(box->GetTrack()->GetLeft(), kX + 150);
  EXPECT_EQ(box->GetTrack()->GetTop(), kY + 12);
  EXPECT_EQ(box->GetForwardArrow()->GetX(), kX + 150);
  EXPECT_EQ(box->GetThumb()->GetX(), kX + 150);
  EXPECT_EQ(ThumbY(box), kTravelStart);
  EXPECT_EQ(box->GetLeft(), kX) << "the background stays";
  box->SetPosition(kX + 100, kY + 12);
  box->SetPriority(10);
  EXPECT_EQ(box->GetBackground()->GetPriority(), 10);
  EXPECT_EQ(box->GetTrack()->GetPriority(), 11);
  EXPECT_EQ(box->GetBackArrow()->GetPriority(), 12);
  EXPECT_EQ(box->GetThumb()->GetPriority(), 13);
  box->Hide();
  for (vokFeature *part : {static_cast<vokFeature *>(box), static_cast<vokFeature *>(box->GetBackground()),
                           static_cast<vokFeature *>(box->GetTrack()),
                           static_cast<vokFeature *>(box->GetForwardArrow()),
                           static_cast<vokFeature *>(box->GetBackArrow()),
                           static_cast<vokFeature *>(box->GetThumb())})
    EXPECT_TRUE(part->IsHidden());
  EXPECT_EQ(Shown(kX + 50, kY + 50), 0u);
  box->Refresh();
  EXPECT_TRUE(box->GetThumb()->IsHidden()) << "a hidden box keeps its thumb hidden";
  box->Show();
  EXPECT_EQ(Shown(kX + 105, kTravelStart + 5), Colour(kThumbIndex));
}

TEST_F(ScrollBoxes, ATopIndexOutsideTheItemsIsReportedAndKeptButShowsNoRowBeforeTheFirst) {
  // Two items in four rows make the highest top 2 - 4 = -2, and canScroll lets Scroll go there.
  // Row r shows item top + r, so rows 0 and 1 are cleared and rows 2 and 3 show items 0 and 1.
  SequenceBox *box = Add(2, 4);
  box->canScroll = true;
  std::string log;
  compat::SetDebugOutput([&](const char *text) { log += text; });
  box->Scroll(false, 1);
  // The handler refers to the local log, so it is taken out before the string goes away.
  compat::SetDebugOutput({});
  EXPECT_NE(log.find("Assert: firstVisibleItem >= 0 && firstVisibleItem <= (GetNumItems() - 1)"), std::string::npos)
      << log;
  EXPECT_EQ(box->GetTopIndex(), -2);
  EXPECT_EQ(box->TakeShown(), (std::vector<std::pair<int, int>>{{-1, 0}, {-1, 1}, {0, 2}, {1, 3}}));
}

TEST_F(ScrollBoxes, WithoutABackgroundViewTheBoxHasPracticallyNoHitArea) {
  // Background 0 leaves no view to take a place or size from, so the box itself stays at 0 while
  // its parts keep their offsets from (kX, kY).
  SequenceBox *box = Add(10, 4, 0);
  EXPECT_FALSE(box->Contains(kX + 50, kY + 50));
  EXPECT_EQ(box->GetLeft(), 0);
  EXPECT_EQ(Shown(kX + 50, kY + 50), 0u);
  EXPECT_TRUE(Send(kEventMousePressed, kX + 105, kTravelEnd)) << "the parts still work";
}

TEST_F(ScrollBoxes, PlaneTearingDownABoxLeftInItsCastDeletesEachPartOnce) {
  auto *other = new vokPlane(false, gShell->GetMainPlane(), 300, 300);
  auto *box = new SequenceBox;
  box->count = 10;
  box->rows = 4;
  box->SetPlane(other);
  box->Init(kBackground, 10, 10, 2, 1, kForward, 100, 0, kBack, 0, 0, kThumb, 0, 12, 72, 12, 0, 76, 12, 1);
  box->Show();
  // The six are the box and its five parts. Each is a cast member in its own right while the box
  // also refers to its parts, so clearing has to cope with both ties and still end at zero.
  EXPECT_EQ(other->GetCastSize(), 6);
  other->Clear();
  EXPECT_EQ(other->GetCastSize(), 0);
  EXPECT_EQ(other->GetPropCount(), 0);
  delete other;
}
} // namespace
