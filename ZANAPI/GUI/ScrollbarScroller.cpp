/*
 * Carries positions and extents between a scroll area and its bars. The area's UpdateScroll calls
 * UpdateScrollbars, which copies the extents to the bars and, unless a bar caused the change, the
 * position too. A bar's event returns through HandleComponentEvent and SetScrollPos with
 * fromScrollbar set, so the bar's position is not overwritten in answer to itself. ApplyConditions
 * then shows or hides bars and lays out again when one changed.
 */
#include "ZANAPI/GUI/ScrollbarScroller.h"
#include "ZANAPI/GUI/WindowEvents.h"

namespace ZANAPI {
// Adds only the bars that are assigned by now, so they have to be set before this call.
void ScrollbarScroller::AdoptArea(ScrollArea *scrollArea) {
  scrollArea->SetScroller(this);
  area = scrollArea;
  AddChild(scrollArea);
  if (vertBar)
    AddChild(vertBar.Get());
  if (horzBar)
    AddChild(horzBar.Get());
}

void ScrollbarScroller::SetScrollbarConditions(int horizontal, int vertical) {
  horzCondition = horizontal, vertCondition = vertical;
  ApplyConditions();
}

void ScrollbarScroller::SetScrollPos(int x, int y) {
  // An unchanged position ends here, without another clamp and repaint of the area.
  if (!area || (x == area->horzPos && y == area->vertPos))
    return;
  area->horzPos = x, area->vertPos = y;
  area->UpdateScroll(true);
}

void ScrollbarScroller::UpdateScrollbars(bool fromScrollbar) {
  if (!area)
    return;
  const Rect &view = area->GetArea();
  struct Axis {
    Scrollbar *bar;
    int total, visible, position;
  };
  Axis axes[2] = {{vertBar.Get(), area->contentHeight + area->extraHeight, view.height, area->vertPos},
                  {horzBar.Get(), area->contentWidth, view.width, area->horzPos}};
  for (Axis &axis : axes) {
    Scrollbar *bar = axis.bar;
    if (!bar)
      continue;
    bar->total = axis.total;
    bar->visible = bar->pageStep = axis.visible;
    // Copied on each update because an area that snaps to lines changes its steps with the line at
    // the top.
    if (bar == vertBar.Get())
      bar->backStep = area->backVertStep, bar->forwardStep = area->forwardVertStep;
    if (!fromScrollbar)
      bar->position = axis.position;
    // After a bar's own change the thumb keeps the pixel place it was dragged to and only its size
    // is brought up to date.
    bar->LayoutThumb(!fromScrollbar);
    bar->SetBarEnabled(axis.total > axis.visible);
    bar->Invalidate();
  }
  ApplyConditions();
}

void ScrollbarScroller::ApplyConditions() {
  bool changed = false;
  auto apply = [&](Scrollbar *bar, int condition, bool longer) {
    // While the layout below runs, a nested call may show an AsNeeded bar but not hide a visible
    // one. A bar takes room from the area, so without this the two states could keep causing each
    // other.
    if (!bar || (updating_ && bar->IsVisible() && condition == AsNeeded))
      return;
    bool show = condition == Always || (condition == AsNeeded && longer);
    if (show != bar->IsVisible()) {
      bar->SetVisible(show);
      changed = true;
    }
  };
  const Rect view = area ? area->GetArea() : Rect();
  apply(horzBar.Get(), horzCondition, area && area->contentWidth > view.width);
  apply(vertBar.Get(), vertCondition, area && area->contentHeight > view.height);
  if (!changed)
    return;
  updating_ = 1;
  Invalidate();
  SizeChanged();
  updating_ = 0;
}

void ScrollbarScroller::HandleComponentEvent(ComponentEvent *event) {
  if (event->GetKind() == ComponentEvent::ScrollPositionChanged && area) {
    if (event->GetSource() == vertBar.Get()) {
      SetScrollPos(area->horzPos, vertBar->position);
      return;
    }
    if (event->GetSource() == horzBar.Get()) {
      SetScrollPos(horzBar->position, area->vertPos);
      return;
    }
  }
  Component::HandleComponentEvent(event);
}

// Focus from the keyboard (Tab, a page's RequestFocus) goes on to the area as a press's does,
// so its keys reach it: the scroller itself takes none.
void ScrollbarScroller::GotFocus() {
  Container::GotFocus();
  if (!GetFocusChild() && area && area->CanFocus())
    SetFocusChild(area.Get());
}

void ScrollbarScroller::MouseDown(int x, int y, int button) {
  Container::MouseDown(x, y, button);
  if (button != LeftButton)
    return;
  Component *focus = GetFocusChild();
  if ((!focus || !focus->HasFlag(HasFocus)) && area)
    area->RequestFocus();
  else
    RequestFocus();
}
} // namespace ZANAPI
