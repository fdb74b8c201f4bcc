// List areas: sorted and suspended inserts, positions, selection by pointer and keys.
#include "ZANAPI/GUI/ListArea.h"
#include "ZANAPI/GUI/TextListItem.h"
#include "GuiWidgetTestUtil.h"

using namespace gui_test;

namespace {
// Exercises a list area of text rows through its own calls and through simulated pointer and key
// input. A fixed font makes every row 12 high and every letter 6 wide, so positions and widths can
// be worked out by hand. Events raised by the list reach its parent, the sink, which counts them.
// Most tests insert rows, act on the list, then read back order, tops or the anchor row.
enum { kDown = 40, kUp = 38 };

struct ListFixture : WidgetFixture {
  SmartPtr<FixedFont> font = new FixedFont;
  SmartPtr<ListArea> list = new ListArea;

  ListFixture() {
    list->font = font.Get();
    list->SetPosSize(0, 0, 100, 64); // an area of 60: five rows of 12
    sink->AddChild(list.Get());
  }
  TextListItem *Add(const char *text, int index = -1) {
    // The default index of -1 appends. The test keeps no reference to the new row, only the
    // pointer that the list returns.
    return static_cast<TextListItem *>(list->InsertItem(new TextListItem(text), index));
  }
  std::string Texts() const {
    std::string out;
    for (int i = 0; i < list->Count(); ++i)
      out += static_cast<TextListItem *>(list->ItemAt(i))->text.ToStdString() + (i + 1 < list->Count() ? " " : "");
    return out;
  }
  // Rows must touch without gaps: each top is the sum of the heights before it, and the content
  // height is the sum of them all.
  void ExpectStacked() const {
    int y = 0;
    for (int i = 0; i < list->Count(); ++i) {
      EXPECT_EQ(list->ItemAt(i)->top, y) << i;
      y += list->ItemAt(i)->height;
    }
    EXPECT_EQ(list->contentHeight, y);
  }
  // Rows begin 2 below the list's top edge, so row 1 is hit at 2 + 12 + 5 = 19. This holds only
  // while the list is not scrolled.
  void ClickRow(int row) { Press(10, 2 + 12 * row + 5), Release(10, 2 + 12 * row + 5); }
};
} // namespace

TEST_F(ListFixture, SortedInsertsPlaceRowsAfterTheirEquals) {
  struct Case {
    int32_t mode;
    std::string expected;
  } cases[] = {{ListArea::Ascending, "apple b Banana banana cherry"},
               {ListArea::Descending, "cherry Banana banana b apple"},
               {ListArea::Unsorted, "Banana cherry apple banana b"}};
  for (const Case &c : cases) {
    list->Clear();
    list->sortMode = c.mode;
    TextListItem *first = Add("Banana");
    Add("cherry");
    Add("apple");
    TextListItem *second = Add("banana");
    Add("b", 1); // the index counts only when unsorted
    EXPECT_EQ(Texts(), c.mode == ListArea::Unsorted ? "Banana b cherry apple banana" : c.expected);
    // "Banana" and "banana" compare as equal, and the one inserted first stays first in descending
    // order too.
    EXPECT_LT(list->IndexOf(first), list->IndexOf(second));
    ExpectStacked();
    // The widest rows have six letters, at 6 each, plus 2.
    EXPECT_EQ(list->contentWidth, 6 * 6 + 2);
  }
}

TEST_F(ListFixture, ASuspendedListLaysOutAndSortsOnceAtTheEnd) {
  list->sortMode = ListArea::Ascending;
  list->BeginUpdate();
  list->BeginUpdate();
  Add("c");
  Add("a");
  Add("b", 0); // before "c" and "a": a provisional top of 0
  EXPECT_EQ(Texts(), "b c a");
  // Lookups work during a suspension, on the order the rows have so far.
  EXPECT_EQ(list->ItemAtY(12)->top, 12);
  EXPECT_EQ(list->IndexOf(list->ItemAt(2)), 2);
  // Updates nest: this closes only the inner one, so the rows stay unsorted until the outer one
  // ends.
  list->EndUpdate();
  EXPECT_EQ(Texts(), "b c a");
  list->EndUpdate();
  list->EndUpdate(); // never below zero
  EXPECT_EQ(Texts(), "a b c");
  ExpectStacked();
  EXPECT_EQ(list->ItemAtY(13), list->ItemAt(1));
  EXPECT_EQ(list->ItemAtY(1000), nullptr);
}

TEST_F(ListFixture, InsertingAboveAScrolledViewKeepsTheVisibleRows) {
  for (int i = 0; i < 20; ++i)
    Add(std::to_string(i).c_str());
  // Twenty rows make 240 of content, and 120 / 12 puts row 10 at the top of the view.
  list->SetVertPos(120);
  list->UpdateScroll(false);
  ListItem *top = list->ItemAt(list->GetTopIndex());
  ASSERT_EQ(static_cast<TextListItem *>(top)->text.ToStdString(), "10");
  Add("new", 3);
  ExpectStacked();
  // The new row adds 12 above the view and the scroll position grows by the same amount. The top
  // row is therefore the same object, although its index went from 10 to 11.
  EXPECT_EQ(list->vertPos, 132);
  EXPECT_EQ(list->ItemAt(list->GetTopIndex()), top);
}

TEST_F(ListFixture, PointerAndKeysSelectRows) {
  for (const char *t : {"a", "b", "c"})
    Add(t);
  ClickRow(1);
  EXPECT_EQ(list->GetAnchor(), list->ItemAt(1));
  EXPECT_TRUE(list->ItemAt(1)->selected);
  EXPECT_EQ(sink->Count(ListArea::SelectionChangedEvent), 1);
  EXPECT_EQ(sink->Count(ListArea::RowPressed), 1);
  EXPECT_EQ(sink->Count(ListArea::RowReleased), 1);

  ClickRow(4); // empty space below the last row: unchanged with the default flags
  EXPECT_EQ(list->GetAnchor(), list->ItemAt(1));

  Key(kDown);
  Key(kDown);
  EXPECT_EQ(list->GetAnchor(), list->ItemAt(2)); // Down on the last row keeps it
  EXPECT_FALSE(list->ItemAt(1)->selected);
  Key(kUp);
  EXPECT_EQ(list->GetAnchor(), list->ItemAt(1));

  int before = sink->Count(ListArea::SelectionChangedEvent);
  list->SetSelItem(-1, true);
  list->SetSelItem(-1, true);
  Wait(50);
  // Clearing a selection that is already clear raises no second event. The wait comes first so
  // that an event delivered late would be counted as well.
  EXPECT_EQ(sink->Count(ListArea::SelectionChangedEvent), before + 1);
  EXPECT_EQ(list->GetCursorItem(), nullptr);
  Key(kDown); // no cursor row: the first selectable row at the top of the view
  EXPECT_EQ(list->GetAnchor(), list->ItemAt(0));
}

TEST_F(ListFixture, SelectionHighlightSpansTheVisibleWidth) {
  Add("ab");
  Add("cd");
  list->SetSelItem(0, false);
  list->selectionColors.backColor = 0x123456;
  SmartPtr<MemoryImage> canvas = new MemoryImage(100, 64);
  MemoryGraphics g(canvas.Get());
  list->PaintContent(g);
  // The row itself is only 2 * 6 + 2 = 14 wide.
  EXPECT_EQ(canvas->At(95, 5), 0x123456u); // far beyond the row's own 14 pixels
  // Painting the content directly leaves out the list's edge, so the second row starts at y 12.
  EXPECT_NE(canvas->At(5, 12 + 5), 0x123456u);
  EXPECT_EQ(font->drawn, (std::vector<std::string>{"ab@2,0", "cd@2,12"}));
}
