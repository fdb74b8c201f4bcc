/*
 * Keeps a scroll offset over content that may be larger than the area inside the margins. Changes
 * of size, margins or offset end in UpdateScroll, which clamps the offset, informs the scroller
 * and moves the viewport the opposite way. PaintContent and the viewport's children therefore both
 * work in content coordinates.
 */
#include "ZANAPI/GUI/ScrollArea.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/ScrollbarScroller.h"

#include <algorithm>

namespace ZANAPI {
void ScrollAreaViewport::RequestCursor(Cursor *cursor) {
  if (area_)
    area_->RequestCursor(cursor);
}

// Children lie in content coordinates; only a change within the view repaints the area.
bool ScrollAreaViewport::ChildInvalidated(Component *child) {
  if (area_ && area_->IsVisible(child->GetBounds()))
    area_->Invalidate();
  return false;
}

ScrollArea::ScrollArea() : viewport_(new ScrollAreaViewport(this)) { AddChild(viewport_.Get()); }

ScrollArea::~ScrollArea() = default;

void ScrollArea::SetMargins(int left, int top, int right, int bottom) {
  if (left == leftMargin_ && top == topMargin_ && right == rightMargin_ && bottom == bottomMargin_)
    return;
  leftMargin_ = left, topMargin_ = top, rightMargin_ = right, bottomMargin_ = bottom;
  SizeChanged();
}

void ScrollArea::SizeChanged() {
  Container::SizeChanged();
  area_ = Rect(leftMargin_, topMargin_, std::max(GetWidth() - leftMargin_ - rightMargin_, 0),
               std::max(GetHeight() - topMargin_ - bottomMargin_, 0));
  LayoutContent();
  UpdateScroll(false);
}

void ScrollArea::SetVertPos(int position) {
  vertPos = position;
  UpdateScroll(false);
}

// With horzPos 30 and area_.x 5, view x 10 becomes content x 35.
void ScrollArea::ViewToContent(int &x, int &y) const {
  x += horzPos - area_.x;
  y += vertPos - area_.y;
}

bool ScrollArea::IsVisible(const Rect &content) const {
  return content.Intersects(Rect(horzPos, vertPos, area_.width, area_.height));
}

void ScrollArea::UpdateScroll(bool fromScrollbar) {
  if (area_.height + vertPos > contentHeight + extraHeight)
    vertPos = contentHeight - area_.height + extraHeight;
  // The zero limit comes last, so short content rests at 0: content 50 in an area of 80 gives -30
  // above, then 0 here.
  vertPos = std::max(vertPos, 0);
  if (contentWidth < horzPos + area_.width)
    horzPos = contentWidth - area_.width;
  horzPos = std::max(horzPos, 0);
  if (scroller_)
    scroller_->UpdateScrollbars(fromScrollbar);
  viewport_->SetPosSize(area_.x - horzPos, area_.y - vertPos, contentWidth, contentHeight);
  Invalidate();
}

void ScrollArea::Paint(Graphics &g) {
  Component::Paint(g);
  background.Paint(g, 0, 0, GetWidth(), GetHeight(), horzPos, vertPos);
  g.PushClipRect(area_.x, area_.y, area_.width, area_.height);
  PaintChildren(g);
  // The viewport's own position already carries the scroll offset, so the children are painted
  // before this shift, which is for PaintContent alone.
  int dx = area_.x - horzPos, dy = area_.y - vertPos;
  g.Translate(dx, dy);
  PaintContent(g);
  g.Translate(-dx, -dy);
  g.PopClipRect();
}

bool ScrollArea::MouseWheel(int amount, int x, int y) {
  if (Container::MouseWheel(amount, x, y))
    return true;
  vertPos -= amount;
  UpdateScroll(false);
  return true;
}
} // namespace ZANAPI
