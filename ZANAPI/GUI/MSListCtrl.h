// A multi-column list in a Windows-look scroll container, with its header above the rows.
#pragma once
#include "ZANAPI/GUI/MSHeaderControl.h"
#include "ZANAPI/GUI/MSScrollContainer.h"
#include "ZANAPI/GUI/MultiListArea.h"

namespace ZANAPI {
class MSListCtrl : public MSScrollContainer {
public:
  MSListCtrl();
  void SizeChanged() override;
  MultiListArea *GetList() const { return static_cast<MultiListArea *>(area.Get()); }

  SmartPtr<MSHeaderControl> header;
};
} // namespace ZANAPI
