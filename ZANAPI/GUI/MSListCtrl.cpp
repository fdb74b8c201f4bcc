/*
 * Keeps a column header in the strip that headerHeight reserves above the rows.
 */
#include "ZANAPI/GUI/MSListCtrl.h"

namespace ZANAPI {
namespace {
const int kHeaderHeight = 15;
}

MSListCtrl::MSListCtrl() : MSScrollContainer(new MultiListArea(1)) {
  header = new MSHeaderControl(GetList());
  AddChild(header.Get());
  headerHeight = kHeaderHeight;
}

void MSListCtrl::SizeChanged() {
  // The base lays out the area first, because the header takes its position and width from it.
  MSScrollContainer::SizeChanged();
  if (header && area)
    header->SetPosSize(area->GetX(), area->GetY() - kHeaderHeight, area->GetWidth(), kHeaderHeight);
}
} // namespace ZANAPI
