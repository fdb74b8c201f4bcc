// Scroll areas and scroll bars: clamping, the thumb, paging and arrows that repeat while
// held (on the window's timer), the wheel, and bars shown as needed.
#include "ZANAPI/GUI/ImageComponent.h"
#include "ZANAPI/GUI/ScrollbarScroller.h"
#include "GuiWidgetTestUtil.h"

using namespace gui_test;

namespace {
SmartPtr<Scrollbar> MakeBar(bool vertical) {
  SmartPtr<Scrollbar> bar = new Scrollbar(vertical);
  bar->backArrow = new Button;
  bar->forwardArrow = new Button;
  bar->thumb = new Box(0x00FF00);
  bar->AddParts();
  return bar;
}

// Bars of 10 pixels at the right and the bottom; the area takes the rest.
class TestScroller : public ScrollbarScroller {
public:
  TestScroller() {
    vertBar = MakeBar(true);
    horzBar = MakeBar(false);
  }
  void SizeChanged() override {
    Container::SizeChanged();
    if (!area)
      return;
    int v = vertBar->IsVisible() ? 10 : 0, h = horzBar->IsVisible() ? 10 : 0;
    ++layouts;
    area->SetPosSize(0, 0, GetWidth() - v, GetHeight() - h);
    vertBar->SetPosSize(GetWidth() - 10, 0, 10, GetHeight() - h);
    horzBar->SetPosSize(0, GetHeight() - 10, GetWidth() - v, 10);
  }
  int layouts = 0;
};

struct ScrollFixture : WidgetFixture {
  SmartPtr<TestScroller> scroller = new TestScroller;
  SmartPtr<ScrollArea> area = new ScrollArea;
  ScrollFixture() {
    area->contentHeight = 1000;
    area->contentWidth = 50;
    scroller->AdoptArea(area.Get());
    scroller->SetScrollbarConditions(ScrollbarScroller::Never, ScrollbarScroller::Always);
    sink->AddChild(scroller.Get());
    scroller->SetPosSize(0, 0, 110, 100); // the area is 100 by 100
  }
  Scrollbar &Bar() { return *scroller->vertBar; }
};
} // namespace

TEST_F(ScrollFixture, ThePositionIsPulledBackIntoTheContent) {
  area->extraHeight = 20;
  area->SetVertPos(5000);
  EXPECT_EQ(area->vertPos, 1000 - 100 + 20);
  EXPECT_EQ(Bar().position, area->vertPos);
  EXPECT_EQ(area->GetViewport()->GetY(), -area->vertPos);
  area->SetVertPos(-7);
  EXPECT_EQ(area->vertPos, 0);
}

TEST_F(ScrollFixture, AProportionalThumbIsAtLeastTenLong) {
  ASSERT_EQ(Bar().track->GetHeight(), 80);
  EXPECT_EQ(Bar().thumb->GetHeight(), 10); // 100 * 80 / 1000 = 8, raised
  EXPECT_TRUE(Bar().thumb->IsVisible());
  area->SetVertPos(900);
  EXPECT_EQ(Bar().thumb->GetY(), 80); // the end of the track
}

TEST_F(ScrollFixture, ShortContentKeepsPositionZeroAndHidesTheThumbOrTheBar) {
  area->contentHeight = 60;
  area->SetVertPos(30);
  EXPECT_EQ(area->vertPos, 0);
  EXPECT_FALSE(Bar().thumb->IsVisible());
  EXPECT_FALSE(Bar().IsEnabled());
  scroller->SetScrollbarConditions(ScrollbarScroller::Never, ScrollbarScroller::AsNeeded);
  EXPECT_FALSE(Bar().IsVisible());
  EXPECT_EQ(area->GetWidth(), 110);
}

TEST_F(ScrollFixture, HoldingTheTrackKeepsPagingUntilTheThumbReachesThePointer) {
  Press(105, 85); // below the thumb
  EXPECT_EQ(area->vertPos, 100); // the page is the area's height
  Wait(500);
  EXPECT_EQ(area->vertPos, 100);
  Wait(50);
  EXPECT_EQ(area->vertPos, 200);
  Wait(400);
  EXPECT_EQ(area->vertPos, 600);
  Wait(1000);
  EXPECT_EQ(area->vertPos, 900);
  Release(105, 85);
  Press(105, 15); // above the thumb, which now lies at the end
  EXPECT_EQ(area->vertPos, 800);
}

TEST_F(ScrollFixture, HoldingAnArrowRepeatsItsStep) {
  Press(105, 95);
  EXPECT_EQ(area->vertPos, 10);
  Wait(950);
  EXPECT_EQ(area->vertPos, 10 + 5 * 10);
  Release(105, 95);
  Wait(500);
  EXPECT_EQ(area->vertPos, 60);
  Press(105, 5);
  Release(105, 5);
  EXPECT_EQ(area->vertPos, 50);
}

TEST_F(ScrollFixture, DraggingTheThumbMovesTheArea) {
  Press(105, 12);
  Move(105, 12 + 35); // half of the 70 pixels the thumb can travel
  EXPECT_EQ(area->vertPos, 450);
  EXPECT_EQ(Bar().thumb->GetY(), 45);
  Move(105, 500);
  EXPECT_EQ(area->vertPos, 900);
  Release(105, 500);
}

TEST_F(ScrollFixture, TheWheelScrollsTheListUnderThePointerNotThePage) {
  SmartPtr<ScrollArea> list = new ScrollArea;
  list->contentHeight = 300;
  list->SetPosSize(10, 10, 60, 50);
  area->GetViewport()->AddChild(list.Get());
  area->SetWheelToFocus(false);
  area->GetViewport()->SetWheelToFocus(false);
  scroller->SetWheelToFocus(false);
  sink->SetWheelToFocus(false);
  window->GetRootContainer()->SetWheelToFocus(false);
  Move(20, 20);
  Send(Mouse(WindowEventBase::MouseWheel, 20, 20, -40));
  EXPECT_EQ(list->vertPos, 40);
  EXPECT_EQ(area->vertPos, 0);
  Move(90, 90);
  Send(Mouse(WindowEventBase::MouseWheel, 90, 90, -40));
  EXPECT_EQ(area->vertPos, 40);
}

TEST_F(ScrollFixture, AVisibleAsNeededBarStaysVisibleDuringTheRelayout) {
  // With the vertical bar shown, 105 pixels of width need the horizontal bar; once the
  // vertical one goes, they would not. The update keeps it rather than flip again.
  area->contentWidth = 105;
  area->contentHeight = 50;
  scroller->SetScrollbarConditions(ScrollbarScroller::AsNeeded, ScrollbarScroller::AsNeeded);
  EXPECT_TRUE(scroller->horzBar->IsVisible());
  EXPECT_FALSE(scroller->vertBar->IsVisible());
  int layouts = scroller->layouts;
  area->UpdateScroll(false);
  EXPECT_EQ(scroller->layouts, layouts + 1); // one more pass, then settled
  area->UpdateScroll(false);
  EXPECT_FALSE(scroller->vertBar->IsVisible());
}

TEST_F(ScrollFixture, OnlyViewportChildrenInViewRepaintTheArea) {
  SmartPtr<Box> near = new Box, far = new Box;
  near->SetPosSize(0, 10, 10, 10);
  far->SetPosSize(0, 500, 10, 10);
  area->GetViewport()->AddChild(near.Get());
  area->GetViewport()->AddChild(far.Get());
  window->PaintNow();
  far->Invalidate();
  EXPECT_EQ(area->GetPaintState(), Component::Painted);
  near->Invalidate();
  EXPECT_EQ(area->GetPaintState(), Component::WhollyInvalid);
}

TEST(GuiImageComponent, TilesItsImageOverItsSize) {
  SmartPtr<MemoryImage> tile = new MemoryImage(2, 2, 0x123456);
  tile->Set(1, 1, 0xFF);
  SmartPtr<ImageComponent> c = new ImageComponent(tile.Get(), true);
  EXPECT_EQ(c->GetWidth(), 2);
  c->SetSize(5, 3);
  SmartPtr<MemoryImage> target = new MemoryImage(6, 4);
  c->Paint(*target->GetGraphics());
  EXPECT_EQ(target->At(3, 1), 0xFFu);
  EXPECT_EQ(target->At(4, 2), 0x123456u);
  EXPECT_EQ(target->At(5, 3), 0u); // clipped to the component
}
