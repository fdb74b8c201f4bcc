// A part of a larger content shown inside margins: the area paints content of its own
// (PaintContent) and the children of its viewport, which moves against the visible area.
#pragma once
#include "ZANAPI/GUI/Background.h"
#include "ZANAPI/GUI/Container.h"

#include <algorithm>

namespace ZANAPI {
class ScrollArea;
class ScrollbarScroller;

class ScrollAreaViewport : public Container {
public:
  explicit ScrollAreaViewport(ScrollArea *area) : area_(area) {}
  void RequestCursor(Cursor *cursor) override;
  void ChildVisibilityChanged(Component *) override {}
  bool ChildInvalidated(Component *child) override;

private:
  ScrollArea *area_;
};

class ScrollArea : public Container {
public:
  ScrollArea();
  ~ScrollArea() override;
  void SizeChanged() override;
  void Paint(Graphics &g) override;
  bool MouseWheel(int amount, int x, int y) override;
  virtual void UpdateScroll(bool fromScrollbar);
  virtual void LayoutContent() {}
  virtual void PaintContent(Graphics &) {}

  void SetMargins(int left, int top, int right, int bottom);
  void SetVertPos(int position);
  void ViewToContent(int &x, int &y) const;
  bool IsVisible(const Rect &content) const;
  using Component::IsVisible;

  ScrollAreaViewport *GetViewport() const { return viewport_.Get(); }
  const Rect &GetArea() const { return area_; }
  ScrollbarScroller *GetScroller() const { return scroller_; }
  void SetScroller(ScrollbarScroller *scroller) { scroller_ = scroller; }

  int32_t vertPos = 0, horzPos = 0;
  int32_t contentHeight = 0, contentWidth = 0;
  Background background;
  int32_t extraHeight = 0;
  int32_t backVertStep = 10, forwardVertStep = 10, backHorzStep = 10, forwardHorzStep = 10;

private:
  SmartPtr<ScrollAreaViewport> viewport_;
  int32_t leftMargin_ = 0, rightMargin_ = 0, topMargin_ = 0, bottomMargin_ = 0;
  ScrollbarScroller *scroller_ = nullptr;
  Rect area_;
};
// The index of the row of `rows` (pointers to rows with a `top`, in order of it) that y
// falls in: the last that starts at or above y, the first when y is above them all; -1
// when there are none.
template <class Rows> int RowIndexAtY(const Rows &rows, int y) {
  if (rows.empty())
    return -1;
  auto it = std::partition_point(rows.begin(), rows.end(), [&](const auto &row) { return row->top < y; });
  int index = it == rows.end() ? int(rows.size()) - 1 : int(it - rows.begin());
  if (rows[size_t(index)]->top > y && index > 0)
    --index;
  return index;
}
} // namespace ZANAPI
