// A scroll area of rows of their own heights, with a selection, a keyboard cursor row,
// a row under the pointer, optional sorting and a suspension for bulk changes.
#pragma once
#include "ZANAPI/GUI/ListItem.h"
#include "ZANAPI/GUI/ListRows.h"
#include "ZANAPI/GUI/ScrollArea.h"
#include "ZANAPI/GUI/SelectionColor.h"
#include "ZANAPI/GUI/WindowEvents.h"

#include <vector>

namespace ZANAPI {
class Font;

class ListItemClickedEvent : public ComponentEvent {
public:
  ListItemClickedEvent(Component *source, int32_t kind, int32_t b, bool twice, ListItem *row)
      : ComponentEvent(source, kind), button(b), doubleClick(twice), item(row) {}
  int32_t button;
  uint8_t doubleClick;
  SmartPtr<ListItem> item;
};

class ListArea : public ScrollArea {
public:
  enum Events : int32_t { SelectionChangedEvent = 22, RowPressed = 23, RowReleased = 24 };
  enum ListFlags : uint32_t {
    Tracking = 0x2,
    ClearOutside = 0x4,
    ToggleOnPress = 0x8,
    FullWidthHighlight = 0x10,
    HighlightImage = 0x20,
    SnapRows = 0x40,
    PartialRowsVisible = 0x80,
    OnlyOwnWidth = 0x200,
    MultipleSelection = 0x400,
    WrapKeys = 0x800,
  };
  enum SortMode : int32_t { Ascending = 0, Descending = 1, Unsorted = 2 };
  using Comparator = int (*)(ListArea &, const ListItem &, const ListItem &);

  ListArea();
  ~ListArea() override;
  void SizeChanged() override;
  void MouseEnter(int x, int y) override;
  void MouseExit() override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void MouseMove(int x, int y) override;
  void MouseDrag(int x, int y) override;
  bool KeyDown(int virtualKey) override;
  void UpdateScroll(bool fromScrollbar) override;
  void PaintContent(Graphics &g) override;
  virtual void ClearHover() { hover_ = nullptr; }
  virtual void SelectionChanged() {}

  ListItem *InsertItem(ListItem *item, int index = -1);
  void Clear();
  void BeginUpdate() {
    PlaceAll();
    ++suspended_;
  }
  void EndUpdate();
  void SetSelItem(int index, bool notify);
  bool SetSelected(ListItem *item, bool keepOthers, bool notify);
  int ClearSelection(bool notify);
  void SelectRange(int from, int to);
  void ItemChanged(ListItem *item);
  void Sort();
  ListItem *ItemAt(int index) const;
  int IndexOf(const ListItem *item) const;
  ListItem *ItemAtY(int y) const;
  int Count() const { return static_cast<int>(items_.size()); }
  bool IsRowVisible(const ListItem &item) const;

  ListItem *GetAnchor() const { return anchor_; }
  ListItem *GetCursorItem() const { return cursor_; }
  int GetTopIndex() const { return topIndex_; }
  int GetPaintWidth() const { return paintWidth_; }

  uint32_t listFlags = 0xB0;
  int32_t sortMode = Unsorted;
  SmartPtr<Font> font;
  uint32_t textColor = 0;
  SelectionColor selectionColors;
  Comparator comparator = nullptr;

protected:
  void Layout();
  // Rows get their tops on demand: those before laidOut_ have them, a later one is placed
  // when it is asked for (from its index when every row has the same height).
  void PlaceRow(int index) const;
  void PlaceAll() const;
  void PlaceUpTo(int index) const;
  int Compare(const ListItem &a, const ListItem &b);
  int SearchY(int y) const;
  void Measure(ListItem &item);
  void PressRow(int x, int y, bool withModifiers);
  void TrackHover(int &x, int &y);
  void ScrollIntoView(const ListItem &item);

  ListRows items_;
  int32_t topIndex_ = 0;
  int32_t suspended_ = 0;
  int32_t paintWidth_ = -1;
  mutable int32_t laidOut_ = 0;
  int32_t rowHeight_ = 0; // every row's height; 0 with no rows, -1 when they differ
  ListItem *anchor_ = nullptr, *cursor_ = nullptr, *hover_ = nullptr;
};
} // namespace ZANAPI
