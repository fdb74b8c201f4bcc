// One row of a ListArea: it measures and paints itself with its top at y = 0.
#pragma once
#include "ZANAPI/RefCount.h"

#include <cstdint>

namespace ZANAPI {
class Container;
class Graphics;
class ListArea;

class ListItem : public RefCount {
public:
  ~ListItem() override = default;
  virtual void Paint(Graphics &, ListArea &) {}
  virtual void CalcSize(ListArea &) {}
  virtual void Attach(ListArea &, Container *) {}
  // The default order is by address, so unsortable rows keep a stable order.
  virtual int Compare(const ListItem &other, ListArea &) const { return this < &other ? 1 : 0; }
  virtual bool CanSelect(ListArea &, int, int) { return selectable != 0; }
  virtual void SetPos(int, int y) { top = y; }
  virtual bool HitTest(int, int y) const { return top <= y && y < top + height; }
  virtual void MouseEnter(ListArea &, int, int) {}
  virtual void MouseExit(ListArea &) {}
  virtual void MouseMove(ListArea &, int, int) {}
  virtual void MouseDrag(ListArea &, int, int) {}
  virtual void MouseDown(ListArea &, int, int, int) {}
  virtual void MouseUp(ListArea &, int, int, int) {}

  uint8_t selected = 0, selectable = 1;
  int32_t top = 0, width = 0, height = 0;
};
} // namespace ZANAPI
