/*
 * Finds the tabs among the group's buttons and, on a selection, swaps the selected row with the
 * front one, then renews the tabs' priorities from y and row offset.
 */
#include "voklib/voktabgroup.h"
#include "voklib/voktab.h"

#include <algorithm>

// Null for a button that is not a tab; ForEachTab skips those.
vokTab *vokTabGroup::GetTabAt(int index) const { return dynamic_cast<vokTab *>(GetAt(index)); }
vokTab *vokTabGroup::GetTabById(int id) const { return dynamic_cast<vokTab *>(GetById(id)); }

template <class Action> void vokTabGroup::ForEachTab(Action action) const {
  for (int i = 0; i < GetSize(); ++i)
    if (vokTab *tab = GetTabAt(i))
      action(tab);
}

// Rows are told apart by their y, kept in 16 bits as the tabs' row offsets are.
void vokTabGroup::BringRowToFront(vokTab *selected) {
  int16_t front = 0;
  ForEachTab([&](vokTab *tab) { front = std::max(front, static_cast<int16_t>(tab->GetY())); });
  const int16_t row = static_cast<int16_t>(selected->GetY());
  if (row != front)
    ForEachTab([&](vokTab *tab) {
      // With rows at 10, 30 and 50, selecting in row 10 exchanges 10 and 50 and leaves 30 alone.
      const int16_t y = static_cast<int16_t>(tab->GetY());
      if (y == row)
        tab->SetPosition(tab->GetX(), front);
      else if (y == front)
        tab->SetPosition(tab->GetX(), row);
    });
  ForEachTab([](vokTab *tab) { tab->SetPriority(static_cast<int16_t>(tab->GetY() + tab->GetRowOffset())); });
}
