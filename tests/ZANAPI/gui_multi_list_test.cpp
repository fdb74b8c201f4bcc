// Multi-column lists: header layout, sorting by header clicks, resizing at button edges,
// missing cells and the highlight of selected rows.
#include "ZANAPI/GUI/Button.h"
#include "ZANAPI/GUI/MultiListArea.h"
#include "ZANAPI/GUI/MultiListHeader.h"
#include "ZANAPI/GUI/TextListItem.h"
#include "GuiWidgetTestUtil.h"

using namespace gui_test;

namespace {
struct MultiFixture : WidgetFixture {
  SmartPtr<FixedFont> font = new FixedFont;
  SmartPtr<MultiListArea> list = new MultiListArea(2);
  SmartPtr<MultiListHeader> header = new MultiListHeader(list.Get());
  SmartPtr<Button> buttons[3] = {new Button, new Button, new Button};

  MultiFixture() {
    list->font = font.Get();
    list->SetPosSize(0, 20, 300, 100);
    header->SetPosSize(0, 0, 400, 20);
    sink->AddChild(list.Get());
    sink->AddChild(header.Get());
    list->SetColumnWidth(0, 200);
    list->SetColumnWidth(1, 105);
    for (int i = 0; i < 3; ++i)
      header->SetColumnButton(i, buttons[i].Get());
  }
  void Row(const char *first, const char *second) {
    SmartPtr<MultiListItem> row = new MultiListItem;
    if (first)
      row->SetCell(new TextListItem(first), 0);
    row->SetCell(new TextListItem(second), 1);
    list->InsertItem(row.Get());
  }
  std::string Column(int column) const {
    std::string out;
    for (int i = 0; i < list->Count(); ++i) {
      auto *cell = static_cast<TextListItem *>(static_cast<MultiListItem *>(list->ItemAt(i))->GetCell(column));
      out += (cell ? cell->text.ToStdString() : "-") + (i + 1 < list->Count() ? " " : "");
    }
    return out;
  }
  void Click(int column) {
    SmartPtr<ComponentEvent> e = new ComponentEvent(buttons[column].Get(), ComponentEvent::ButtonActivated);
    header->HandleComponentEvent(e.Get());
  }
};
} // namespace

TEST_F(MultiFixture, AButtonWithoutAColumnIsDisabledAndFillsTheRest) {
  EXPECT_EQ(list->GetTotalWidth(), 305);
  EXPECT_EQ(list->contentWidth, 305);
  EXPECT_EQ(buttons[0]->GetBounds(), Rect(0, 0, 200, 20));
  EXPECT_EQ(buttons[1]->GetBounds(), Rect(200, 0, 105, 20));
  EXPECT_EQ(buttons[2]->GetBounds(), Rect(305, 0, 95, 20));
  EXPECT_FALSE(buttons[2]->IsEnabled());
  EXPECT_TRUE(buttons[2]->IsVisible());
  EXPECT_TRUE(buttons[1]->IsEnabled());
  EXPECT_EQ(list->ColumnAt(0), 0);
  EXPECT_EQ(list->ColumnAt(201), 1);
  EXPECT_EQ(list->ColumnAt(1000), 1);
  EXPECT_EQ(list->ColumnLeft(1), 200);
  EXPECT_EQ(list->ColumnLeft(2), -1);
}

TEST_F(MultiFixture, HeaderClicksSortAndMissingCellsComeFirst) {
  Row("b", "2");
  Row("c", "1");
  Row(nullptr, "3");
  Row("a", "3");
  EXPECT_EQ(Column(0), "b c - a"); // inserting keeps the order
  Click(0);
  EXPECT_EQ(Column(0), "- a b c");
  Click(0);
  EXPECT_EQ(Column(0), "c b a -");
  Click(1); // still unsorted: ascending first, equal rows keep their order
  EXPECT_EQ(Column(1), "1 2 3 3");
  EXPECT_EQ(Column(0), "c b a -");
  EXPECT_EQ(header->GetSortedColumn(), 1);
  Click(0); // remembered descending state
  EXPECT_EQ(Column(0), "c b a -");
  Click(2); // no column: nothing
  EXPECT_EQ(header->GetSortedColumn(), 0);
}

TEST_F(MultiFixture, DraggingNearAButtonEdgeResizesItsColumn) {
  header->MouseDown(197, 5, 0); // within 5 pixels left of the border
  EXPECT_EQ(header->GetResizingColumn(), 0);
  header->MouseDrag(180, 5);
  EXPECT_EQ(list->columns[0].width, 183);
  EXPECT_EQ(list->ColumnLeft(1), 183);
  EXPECT_EQ(buttons[1]->GetX(), 183);
  header->MouseUp(180, 5, 0);
  EXPECT_EQ(header->GetResizingColumn(), -1);

  header->MouseDown(185, 5, 0); // just right of the border: the left column again
  EXPECT_EQ(header->GetResizingColumn(), 0);
  header->MouseUp(185, 5, 0);
  header->MouseDown(100, 5, 0); // the middle of a button is no edge
  EXPECT_EQ(header->GetResizingColumn(), -1);
  list->columns[0].resizeMode = MultiListArea::Fixed;
  header->MouseDown(180, 5, 0);
  EXPECT_EQ(header->GetResizingColumn(), -1);

  list->columns[0].resizeMode = list->columns[1].resizeMode = MultiListArea::Linked;
  list->SetColumnWidth(0, 400); // trades at most the partner's width
  EXPECT_EQ(list->columns[0].width, 288);
  EXPECT_EQ(list->columns[1].width, 0);
  EXPECT_EQ(list->GetTotalWidth(), 288);
}

TEST_F(MultiFixture, ASelectedRowIsHighlightedInEveryCellAndGap) {
  Row("a", "1");
  Row("b", "2");
  list->selectionColors.backColor = 0x123456;
  list->SetSelItem(0, false);
  SmartPtr<MemoryImage> canvas = new MemoryImage(320, 100);
  MemoryGraphics g(canvas.Get());
  list->PaintContent(g);
  for (int x : {1, 150, 197, 250, 302})
    EXPECT_EQ(canvas->At(x, 5), 0x123456u) << x;
  EXPECT_NE(canvas->At(150, 12 + 5), 0x123456u);
  EXPECT_EQ(font->drawn, (std::vector<std::string>{"a@2,0", "b@2,12", "1@202,0", "2@202,12"}));
}
