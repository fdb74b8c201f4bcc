/*
 * Measures, draws and compares a list row. CalcSize fills in a missing font and colour from the
 * list and sets the size that Paint relies on, so it has to run first; without a font Paint draws
 * no text.
 */
#include "ZANAPI/GUI/TextListItem.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/ListArea.h"

#include <algorithm>

namespace ZANAPI {
namespace {
const int kGap = 2;
}

void TextListItem::CalcSize(ListArea &list) {
  // The list's font is stored in the row, so a later change of the list's font does not reach it.
  if (!font)
    font = list.font;
  if (color == -1)
    color = int32_t(list.textColor);
  width = (font ? font->GetStringWidth(text) : 0) + kGap;
  height = font ? font->GetHeight() : 0;
  if (image) {
    width += image->GetWidth() + kGap;
    height = std::max<int32_t>(height, image->GetHeight());
  }
}

void TextListItem::Paint(Graphics &g, ListArea &list) {
  uint32_t textColour = uint32_t(color);
  int imageWidth = image ? image->GetWidth() : 0;
  if (selected) {
    int x = 0, w = list.listFlags & ListArea::FullWidthHighlight ? list.GetPaintWidth() : width;
    // Leaves the image out of the highlight: with an image 16 wide and a row 60 wide, the bar
    // starts at 18 and is 42 wide.
    if (!(list.listFlags & ListArea::HighlightImage) && image) {
      x = imageWidth + kGap;
      w -= x;
    }
    g.SetColor(list.selectionColors.GetBackColor());
    g.FillRect(x, 0, w, height);
    textColour = list.selectionColors.GetTextColor(textColour);
  }
  if (image)
    g.DrawImage(image.Get(), kGap, std::max((height - image->GetHeight()) / 2, 0));
  if (!font)
    return;
  g.SetFont(font.Get());
  g.SetColor(textColour);
  // The 4 is the gap before the image plus the gap after it.
  g.DrawString(text, image ? imageWidth + 4 : kGap, (height - font->GetHeight()) / 2);
}

int TextListItem::Compare(const ListItem &other, ListArea &) const {
  auto *row = dynamic_cast<const TextListItem *>(&other);
  // Rows of another type compare as equal.
  return row ? text.CompareNoCase(row->text) : 0;
}
} // namespace ZANAPI
