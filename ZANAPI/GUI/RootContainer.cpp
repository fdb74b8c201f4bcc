/*
 * Gathers what a window has to repaint and turns a left-button drag on a child with DragsWindow
 * into a window move. InvalidateRect grows the paint region, Paint clips to it and then empties
 * it, and a resize sets it to the full area. Pending backgrounds wait in a queue between
 * QueueRestore and RestoreBackground.
 */
#include "ZANAPI/GUI/RootContainer.h"
#include "ZANAPI/GUI/Cursor.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/SavedBackground.h"
#include "ZANAPI/GUI/Window.h"

namespace ZANAPI {
RootContainer::RootContainer(Window *window) : window_(window) {
  SetCursor(Cursor::Arrow.Get());
  SetFlag(TabStop, true);
}

RootContainer::~RootContainer() = default;

void RootContainer::QueueRestore(SavedBackground &saved) {
  if (!saved.IsPending())
    return;
  restoreQueue_[saved.sequence] = Restore{saved.rootX, saved.rootY, saved.picture};
  // With the marks cleared, a second call for the same capture returns at the test above.
  saved.ClearMarks();
}

void RootContainer::SizeChanged() {
  Container::SizeChanged();
  paintRegion_ = Rect(0, 0, GetWidth(), GetHeight());
}

void RootContainer::InvalidateRect(const Rect &r) { paintRegion_.Union(r); }

void RootContainer::RestoreBackground(Graphics &g) {
  Container::RestoreBackground(g);
  // The queue is taken over before drawing, so an entry added meanwhile waits for the next call.
  auto queue = std::move(restoreQueue_);
  restoreQueue_.clear();
  for (auto &[sequence, entry] : queue)
    g.DrawImage(entry.picture.Get(), entry.x, entry.y);
}

void RootContainer::Paint(Graphics &g) {
  g.PushClipRect(paintRegion_.x, paintRegion_.y, paintRegion_.width, paintRegion_.height);
  Container::Paint(g);
  g.PopClipRect();
  paintRegion_ = Rect();
}

void RootContainer::MouseDown(int x, int y, int button) {
  Container::MouseDown(x, y, button);
  Component *child = GetMouseChild();
  if (button == LeftButton && child && child->HasFlag(DragsWindow)) {
    dragging_ = 1;
    dragStartX_ = x, dragStartY_ = y;
  }
}

void RootContainer::MouseUp(int x, int y, int button) {
  Container::MouseUp(x, y, button);
  if (button == LeftButton)
    dragging_ = 0;
}

void RootContainer::MouseExit() {
  Container::MouseExit();
  dragging_ = 0;
}

void RootContainer::MouseDrag(int x, int y) {
  if (!dragging_) {
    Container::MouseDrag(x, y);
    return;
  }
  if ((x == dragStartX_ && y == dragStartY_) || !window_)
    return;
  Rect outer;
  window_->GetNativeRect(outer, false);
  // The move is the distance from the press point: pressed at x 10, now at 14, an outer.x of 100
  // becomes 104.
  window_->SetNativePosSize(outer.x + x - dragStartX_, outer.y + y - dragStartY_, -1, -1);
}
} // namespace ZANAPI
