// A list whose rows hold one cell per column; columns are painted one after the other,
// each clipped to its width, and can be sorted and resized from a MultiListHeader.
#pragma once
#include "ZANAPI/GUIString.h"
#include "ZANAPI/GUI/ListArea.h"

namespace ZANAPI {
class MultiListHeader;
class NativeImage;
class MultiListArea;

// A row made of cells. Calls arrive with x relative to the row and are passed on relative to the
// cell's column.
class MultiListItem : public ListItem {
public:
  void Paint(Graphics &g, ListArea &list) override;
  void CalcSize(ListArea &list) override;
  void Attach(ListArea &list, Container *container) override;
  int Compare(const ListItem &other, ListArea &list) const override;
  bool CanSelect(ListArea &list, int x, int y) override;
  void SetPos(int x, int y) override;
  void MouseEnter(ListArea &list, int x, int y) override;
  void MouseExit(ListArea &list) override;
  void MouseMove(ListArea &list, int x, int y) override;
  void MouseDrag(ListArea &list, int x, int y) override;
  void MouseDown(ListArea &list, int x, int y, int button) override;
  void MouseUp(ListArea &list, int x, int y, int button) override;

  void SetCell(ListItem *cell, int column);
  ListItem *GetCell(int column) const;

  // Indexed by column. May be shorter than the list's columns, and an entry may be null for an
  // empty cell.
  std::vector<SmartPtr<ListItem>> cells;

private:
  // Moves the hover to the cell under the pointer, sending exit before enter. x is changed to be
  // relative to the column; returns the hovered cell or null.
  ListItem *TrackCell(MultiListArea &list, int &x, int y);
};

class MultiListArea : public ListArea {
public:
  using CellComparator = int (*)(ListArea &, const ListItem &, const ListItem &);
  // Fixed stops dragging in the header, but SetColumnWidth still obeys a direct call. Linked
  // columns exchange width in pairs.
  enum ResizeMode : uint8_t { Fixed = 0, Resizable = 1, Linked = 2 };
  struct Column {
    SmartPtr<ScrollAreaViewport> container;
    // left is derived from the widths by PlaceColumns; change a width through SetColumnWidth, or
    // left and the total go stale.
    int32_t left = 0, width = 0;
    CellComparator comparator = nullptr;
    uint8_t resizeMode = Resizable;
  };

  explicit MultiListArea(int columns);
  void SizeChanged() override;
  void UpdateScroll(bool fromScrollbar) override;
  void PaintContent(Graphics &g) override;
  void ClearHover() override;

  void SetNumColumns(int n);
  void SetColumnWidth(int column, int width);
  void SortByColumn(int column, int32_t mode);
  int ColumnAt(int x) const;
  int ColumnLeft(int column) const;
  ListItem *SetCell(int row, int column, ListItem *cell);
  ListItem *SetCellText(int row, int column, const GUIString &text, NativeImage *image);

  int NumColumns() const { return static_cast<int>(columns.size()); }
  int GetPaintColumn() const { return paintColumn_; }
  int GetSortColumn() const { return sortColumn_; }
  int GetTotalWidth() const { return totalWidth_; }

  std::vector<Column> columns;
  CellComparator currentComparator = nullptr;
  // Strip at the right of each column that its cells do not paint on.
  int32_t columnGap = 5;
  // Index of the column that takes up changes in the area's width; -1 for none.
  int32_t stretchColumn = -1;
  // Upper bound for the total when an unlinked column is widened; 0 means no bound.
  int32_t totalWidthLimit = 0;
  // Entered by the header's constructor; not owned.
  MultiListHeader *header = nullptr;
  ListItem *hoverCell = nullptr;
  // Column of hoverCell, meaningful only while hoverCell is set.
  int32_t hoverColumn = -1;

private:
  void PlaceColumns();

  // Column being painted; -1 in the background pass and outside painting.
  int32_t paintColumn_ = -1;
  int32_t totalWidth_ = 0;
  int32_t sortColumn_ = -1;
  int32_t lastAreaWidth_ = 0;
};
} // namespace ZANAPI
