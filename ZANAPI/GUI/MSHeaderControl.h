// The header of an MSListCtrl: one flat, left-aligned MSButton per column.
#pragma once
#include "ZANAPI/GUIString.h"
#include "ZANAPI/GUI/MultiListHeader.h"

namespace ZANAPI {
class MSHeaderControl : public MultiListHeader {
public:
  explicit MSHeaderControl(MultiListArea *list) : MultiListHeader(list) {}
  void AddColumn(int column, const GUIString &title);

  int32_t textMargin = 0;
};
} // namespace ZANAPI
