// A container of one scroll area and its two bars, kept in step; each bar is never shown,
// always shown, or shown when the content is longer than the area.
#pragma once
#include "ZANAPI/GUI/ScrollArea.h"
#include "ZANAPI/GUI/Scrollbar.h"

namespace ZANAPI {
class Scroller : public Container {
public:
  ~Scroller() override { area = nullptr; }
  SmartPtr<ScrollArea> area;
};

class ScrollbarScroller : public Scroller {
public:
  enum Condition : int32_t { Never = 0, Always = 1, AsNeeded = 2 };

  void MouseDown(int x, int y, int button) override;
  void GotFocus() override;
  void HandleComponentEvent(ComponentEvent *event) override;
  virtual void UpdateScrollbars(bool fromScrollbar);

  void SetScrollbarConditions(int horizontal, int vertical);
  void SetScrollPos(int x, int y);
  void SetScrollX(int x) { SetScrollPos(x, area ? area->vertPos : 0); }
  void SetScrollY(int y) { SetScrollPos(area ? area->horzPos : 0, y); }
  void AdoptArea(ScrollArea *scrollArea);

  SmartPtr<Scrollbar> horzBar, vertBar;
  int32_t vertCondition = Always, horzCondition = Always;

private:
  void ApplyConditions();
  uint8_t updating_ = 0;
};
} // namespace ZANAPI
