/*
 * Keeps a row of buttons aligned with the list's columns and turns input on them into sorting and
 * resizing. Layout takes widths and scroll position from the list, which calls back into it
 * whenever either changes. A press near a column's edge starts a resize through FindEdge; drags
 * then go to the list's SetColumnWidth until release or exit, while other input goes on to the
 * buttons. Button activations find their column through the component's id.
 */
#include "ZANAPI/GUI/MultiListHeader.h"
#include "ZANAPI/GUI/Cursor.h"
#include "ZANAPI/GUI/MultiListArea.h"
#include "ZANAPI/GUI/WindowEvents.h"

#include <algorithm>

namespace ZANAPI {
namespace {
const int kMaxEdgeZone = 5, kLeftButton = 0;
const uint32_t kHeaderFlag = 0x2000;
} // namespace

MultiListHeader::MultiListHeader(MultiListArea *list) : list_(list) {
  SetFlag(kHeaderFlag, true);
  if (list_)
    list_->header = this;
}

int MultiListHeader::GetSortState(int column) const {
  return column >= 0 && size_t(column) < entries_.size() ? entries_[column].sortState : 2;
}

void MultiListHeader::SetColumnButton(int column, Component *button) {
  if (column < 0)
    return;
  // Changing the buttons ends a resize in progress.
  resizingColumn_ = -1;
  if (entries_.size() <= size_t(column))
    entries_.resize(column + 1);
  if (entries_[column].button)
    RemoveChild(entries_[column].button);
  entries_[column].button = button;
  if (button) {
    // HandleComponentEvent finds the column again by this id.
    button->SetId(column);
    AddChild(button);
  }
  Layout();
}

void MultiListHeader::Layout() {
  if (!list_)
    return;
  // Starting at the negative scroll position makes the buttons move with the list's content.
  int x = -list_->horzPos;
  Component *last = nullptr;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Component *button = entries_[i].button;
    // -1 marks an entry beyond the list's columns; its button is disabled and gets width 0, which
    // hides it.
    int width = int(i) < list_->NumColumns() ? list_->columns[i].width : -1;
    if (!button)
      continue;
    button->SetEnabled(width != -1);
    width = std::max(width, 0);
    button->SetVisible(width != 0);
    button->SetPosSize(x, 0, width, GetHeight());
    x += width;
    last = button;
  }
  // The last entry's button covers the rest of the header: at x = 350 in a header 500 wide it
  // becomes 150 wide, whatever its column's width.
  if (last && last == entries_.back().button) {
    last->SetVisible(true);
    last->SetPosSize(last->GetX(), 0, std::max(GetWidth() - last->GetX(), 0), GetHeight());
  }
  Invalidate();
}

void MultiListHeader::SizeChanged() {
  Container::SizeChanged();
  Layout();
}

// Not a mere query: on success it sets the resize state. Needs a list, which the callers check.
bool MultiListHeader::FindEdge(int x) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Component *button = entries_[i].button;
    if (!button || !button->IsVisible() || x < button->GetX() || x > button->GetX() + button->GetWidth())
      continue;
    // A quarter of the button at most, so narrow ones keep a clickable middle: 12 wide gives 3,
    // 100 wide gives 5.
    int zone = std::min(button->GetWidth() / 4, kMaxEdgeZone);
    int column = int(i);
    if (x < button->GetX() + zone) {
      if (i == 0)
        return false;
      // The left zone of a button belongs to the edge of the column before it.
      column = int(i) - 1;
    } else if (x < button->GetX() + button->GetWidth() - zone) {
      return false;
    }
    if (column >= list_->NumColumns() || list_->columns[column].resizeMode == MultiListArea::Fixed)
      return false;
    resizingColumn_ = column;
    // Keeps the pointer's distance from the edge: pressed at x = 148 with width 150 the offset is
    // -2, so dragging to 178 gives a width of 180.
    dragOffset_ = x - list_->columns[column].width;
    resizeButton_ = entries_[column].button;
    return true;
  }
  return false;
}

void MultiListHeader::MouseDown(int x, int y, int button) {
  if (list_ && button == kLeftButton && FindEdge(x))
    return;
  resizingColumn_ = -1;
  Container::MouseDown(x, y, button);
}

void MultiListHeader::MouseUp(int x, int y, int button) {
  if (resizingColumn_ >= 0 && button == kLeftButton) {
    // The buttons did not see the press, so they are not given the release either.
    resizingColumn_ = -1;
    return;
  }
  Container::MouseUp(x, y, button);
}

void MultiListHeader::MouseMove(int x, int y) {
  Container::MouseMove(x, y);
  // FindEdge would start a resize here, though this is just a test for the cursor, so the column
  // is put back afterwards.
  int resizing = resizingColumn_;
  bool edge = list_ && FindEdge(x);
  resizingColumn_ = resizing;
  if (edge) {
    RequestCursor(Cursor::SizeWE.Get());
    sizingCursor_ = true;
  } else if (sizingCursor_) {
    RequestCursor(nullptr);
    sizingCursor_ = false;
  }
}

void MultiListHeader::MouseDrag(int x, int y) {
  if (resizingColumn_ < 0) {
    Container::MouseDrag(x, y);
    return;
  }
  list_->SetColumnWidth(resizingColumn_, std::max(x - dragOffset_, 0));
  RequestCursor(Cursor::SizeWE.Get());
}

void MultiListHeader::MouseExit() {
  Container::MouseExit();
  resizingColumn_ = -1;
}

void MultiListHeader::HandleComponentEvent(ComponentEvent *event) {
  Component *source = event->GetSource();
  int column = source ? source->GetId() : -1;
  // The id alone is not enough, as another component may carry the same number; the source has to
  // be the entry's own button.
  bool fromEntry = column >= 0 && size_t(column) < entries_.size() && entries_[column].button == source;
  if (event->GetKind() != ComponentEvent::ButtonActivated || !fromEntry || !list_ || column >= list_->NumColumns()) {
    Component::HandleComponentEvent(event);
    return;
  }
  Entry &entry = entries_[column];
  // Clicking the sorted column again flips between 0 and 1, and state 2 becomes 0. A column sorted
  // earlier keeps its former direction when it is chosen again.
  if (column == sortedColumn_ || entry.sortState == 2)
    entry.sortState = entry.sortState == 0 ? 1 : 0;
  sortedColumn_ = column;
  list_->SortByColumn(column, entry.sortState);
}
} // namespace ZANAPI
