// Windows-look widgets by their pixels and their state: frames, buttons, check boxes,
// labels, arrows, scroll containers, the list control, dialogs, separators and frames.
#include "ZANAPI/GUI/MS3DFrame.h"
#include "ZANAPI/GUI/MSArrowButton.h"
#include "ZANAPI/GUI/MSButton.h"
#include "ZANAPI/GUI/MSCheckbox.h"
#include "ZANAPI/GUI/MSDialog.h"
#include "ZANAPI/GUI/MSFrames.h"
#include "ZANAPI/GUI/MSInputBox.h"
#include "ZANAPI/GUI/MSLabel.h"
#include "ZANAPI/GUI/MSListCtrl.h"
#include "ZANAPI/GUI/MSScrollbar.h"
#include "ZANAPI/GUI/MSSeperator.h"
#include "GuiMSTestUtil.h"

#include <functional>

using namespace gui_test;

namespace {
const int kTab = 9;

std::string Row(const std::string &map, int row) {
  size_t width = map.find('\n') + 1;
  return map.substr(row * width, width - 1);
}
} // namespace

TEST_F(MSFixture, FramePaintersDrawTheirEdgesInOrder) {
  struct Case {
    const char *name;
    std::function<void(Graphics &, ColorScheme &)> paint;
    const char *map;
  };
  const Case cases[] = {
      {"button", [](Graphics &g, ColorScheme &s) { DrawButtonFrame(g, 1, 1, 5, 4, s, false); },
       "HHHHD\nH..SD\nHSSSD\nDDDDD\n"},
      {"button pressed", [](Graphics &g, ColorScheme &s) { DrawButtonFrame(g, 1, 1, 5, 4, s, true); },
       "DDDDD\nDSSSH\nDSFFH\nDHHHH\n"},
      {"raised", [](Graphics &g, ColorScheme &s) { DrawRaisedEdge(g, 1, 1, 5, 4, s, false); },
       "....D\n.HHSD\n.SSSD\nDDDDD\n"},
      {"raised pressed", [](Graphics &g, ColorScheme &s) { DrawRaisedEdge(g, 1, 1, 5, 4, s, true); },
       "SSSSS\nS...S\nS...S\nSSSSS\n"},
      {"sunken", [](Graphics &g, ColorScheme &s) { DrawSunkenField(g, 1, 1, 5, 4, s); },
       "DDDDH\nDSSFH\nDFFFH\nHHHHH\n"},
  };
  for (const Case &c : cases) {
    SmartPtr<MemoryImage> image = new MemoryImage(7, 6, kPaper);
    c.paint(*image->GetGraphics(), *manager->GetColorScheme());
    EXPECT_EQ(Map(*image, 1, 1, 5, 4), c.map) << c.name;
    EXPECT_EQ(Map(*image, 0, 0, 7, 1), ".......\n") << c.name << " stays inside";
  }
}

TEST_F(MSFixture, AButtonSizesItselfToItsLabelAndCentresIt) {
  SmartPtr<MSButton> b = new MSButton("OK");
  EXPECT_EQ(b->GetWidth(), 4 + 8 + 8);
  EXPECT_EQ(b->GetHeight(), 3 + 4 + 4);
  EXPECT_TRUE(b->HasFlag(Component::TabStop));
  std::string map = Paint(*b);
  EXPECT_EQ(Row(map, 0), "HHHHHHHHHHHHHHHHHHHD");
  EXPECT_EQ(Row(map, 4), "HFFFFFFFTTTTFFFFFFSD");
  EXPECT_EQ(Row(map, 9), "HSSSSSSSSSSSSSSSSSSD");
  EXPECT_EQ(Row(map, 10), "DDDDDDDDDDDDDDDDDDDD");
  b->flat = 1;
  EXPECT_EQ(Row(Paint(*b), 0), "FFFFFFFFFFFFFFFFFFFD");
}

TEST_F(MSFixture, ADefaultButtonHasAnOutlineAndPressedShowsOneShadowOutline) {
  SmartPtr<MSButton> b = new MSButton("OK");
  b->SetButtonFlag(Button::DefaultLook, true);
  std::string map = Paint(*b);
  EXPECT_EQ(Row(map, 0), "DDDDDDDDDDDDDDDDDDDD");
  EXPECT_EQ(Row(map, 1), "DHHHHHHHHHHHHHHHHHDD");
  b->SetButtonFlag(Button::ShownPressed, true);
  map = Paint(*b);
  EXPECT_EQ(Row(map, 1), "DSSSSSSSSSSSSSSSSSSD");
  EXPECT_EQ(Row(map, 2), "DSFFFFFFFFFFFFFFFFSD");
  EXPECT_EQ(Row(map, 5), "DSFFFFFFFTTTTFFFFFSD"); // the label one pixel right and down
  EXPECT_EQ(Row(map, 9), "DSSSSSSSSSSSSSSSSSSD");
}

TEST_F(MSFixture, ADisabledButtonEmbossesItsLabel) {
  SmartPtr<MSButton> b = new MSButton("OK");
  b->SetEnabled(false);
  std::string map = Paint(*b);
  EXPECT_EQ(Row(map, 4).substr(7, 7), "FGGGGFF");
  EXPECT_EQ(Row(map, 6).substr(7, 7), "FGGGGHF");
  EXPECT_EQ(Row(map, 7).substr(7, 7), "FFHHHHF");
  ASSERT_EQ(Ink().drawn.size(), 2u);
  EXPECT_EQ(Ink().drawn[0], "OK@9,5");
  EXPECT_EQ(Ink().drawn[1], "OK@8,4");
}

TEST_F(MSFixture, TheFocusRectangleShowsOnlyAfterTabMovedTheFocus) {
  SmartPtr<MSButton> first = new MSButton("OK"), second = new MSButton("No");
  first->SetPos(0, 0);
  second->SetPos(50, 0);
  sink->AddChild(first.Get());
  sink->AddChild(second.Get());
  sink->SetTabCycles(true);
  ASSERT_TRUE(first->RequestFocus());
  EXPECT_EQ(Row(Paint(*first), 3).substr(4, 3), "FFF");
  Key(kTab);
  ASSERT_TRUE(second->HasFlag(Component::HasFocus));
  EXPECT_EQ(Row(Paint(*second), 3).substr(4, 3), "TFT"); // dotted, from (4, 3)
  EXPECT_EQ(Row(Paint(*second), 6).substr(4, 3), "TFT");
}

TEST_F(MSFixture, LabelsAreCentredWithATextAndLeftAlignedWithout) {
  SmartPtr<MSLabel> made = new MSLabel("Hi");
  EXPECT_EQ(made->GetBounds(), Rect(0, 0, 4, 3));
  EXPECT_TRUE(made->HasButtonFlag(Button::NeverActivates));
  made->SetSize(20, 3);
  SmartPtr<MSLabel> later = new MSLabel;
  later->SetText("Hi");
  later->SetSize(20, 3);
  Paint(*made);
  Paint(*later);
  EXPECT_EQ(Ink().drawn, (std::vector<std::string>{"Hi@8,0", "Hi@0,0"}));
  EXPECT_EQ(Row(Paint(*later), 0), "XXXXFFFFFFFFFFFFFFFF"); // in the scheme's text colour
  later->SetTransparent(true);
  EXPECT_EQ(Row(Paint(*later), 0), "XXXX................");
}

TEST_F(MSFixture, AutoHeightFollowsTheWrappedLabel) {
  SmartPtr<MSLabel> l = new MSLabel;
  l->label->SetWrap(true);
  l->SetText("aa bb cc");
  l->SetSize(6, 50);
  l->SetAutoHeight(true);
  EXPECT_EQ(l->GetHeight(), 9); // three lines of 3
  l->SetSize(40, 9);            // one line now
  EXPECT_EQ(l->GetHeight(), 3);
}

TEST_F(MSFixture, ACheckboxDrawsItsSunkenBoxAndTick) {
  SmartPtr<MSCheckbox> c = new MSCheckbox;
  c->SetText("A");
  c->SetSize(30, 17); // the box at y 2: (17 - 2 - 2 - 13) / 2 + 2
  std::string map = Paint(*c);
  EXPECT_EQ(Row(map, 2).substr(0, 14), "SSSSSSSSSSSSHF");
  EXPECT_EQ(Row(map, 3).substr(0, 14), "SDDDDDDDDDDFHF");
  EXPECT_EQ(Row(map, 7).substr(0, 14), "SDWWWWWWWWWFHF");
  EXPECT_EQ(Row(map, 13).substr(0, 14), "SFFFFFFFFFFFHF");
  EXPECT_EQ(Row(map, 14).substr(0, 14), "HHHHHHHHHHHHHF");
  EXPECT_EQ(Row(map, 7).substr(17, 2), "XX"); // the label left aligned after the box
  c->SetChecked(true);
  map = Paint(*c);
  EXPECT_EQ(Row(map, 5).substr(0, 12), "SDWWWWWWWXWF");
  EXPECT_EQ(Row(map, 7).substr(0, 12), "SDWXWWWXXXWF");
  EXPECT_EQ(Row(map, 9).substr(0, 12), "SDWXXXXXWWWF");
  EXPECT_EQ(Row(map, 11).substr(0, 12), "SDWWWXWWWWWF");
  EXPECT_EQ(Row(map, 12).substr(0, 12), "SDWWWWWWWWWF");
  c->SetButtonFlag(Button::ShownPressed, true);
  EXPECT_EQ(Row(Paint(*c), 12).substr(0, 12), "SDFFFFFFFFFF");
}

TEST_F(MSFixture, ArrowGlyphsByDirectionAndState) {
  struct Case {
    int direction;
    bool enabled, pressed;
    const char *map; // columns and rows 3 to 11 of a 15 by 15 arrow
  };
  const Case cases[] = {
      {MSArrowButton::Up, true, false,
       "FFFFFFFFF\nFFFFFFFFF\nFFFFTFFFF\nFFFTTTFFF\nFFTTTTTFF\nFTTTTTTTF\nFFFFFFFFF\nFFFFFFFFF\nFFFFFFFFF\n"},
      {MSArrowButton::Up, false, false,
       "FFFFFFFFF\nFFFFFFFFF\nFFFFGFFFF\nFFFGGGFFF\nFFGGGGGFF\nFGGGGGGGF\nFFHHHHHHH\nFFFFFFFFF\nFFFFFFFFF\n"},
      {MSArrowButton::Up, true, true,
       "FFFFFFFFF\nFFFFFFFFF\nFFFFFFFFF\nFFFFFTFFF\nFFFFTTTFF\nFFFTTTTTF\nFFTTTTTTT\nFFFFFFFFF\nFFFFFFFFF\n"},
      {MSArrowButton::Down, true, false,
       "FFFFFFFFF\nFFFFFFFFF\nFTTTTTTTF\nFFTTTTTFF\nFFFTTTFFF\nFFFFTFFFF\nFFFFFFFFF\nFFFFFFFFF\nFFFFFFFFF\n"},
      {MSArrowButton::Down, false, false,
       "FFFFFFFFF\nFFFFFFFFF\nFGGGGGGGF\nFFGGGGGHH\nFFFGGGHHF\nFFFFGHHFF\nFFFFFHFFF\nFFFFFFFFF\nFFFFFFFFF\n"},
      {MSArrowButton::Right, true, false,
       "FFFFFFFFF\nFFTFFFFFF\nFFTTFFFFF\nFFTTTFFFF\nFFTTTTFFF\nFFTTTFFFF\nFFTTFFFFF\nFFTFFFFFF\nFFFFFFFFF\n"},
      {MSArrowButton::Left, true, false,
       "FFFFFFFFF\nFFFFFTFFF\nFFFFTTFFF\nFFFTTTFFF\nFFTTTTFFF\nFFFTTTFFF\nFFFFTTFFF\nFFFFFTFFF\nFFFFFFFFF\n"},
  };
  for (const Case &c : cases) {
    SmartPtr<MSArrowButton> a = new MSArrowButton(c.direction);
    a->SetSize(15, 15);
    a->SetEnabled(c.enabled);
    a->SetButtonFlag(Button::ShownPressed, c.pressed);
    SmartPtr<MemoryImage> image = new MemoryImage(15, 15, kPaper);
    a->Paint(*image->GetGraphics());
    EXPECT_EQ(Map(*image, 3, 3, 9, 9), c.map) << c.direction << " " << c.enabled << " " << c.pressed;
    EXPECT_TRUE(a->HasButtonFlag(Button::AutoRepeat));
  }
}

TEST_F(MSFixture, ScrollbarsGetArrowsOfTheirOrientationAndPaintTheTrack) {
  SmartPtr<MSScrollbar> bar = new MSScrollbar(false);
  auto *back = dynamic_cast<MSArrowButton *>(bar->backArrow.Get());
  auto *forward = dynamic_cast<MSArrowButton *>(bar->forwardArrow.Get());
  ASSERT_TRUE(back && forward);
  EXPECT_EQ(back->direction, MSArrowButton::Left);
  EXPECT_EQ(forward->direction, MSArrowButton::Right);
  EXPECT_EQ(back->GetWidth(), 15);
  ASSERT_TRUE(dynamic_cast<MSScrollThumb *>(bar->thumb.Get()));
  EXPECT_EQ(bar->GetChildCount(), 4u);
  bar->total = 100, bar->visible = 200;
  bar->SetSize(80, 15);
  bar->track->MarkInvalid();
  std::string map = Paint(*bar);
  EXPECT_EQ(Row(map, 7).substr(20, 40), std::string(40, 'B'));
}

namespace {
struct ContainerFixture : MSFixture {
  SmartPtr<ScrollArea> area = new ScrollArea;
  SmartPtr<MSScrollContainer> box;
  ContainerFixture() {
    area->contentHeight = 1000;
    area->contentWidth = 1000;
    box = new MSScrollContainer(area.Get());
    sink->AddChild(box.Get());
    box->SetPosSize(0, 0, 100, 80);
  }
};
} // namespace

TEST_F(ContainerFixture, TheLayoutLeavesRoomForTheFrameTheBarsAndTheHeader) {
  EXPECT_EQ(area->GetBounds(), Rect(2, 2, 81, 61));
  EXPECT_EQ(box->vertBar->GetBounds(), Rect(83, 2, 15, 61));
  EXPECT_EQ(box->horzBar->GetBounds(), Rect(2, 63, 81, 15));
  box->headerHeight = 10;
  box->SetScrollbarConditions(ScrollbarScroller::Never, ScrollbarScroller::Always);
  EXPECT_EQ(area->GetBounds(), Rect(2, 12, 81, 66));
  EXPECT_EQ(box->vertBar->GetBounds(), Rect(83, 2, 15, 76));
  box->SetDraw3DFrame(false);
  EXPECT_EQ(area->GetBounds(), Rect(0, 10, 85, 70));
}

TEST_F(ContainerFixture, TheCornerIsFilledOnlyBetweenTwoBarsAndTheFrameIsDrawnLast) {
  SmartPtr<MemoryImage> image = new MemoryImage(100, 80, kPaper);
  auto &g = static_cast<MemoryGraphics &>(*image->GetGraphics());
  box->Paint(g);
  auto corner = [&] { return std::count(g.log.begin(), g.log.end(), "fill 83,63,15,15 e0e0e0"); };
  EXPECT_EQ(corner(), 1);
  EXPECT_EQ(Map(*image, 90, 70, 1, 1), "B\n");
  EXPECT_EQ(Row(Map(*image, 0, 0, 100, 2), 0), std::string(100, 'D')); // the pressed button frame
  box->SetScrollbarConditions(ScrollbarScroller::Never, ScrollbarScroller::Always);
  g.log.clear();
  box->Paint(g);
  EXPECT_EQ(corner(), 0);
  box->SetDraw3DFrame(false);
  box->Paint(g);
  EXPECT_EQ(Map(*image, 0, 0, 3, 1), "DDD\n"); // a flat outline over the area's edge
  EXPECT_EQ(area->GetX(), 0);
}

TEST_F(MSFixture, TheListControlPutsItsHeaderAboveTheRows) {
  SmartPtr<MSListCtrl> list = new MSListCtrl;
  sink->AddChild(list.Get());
  list->SetPosSize(0, 0, 120, 90);
  MultiListArea *rows = list->GetList();
  EXPECT_EQ(rows->NumColumns(), 1);
  EXPECT_EQ(rows->header, list->header.Get());
  EXPECT_EQ(rows->GetBounds(), Rect(2, 17, 101, 56));
  EXPECT_EQ(list->header->GetBounds(), Rect(2, 2, 101, 15));
  list->header->textMargin = 3;
  list->header->AddColumn(0, "Name");
  auto *button = dynamic_cast<MSButton *>(list->header->GetChildren().back().Get());
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->HasFlag(Component::TabStop));
  EXPECT_EQ(button->leftMargin, 5);
  EXPECT_EQ(button->rightMargin, 0);
  EXPECT_TRUE(button->flat);
  EXPECT_EQ(button->horzAlign, MSButtonBase::Start);
  EXPECT_EQ(button->focusStyle, MSButtonBase::NoFocusMark);
}

TEST_F(MSFixture, ADialogsBackgroundFollowsItsSize) {
  SmartPtr<MSDialog> d = new MSDialog;
  sink->AddChild(d.Get());
  d->SetPosSize(10, 10, 60, 40);
  ASSERT_EQ(d->GetChildCount(), 1u);
  Component *back = d->GetChildren().front().Get();
  EXPECT_EQ(back->GetBounds(), Rect(0, 0, 60, 40));
  d->SetSize(90, 30);
  EXPECT_EQ(back->GetBounds(), Rect(0, 0, 90, 30));
  EXPECT_EQ(Row(Paint(*d), 29), std::string(90, 'F'));
}

TEST_F(MSFixture, SeparatorsAndFramesDrawOverWhatIsBelow) {
  SmartPtr<MSSeperator> line = new MSSeperator(6);
  line->SetSize(4, 6);
  EXPECT_EQ(Paint(*line), "....\n....\nSSSS\nHHHH\n....\n....\n");
  SmartPtr<MSSeperator> thin = new MSSeperator(1);
  thin->SetSize(2, 2);
  EXPECT_EQ(Paint(*thin), "SS\nHH\n");
  struct Case {
    int style;
    bool raised;
    const char *map;
  };
  const Case frames[] = {{MS3DFrame::ButtonFrame, true, "HHHD\nHSSD\nDDDD\n"},
                         {MS3DFrame::ButtonFrame, false, "DDDD\nDSSH\nDHHH\n"},
                         {MS3DFrame::RaisedEdge, false, "SSSS\nS..S\nSSSS\n"},
                         {MS3DFrame::SunkenField, true, "DDDH\nDFFH\nHHHH\n"},
                         {7, true, "....\n....\n....\n"}};
  for (const Case &c : frames) {
    SmartPtr<MS3DFrame> f = new MS3DFrame(c.style, c.raised);
    f->SetSize(4, 3);
    EXPECT_EQ(Paint(*f), c.map) << c.style << c.raised;
  }
}

TEST_F(MSFixture, AFrameLetsThePointerThroughToWhatIsBelow) {
  SmartPtr<MSButton> under = new MSButton("Go");
  under->SetPosSize(10, 10, 40, 20);
  SmartPtr<MS3DFrame> frame = new MS3DFrame(MS3DFrame::SunkenField, false);
  frame->SetPosSize(0, 0, 100, 100);
  sink->AddChild(under.Get());
  sink->AddChild(frame.Get());
  EXPECT_TRUE(frame->HasFlag(Component::NoHit));
  EXPECT_EQ(sink->FindChildAt(20, 20), under.Get());
}

TEST_F(MSFixture, AnInputBoxIsASunkenField) {
  SmartPtr<MSInputBox> input = new MSInputBox;
  input->font = &Ink();
  input->SetSize(10, 8);
  std::string map = Paint(*input);
  EXPECT_EQ(Row(map, 0), "DDDDDDDDDH");
  EXPECT_EQ(Row(map, 7), "HHHHHHHHHH");
}
