// The tabs of one set of pages; the row of the selected tab moves to the front, which is
// the row with the largest y.
#pragma once
#include "voklib/vokradiobuttongroup.h"

class vokTab;

class vokTabGroup : public vokRadioButtonGroup {
public:
  vokTab *GetTabAt(int index) const;
  vokTab *GetTabById(int id) const;
  void BringRowToFront(vokTab *selected);

private:
  template <class Action> void ForEachTab(Action action) const;
};
