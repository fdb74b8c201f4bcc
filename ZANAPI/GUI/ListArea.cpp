#include "ZANAPI/GUI/ListArea.h"
#include "ZANAPI/GUI/ColorScheme.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/Window.h"

#include <algorithm>
#include <span>

namespace ZANAPI {
namespace {
enum Keys : int { kPageUp = 33, kPageDown = 34, kLeft = 37, kUp = 38, kRight = 39, kDown = 40 };
enum Modifiers : int { kShift = 0x1, kCtrl = 0x4 };
const int kMiddleButton = 1, kHorzKeyStep = 10;
} // namespace

ListArea::ListArea() {
  SetMargins(2, 2, 2, 2);
  SetFlag(0x8, true);
  font = GetNamedFont("ListArea");
  if (ColorScheme *scheme = GetColorScheme()) {
    background.fillColor = int32_t(scheme->Get(ColorScheme::Back));
    textColor = scheme->Get(ColorScheme::Text);
    selectionColors.backColor = scheme->Get(ColorScheme::Selection);
    selectionColors.fixedTextColor = scheme->Get(ColorScheme::SelectedText);
  }
  selectionColors.textMode = SelectionColor::FixedText;
}

ListArea::~ListArea() = default;

int ListArea::Compare(const ListItem &a, const ListItem &b) {
  return comparator ? comparator(*this, a, b) : a.Compare(b, *this);
}

void ListArea::Measure(ListItem &item) {
  item.Attach(*this, GetViewport());
  item.CalcSize(*this);
  item.height = std::max(item.height, 1);
}

void ListArea::Layout() {
  if (suspended_)
    return;
  int y = 0, width = 0;
  rowHeight_ = items_.empty() ? 0 : items_[0]->height;
  for (auto &item : items_) {
    item->SetPos(0, y);
    y += item->height;
    width = std::max(width, item->width);
    if (item->height != rowHeight_)
      rowHeight_ = -1;
  }
  laidOut_ = Count();
  contentHeight = y;
  contentWidth = width;
  UpdateScroll(false);
}

void ListArea::PlaceUpTo(int index) const {
  index = std::min(index, Count() - 1);
  if (suspended_ || index < laidOut_)
    return;
  int y = laidOut_ > 0 ? items_[laidOut_ - 1]->top + items_[laidOut_ - 1]->height : 0;
  for (int i = laidOut_; i <= index; ++i) {
    items_[i]->SetPos(0, y);
    y += items_[i]->height;
  }
  laidOut_ = index + 1;
}

void ListArea::PlaceRow(int index) const {
  if (suspended_ || index < laidOut_ || index >= Count())
    return;
  if (rowHeight_ > 0)
    items_[index]->SetPos(0, index * rowHeight_);
  else
    PlaceUpTo(index);
}

void ListArea::PlaceAll() const { PlaceUpTo(Count() - 1); }

ListItem *ListArea::InsertItem(ListItem *item, int index) {
  SmartPtr<ListItem> keep = item;
  int count = Count();
  if (!suspended_ && (sortMode == Ascending || sortMode == Descending)) {
    int sign = sortMode == Ascending ? 1 : -1;
    auto after = std::partition_point(items_.begin(), items_.end(),
                                      [&](const ListItem *row) { return sign * Compare(*row, *item) <= 0; });
    index = static_cast<int>(after - items_.begin());
  } else if (index < 0 || index > count) {
    index = count;
  }
  Measure(*item);
  item->selected = 0;
  rowHeight_ = items_.empty() || rowHeight_ == item->height ? item->height : -1;
  items_.insert(size_t(index), item);
  if (index == count) {
    if (!suspended_ && laidOut_ == count)
      ++laidOut_;
    item->SetPos(0, contentHeight);
    contentHeight += item->height;
    contentWidth = std::max(contentWidth, item->width);
    UpdateScroll(false);
    return item;
  }
  if (topIndex_ >= index && contentHeight > GetArea().height)
    vertPos += item->height;
  laidOut_ = std::min(laidOut_, index);
  if (suspended_) {
    int provisional = index > 0 ? items_[index - 1]->top + 1 : 0;
    item->SetPos(0, std::min(provisional, items_[index + 1]->top));
    return item;
  }
  // The rows above keep their places and those below move down by the new row's height,
  // when they are next asked for.
  contentHeight += item->height;
  contentWidth = std::max(contentWidth, item->width);
  UpdateScroll(false);
  return item;
}

void ListArea::Clear() {
  contentWidth = contentHeight = 0;
  vertPos = horzPos = 0;
  ClearSelection(true);
  anchor_ = cursor_ = nullptr;
  ClearHover();
  items_.clear();
  laidOut_ = rowHeight_ = 0;
  topIndex_ = 0;
  ScrollArea::UpdateScroll(false);
}

void ListArea::EndUpdate() {
  if (suspended_ > 0 && --suspended_ == 0) {
    Layout();
    Sort();
  }
}

void ListArea::Sort() {
  if (sortMode != Ascending && sortMode != Descending)
    return;
  int sign = sortMode == Ascending ? 1 : -1;
  std::stable_sort(items_.begin(), items_.end(), [&](const ListItem *a, const ListItem *b) {
    return sign * Compare(*a, *b) < 0;
  });
  laidOut_ = 0;
  Layout();
}

void ListArea::ItemChanged(ListItem *item) {
  PlaceAll();
  int oldHeight = item->height;
  Measure(*item);
  if (suspended_ || IndexOf(item) < 0)
    return;
  if (vertPos >= item->top && contentHeight > GetArea().height)
    vertPos += item->height - oldHeight;
  Layout();
}

int ListArea::SearchY(int y) const {
  if (suspended_ || laidOut_ == Count())
    return RowIndexAtY(items_, y);
  if (rowHeight_ > 0)
    return std::clamp(y / rowHeight_, 0, Count() - 1);
  // Lay out until the placed rows reach past y: the row lies among them.
  while (laidOut_ < Count() && (laidOut_ == 0 || items_[laidOut_ - 1]->top + items_[laidOut_ - 1]->height <= y))
    PlaceUpTo(laidOut_);
  return RowIndexAtY(std::span<ListItem *const>(items_.data(), size_t(laidOut_)), y);
}

ListItem *ListArea::ItemAt(int index) const {
  if (index < 0 || index >= Count())
    return nullptr;
  PlaceRow(index);
  return items_[index];
}

ListItem *ListArea::ItemAtY(int y) const {
  ListItem *row = ItemAt(SearchY(y));
  return row && y <= row->top + row->height ? row : nullptr;
}

int ListArea::IndexOf(const ListItem *item) const {
  if (!item)
    return -1;
  PlaceAll();
  auto it = std::partition_point(items_.begin(), items_.end(),
                                 [&](const ListItem *row) { return row->top < item->top; });
  for (; it != items_.end() && (*it)->top <= item->top; ++it)
    if (*it == item)
      return static_cast<int>(it - items_.begin());
  return -1;
}

bool ListArea::IsRowVisible(const ListItem &item) const {
  if (item.top + item.height < vertPos)
    return false;
  int counted = listFlags & PartialRowsVisible ? 0 : item.height;
  return item.top + counted <= vertPos + GetArea().height;
}

void ListArea::SizeChanged() {
  ScrollArea::SizeChanged();
  UpdateScroll(false);
}

void ListArea::UpdateScroll(bool fromScrollbar) {
  int areaHeight = GetArea().height;
  extraHeight = 0;
  bool snap = (listFlags & SnapRows) && contentHeight > areaHeight;
  if (snap)
    if (ListItem *last = ItemAtY(contentHeight - areaHeight + 1))
      extraHeight = std::max(last->top + last->height - (contentHeight - areaHeight), 0);
  ScrollArea::UpdateScroll(fromScrollbar);
  topIndex_ = std::max(SearchY(vertPos), 0);
  if (!snap || items_.empty())
    return;
  ListItem *row = ItemAt(topIndex_);
  vertPos = row->top;
  forwardVertStep = row->height;
  if (topIndex_ > 0)
    backVertStep = items_[topIndex_ - 1]->height;
  ScrollArea::UpdateScroll(true);
}

void ListArea::PaintContent(Graphics &g) {
  bool ownWidth = paintWidth_ < 0;
  if (ownWidth)
    paintWidth_ = std::max(contentWidth, GetArea().width);
  for (int i = std::max(topIndex_, 0); i < Count(); ++i) {
    ListItem &row = *ItemAt(i);
    if (!IsRowVisible(row))
      break;
    g.Translate(0, row.top);
    row.Paint(g, *this);
    g.Translate(0, -row.top);
  }
  if (ownWidth)
    paintWidth_ = -1;
}

bool ListArea::SetSelected(ListItem *item, bool keepOthers, bool notify) {
  if (!item)
    return ClearSelection(notify) > 0;
  ListItem *before = anchor_;
  if (item != anchor_) {
    if (anchor_ && (!(listFlags & MultipleSelection) || !keepOthers))
      for (auto &row : items_)
        if (row != item)
          row->selected = 0;
    anchor_ = item;
  }
  if (anchor_ && !anchor_->selected)
    anchor_ = nullptr;
  if (anchor_ == before)
    return false;
  Invalidate();
  if (GetFocusChild())
    SetFocusChild(nullptr);
  if (notify)
    FireEvent(SelectionChangedEvent);
  SelectionChanged();
  return true;
}

int ListArea::ClearSelection(bool notify) {
  if (!anchor_)
    return 0;
  int cleared = 0;
  if (listFlags & MultipleSelection) {
    for (auto &row : items_)
      if (row->selected) {
        row->selected = 0;
        ++cleared;
      }
  } else {
    anchor_->selected = 0;
    cleared = 1;
  }
  anchor_ = nullptr;
  Invalidate();
  if (notify) {
    FireEvent(SelectionChangedEvent);
    SelectionChanged();
  }
  return cleared;
}

void ListArea::SetSelItem(int index, bool notify) {
  ListItem *row = ItemAt(index);
  if (!row) {
    ClearSelection(notify);
    cursor_ = nullptr;
    return;
  }
  row->selected = 1;
  cursor_ = row;
  SetSelected(row, false, notify);
}

void ListArea::SelectRange(int from, int to) {
  ClearSelection(false);
  if (items_.empty())
    return;
  from = std::clamp(from, 0, Count() - 1);
  to = std::clamp(to, 0, Count() - 1);
  for (int i = std::min(from, to); i <= std::max(from, to); ++i)
    items_[i]->selected = 1;
  SetSelected(items_[from], true, true);
}

void ListArea::PressRow(int x, int y, bool withModifiers) {
  PlaceAll();
  ListItem *row = ItemAtY(y);
  if (!row || !IsRowVisible(*row) || !row->CanSelect(*this, x, y - row->top)) {
    if (listFlags & ClearOutside)
      ClearSelection(true);
    return;
  }
  cursor_ = row;
  int modifiers = withModifiers ? GetModifiers() : 0;
  bool multiple = (listFlags & MultipleSelection) != 0;
  if (withModifiers && multiple && (modifiers & kCtrl)) {
    row->selected = !row->selected;
    SetSelected(row, true, true);
    return;
  }
  if (withModifiers && multiple && (modifiers & kShift) && anchor_) {
    int anchorIndex = IndexOf(anchor_);
    SelectRange(anchorIndex, IndexOf(row));
    return;
  }
  if (withModifiers && multiple && row == anchor_) {
    int others = 0;
    for (auto &item : items_)
      if (item != row && item->selected) {
        item->selected = 0;
        ++others;
      }
    if (others) {
      Invalidate();
      FireEvent(SelectionChangedEvent);
      SelectionChanged();
    }
    return;
  }
  if ((listFlags & ToggleOnPress) && !(listFlags & Tracking))
    row->selected = !row->selected;
  else
    row->selected = 1;
  SetSelected(row, false, true);
}

void ListArea::TrackHover(int &x, int &y) {
  PlaceAll();
  ViewToContent(x, y);
  if (hover_ && (!hover_->HitTest(x, y) || ((listFlags & OnlyOwnWidth) && x > hover_->width))) {
    hover_->MouseExit(*this);
    RequestCursor(GetCursor());
    ClearHover();
  }
  if (!hover_) {
    hover_ = ItemAtY(y);
    if (hover_)
      hover_->MouseEnter(*this, x, y - hover_->top);
  }
}

void ListArea::MouseEnter(int x, int y) {
  ScrollArea::MouseEnter(x, y);
  TrackHover(x, y);
}

void ListArea::MouseExit() {
  ScrollArea::MouseExit();
  if (hover_)
    hover_->MouseExit(*this);
  ClearHover();
  if (listFlags & ClearOutside)
    ClearSelection(true);
}

void ListArea::MouseDown(int x, int y, int button) {
  ScrollArea::MouseDown(x, y, button);
  TrackHover(x, y);
  if (button != kMiddleButton) {
    RequestFocus();
    PressRow(x, y, true);
  }
  if (hover_) {
    hover_->MouseDown(*this, x, y - hover_->top, button);
    SendEvent(new ListItemClickedEvent(this, RowPressed, button, IsDoubleClick(button), hover_), false);
  }
}

void ListArea::MouseUp(int x, int y, int button) {
  ScrollArea::MouseUp(x, y, button);
  TrackHover(x, y);
  if (hover_) {
    hover_->MouseUp(*this, x, y - hover_->top, button);
    SendEvent(new ListItemClickedEvent(this, RowReleased, button, IsDoubleClick(button), hover_), false);
  }
}

void ListArea::MouseMove(int x, int y) {
  TrackHover(x, y);
  if (listFlags & Tracking)
    PressRow(x, y, false);
  if (hover_)
    hover_->MouseMove(*this, x, y - hover_->top);
}

void ListArea::MouseDrag(int x, int y) {
  PlaceAll();
  if (listFlags & Tracking) {
    TrackHover(x, y);
    PressRow(x, y, false);
  } else {
    ViewToContent(x, y);
  }
  if (hover_)
    hover_->MouseDrag(*this, x, y - hover_->top);
}

void ListArea::ScrollIntoView(const ListItem &item) {
  int areaHeight = GetArea().height;
  if (item.top + item.height > vertPos + areaHeight)
    vertPos = item.top + item.height - areaHeight + extraHeight;
  else if (item.top < vertPos)
    vertPos = item.top;
}

bool ListArea::KeyDown(int key) {
  PlaceAll();
  if (ScrollArea::KeyDown(key))
    return true;
  if (key == kLeft || key == kRight) {
    horzPos += key == kLeft ? -kHorzKeyStep : kHorzKeyStep;
    UpdateScroll(false);
    return true;
  }
  bool backwards = key == kUp || key == kPageUp;
  if (key != kUp && key != kDown && key != kPageUp && key != kPageDown)
    return false;
  int start;
  if (cursor_) {
    int t = cursor_->top, h = cursor_->height, areaHeight = GetArea().height;
    int target = key == kPageUp ? t - areaHeight + h + 1 : key == kPageDown ? t + areaHeight : key == kUp ? t - 1 : t + h + 1;
    if (listFlags & WrapKeys) {
      if (target < 0)
        target = contentHeight;
      else if (target >= contentHeight)
        target = 0;
    }
    if (target == -1) {
      UpdateScroll(false);
      return true;
    }
    start = SearchY(target);
  } else {
    start = SearchY(vertPos);
  }
  if (start < 0)
    return true;
  auto find = [&](int step) {
    for (int i = start; i >= 0 && i < Count(); i += step)
      if (items_[i]->CanSelect(*this, 0, 0))
        return i;
    return -1;
  };
  int found = find(backwards ? -1 : 1);
  if (found < 0 && cursor_)
    found = find(backwards ? 1 : -1);
  if (found < 0)
    return true;
  ListItem *row = items_[found];
  if (anchor_ && (listFlags & MultipleSelection) && (GetModifiers() & kShift)) {
    SelectRange(IndexOf(anchor_), found);
  } else {
    row->selected = 1;
    SetSelected(row, false, true);
  }
  cursor_ = row;
  ScrollIntoView(*row);
  UpdateScroll(false);
  return true;
}
} // namespace ZANAPI
