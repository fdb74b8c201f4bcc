// The row of column buttons above a MultiListArea: a click sorts by the column, a drag
// near a button's edge resizes it.
#pragma once
#include "ZANAPI/GUI/Container.h"

#include <vector>

namespace ZANAPI {
class MultiListArea;

class MultiListHeader : public Container {
public:
  explicit MultiListHeader(MultiListArea *list);
  void SizeChanged() override;
  void MouseExit() override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void MouseMove(int x, int y) override;
  void MouseDrag(int x, int y) override;
  void HandleComponentEvent(ComponentEvent *event) override;

  void SetColumnButton(int column, Component *button);
  void Layout();
  int GetResizingColumn() const { return resizingColumn_; }
  int GetSortedColumn() const { return sortedColumn_; }
  int GetSortState(int column) const;

private:
  struct Entry {
    Component *button = nullptr;
    int32_t sortState = 2;
  };
  bool FindEdge(int x);

  MultiListArea *list_;
  std::vector<Entry> entries_;
  int32_t resizingColumn_ = -1;
  Component *resizeButton_ = nullptr;
  int32_t dragOffset_ = 0;
  int32_t sortedColumn_ = -1;
  bool sizingCursor_ = false;
};
} // namespace ZANAPI
