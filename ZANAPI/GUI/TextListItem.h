// The ordinary list row: an optional image and one text.
#pragma once
#include "ZANAPI/GUI/Font.h"
#include "ZANAPI/GUI/ListItem.h"
#include "ZANAPI/GUI/NativeImage.h"

namespace ZANAPI {
class TextListItem : public ListItem {
public:
  explicit TextListItem(const GUIString &t = GUIString()) : text(t) {}
  void Paint(Graphics &g, ListArea &list) override;
  void CalcSize(ListArea &list) override;
  int Compare(const ListItem &other, ListArea &list) const override;

  GUIString text;
  int32_t color = -1; // -1: the list's text colour
  SmartPtr<Font> font;
  SmartPtr<NativeImage> image;
};
} // namespace ZANAPI
