/*
 * Implements a list with columns in which a row forwards its work to one cell per column. Column
 * widths are the source of the layout: a change goes through PlaceColumns, which recomputes left
 * edges and total width and then updates header and scrolling. Painting runs the base class's
 * painting once for the row backgrounds and once per column, with paintColumn_ telling the rows
 * which pass is running. Mouse input goes from the row through TrackCell, which keeps the hovered
 * cell in the list, so the rows share one hover state.
 */
#include "ZANAPI/GUI/MultiListArea.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/MultiListHeader.h"
#include "ZANAPI/GUI/TextListItem.h"

#include <algorithm>

namespace ZANAPI {
namespace {
const size_t kReservedRows = 11000;
}

MultiListArea::MultiListArea(int n) {
  items_.reserve(kReservedRows);
  SetNumColumns(n);
}

void MultiListArea::SetNumColumns(int n) {
  n = std::max(n, 0);
  // A container has to leave the viewport before its column is dropped. Cells that rows hold for
  // removed columns stay in the rows.
  while (NumColumns() > n) {
    if (columns.back().container)
      GetViewport()->RemoveChild(columns.back().container.Get());
    columns.pop_back();
  }
  columns.resize(n);
  for (Column &column : columns)
    if (!column.container) {
      column.container = new ScrollAreaViewport(this);
      GetViewport()->AddChild(column.container.Get());
    }
  PlaceColumns();
}

void MultiListArea::PlaceColumns() {
  // Widths 100, 50 and 80 give left edges 0, 100 and 150 and a total of 230.
  int left = 0;
  for (Column &column : columns) {
    column.left = left;
    column.container->SetPos(left, 0);
    left += column.width;
  }
  totalWidth_ = left;
  if (header)
    header->Layout();
  UpdateScroll(false);
}

void MultiListArea::SetColumnWidth(int index, int width) {
  if (index < 0 || index >= NumColumns())
    return;
  Column &column = columns[index];
  // A negative width counts as 0, so a column can shrink to nothing but not below.
  int change = std::max(width, 0) - column.width;
  if (column.resizeMode == Linked) {
    // A linked column trades width with the next linked one to its right, which keeps the total
    // constant. With widths 100 and 30, asking for 150 gives a change of 50, cut to 30, and ends
    // at 130 and 0. The last linked column has no partner and keeps its width.
    auto partner = std::find_if(columns.begin() + index + 1, columns.end(),
                                [](const Column &c) { return c.resizeMode == Linked; });
    if (partner == columns.end())
      return;
    change = std::min(change, partner->width);
    column.width += change;
    partner->width -= change;
  } else {
    // The limit restrains growth alone: at a total of 480 and a limit of 500, a change of 40
    // becomes 20. Shrinking passes unchanged.
    if (totalWidthLimit > 0 && change > 0 && totalWidth_ + change > totalWidthLimit)
      change = std::max(totalWidthLimit - totalWidth_, 0);
    column.width += change;
  }
  PlaceColumns();
}

void MultiListArea::SortByColumn(int column, int32_t mode) {
  if (column < 0 || column >= NumColumns())
    return;
  sortColumn_ = column;
  sortMode = mode;
  // May be null, in which case MultiListItem::Compare asks the cells themselves. It must be set
  // before Sort.
  currentComparator = columns[column].comparator;
  Sort();
}

int MultiListArea::ColumnAt(int x) const {
  // The right edge counts as inside: with left edges 0 and 100, x = 100 is still column 0. Beyond
  // the last column the last one is returned, and -1 if there are none.
  for (int i = 0; i < NumColumns(); ++i)
    if (columns[i].left + columns[i].width >= x)
      return i;
  return NumColumns() - 1;
}

int MultiListArea::ColumnLeft(int column) const {
  return column >= 0 && column < NumColumns() ? columns[column].left : -1;
}

// Returns the row's item, not the cell, or null if the row is of another kind or the column is out
// of range.
ListItem *MultiListArea::SetCell(int row, int column, ListItem *cell) {
  auto *item = dynamic_cast<MultiListItem *>(ItemAt(row));
  if (!item || column < 0 || column >= NumColumns())
    return nullptr;
  item->SetCell(cell, column);
  ItemChanged(item);
  return item;
}

ListItem *MultiListArea::SetCellText(int row, int column, const GUIString &text, NativeImage *image) {
  SmartPtr<TextListItem> cell = new TextListItem(text);
  cell->color = int32_t(textColor);
  cell->font = font;
  cell->image = image;
  return SetCell(row, column, cell.Get());
}

void MultiListArea::SizeChanged() {
  ListArea::SizeChanged();
  int areaWidth = GetArea().width, change = areaWidth - lastAreaWidth_;
  // Stored before the early return, so the next change is measured from this width even if nothing
  // was stretched now.
  lastAreaWidth_ = areaWidth;
  if (stretchColumn < 0 || stretchColumn >= NumColumns() || totalWidth_ > areaWidth)
    return;
  int width = columns[stretchColumn].width + change;
  // Keeps the columns within the area. If the area grows from 400 to 500 with a total of 450 and a
  // stretch column of 200, the wish is 300, but 500 - (450 - 200) = 250 is what it gets.
  width = std::min(width, areaWidth - (totalWidth_ - columns[stretchColumn].width));
  SetColumnWidth(stretchColumn, width);
}

void MultiListArea::UpdateScroll(bool fromScrollbar) {
  // Set ahead of the base call, so that it works with the present total.
  contentWidth = totalWidth_;
  ListArea::UpdateScroll(fromScrollbar);
  if (header)
    header->Layout();
}

void MultiListArea::PaintContent(Graphics &g) {
  // The pass with column -1 spans the full width and lets selected rows fill the gaps, which the
  // clipped column passes below leave out.
  paintColumn_ = -1;
  paintWidth_ = totalWidth_;
  ListArea::PaintContent(g);
  for (int i = 0; i < NumColumns(); ++i) {
    const Column &column = columns[i];
    paintColumn_ = i;
    paintWidth_ = column.width - columnGap;
    g.PushClipRect(column.left, vertPos, std::max(column.width - columnGap, 0), GetArea().height);
    g.Translate(column.left, 0);
    ListArea::PaintContent(g);
    g.Translate(-column.left, 0);
    g.PopClipRect();
  }
  paintColumn_ = -1;
  paintWidth_ = -1;
}

void MultiListArea::ClearHover() {
  ListArea::ClearHover();
  // A plain pointer to a cell, so it is dropped along with the hover.
  hoverCell = nullptr;
}

void MultiListItem::SetCell(ListItem *cell, int column) {
  if (column < 0)
    return;
  if (cells.size() <= size_t(column))
    cells.resize(column + 1);
  cells[column] = cell;
}

ListItem *MultiListItem::GetCell(int column) const {
  return column >= 0 && size_t(column) < cells.size() ? cells[column].Get() : nullptr;
}

void MultiListItem::CalcSize(ListArea &list) {
  // The row is as high as its tallest cell: heights 12 and 18 give 18, and a row without cells
  // gets 0.
  height = 0;
  for (auto &cell : cells)
    if (cell) {
      cell->CalcSize(list);
      height = std::max(height, cell->height);
    }
  width = static_cast<MultiListArea &>(list).GetTotalWidth();
}

void MultiListItem::Attach(ListArea &list, Container *) {
  auto &multi = static_cast<MultiListArea &>(list);
  // Rows may have fewer or more cells than there are columns; the surplus on either side is
  // skipped.
  for (size_t i = 0; i < cells.size() && i < multi.columns.size(); ++i)
    if (cells[i])
      cells[i]->Attach(list, multi.columns[i].container.Get());
}

int MultiListItem::Compare(const ListItem &other, ListArea &list) const {
  auto &multi = static_cast<MultiListArea &>(list);
  auto *row = dynamic_cast<const MultiListItem *>(&other);
  const ListItem *a = GetCell(multi.GetSortColumn()), *b = row ? row->GetCell(multi.GetSortColumn()) : nullptr;
  // Also covers two empty cells, and a list not sorted yet, whose sort column -1 yields null for
  // both. An empty cell sorts before a filled one.
  if (a == b)
    return 0;
  if (!a || !b)
    return a ? 1 : -1;
  return multi.currentComparator ? multi.currentComparator(list, *a, *b) : a->Compare(*b, list);
}

bool MultiListItem::CanSelect(ListArea &list, int x, int y) {
  if (!selectable)
    return false;
  auto &multi = static_cast<MultiListArea &>(list);
  int column = multi.ColumnAt(x);
  ListItem *cell = GetCell(column);
  return cell ? cell->CanSelect(list, x - multi.ColumnLeft(column), y) : true;
}

void MultiListItem::SetPos(int x, int y) {
  top = y;
  // The cells get the row's own x, since each is attached to its column's container, which carries
  // the offset.
  for (auto &cell : cells)
    if (cell)
      cell->SetPos(x, y);
}

void MultiListItem::Paint(Graphics &g, ListArea &list) {
  auto &multi = static_cast<MultiListArea &>(list);
  int column = multi.GetPaintColumn();
  if (column < 0) {
    if (!selected)
      return;
    g.SetColor(list.selectionColors.GetBackColor());
    for (const auto &c : multi.columns)
      g.FillRect(c.left + c.width - multi.columnGap, 0, multi.columnGap, height);
    return;
  }
  ListItem *cell = GetCell(column);
  if (!cell)
    return;
  // A lower cell is stretched to the row's height before it paints.
  cell->height = height;
  // Without FullWidthHighlight the selection shows in the first column alone.
  cell->selected = selected && ((list.listFlags & ListArea::FullWidthHighlight) || column == 0);
  cell->Paint(g, list);
}

ListItem *MultiListItem::TrackCell(MultiListArea &list, int &x, int y) {
  int column = list.ColumnAt(x);
  x -= list.ColumnLeft(column);
  ListItem *cell = GetCell(column);
  // If the cells are the same, cell cannot be null here, so the HitTest is reached with a valid
  // pointer. y is relative to the row, and adding top turns it into the list's coordinate.
  if (list.hoverCell && (list.hoverCell != cell || !cell->HitTest(x, y + top))) {
    list.hoverCell->MouseExit(list);
    list.RequestCursor(nullptr);
    list.hoverCell = nullptr;
  }
  if (!list.hoverCell && cell && cell->HitTest(x, y + top)) {
    list.hoverCell = cell;
    list.hoverColumn = column;
    cell->MouseEnter(list, x, y);
  }
  return list.hoverCell;
}

void MultiListItem::MouseEnter(ListArea &list, int x, int y) { TrackCell(static_cast<MultiListArea &>(list), x, y); }

void MultiListItem::MouseExit(ListArea &list) {
  auto &multi = static_cast<MultiListArea &>(list);
  if (multi.hoverCell)
    multi.hoverCell->MouseExit(list);
  multi.hoverCell = nullptr;
}

void MultiListItem::MouseMove(ListArea &list, int x, int y) {
  if (ListItem *cell = TrackCell(static_cast<MultiListArea &>(list), x, y))
    cell->MouseMove(list, x, y);
}

void MultiListItem::MouseDrag(ListArea &list, int x, int y) {
  auto &multi = static_cast<MultiListArea &>(list);
  // Stays with the cell hovered last and its column, even when the pointer has moved over another
  // column, so a drag is not handed on midway.
  if (multi.hoverCell)
    multi.hoverCell->MouseDrag(list, x - multi.ColumnLeft(multi.hoverColumn), y);
}

void MultiListItem::MouseDown(ListArea &list, int x, int y, int button) {
  if (ListItem *cell = TrackCell(static_cast<MultiListArea &>(list), x, y))
    cell->MouseDown(list, x, y, button);
}

void MultiListItem::MouseUp(ListArea &list, int x, int y, int button) {
  if (ListItem *cell = TrackCell(static_cast<MultiListArea &>(list), x, y))
    cell->MouseUp(list, x, y, button);
}
} // namespace ZANAPI
