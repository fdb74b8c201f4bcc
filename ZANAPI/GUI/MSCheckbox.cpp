/*
 * Paints the background, then the box with its bevel and tick, then the label, in that order so
 * that later parts lie on top. The box stays at the left edge, and the label's left margin keeps
 * the text clear of it.
 */
#include "ZANAPI/GUI/MSCheckbox.h"
#include "ZANAPI/GUI/Graphics.h"

namespace ZANAPI {
namespace {
const int kBox = 13;
struct BoxLine {
  int colour, x1, y1, x2, y2;
};
const BoxLine kBoxLines[] = {
    {ColorScheme::Shadow3D, 0, 0, 12, 0},     {ColorScheme::Shadow3D, 0, 0, 0, 12},
    {ColorScheme::Highlight3D, 12, 0, 12, 12}, {ColorScheme::Highlight3D, 0, 12, 12, 12},
    {ColorScheme::DarkShadow3D, 1, 1, 11, 1},  {ColorScheme::DarkShadow3D, 1, 1, 1, 11},
    {ColorScheme::Face3D, 11, 1, 11, 11},      {ColorScheme::Face3D, 1, 11, 11, 11},
};
// Each column of the tick: x and its top row; every column is three pixels high.
const int kTick[][2] = {{3, 5}, {4, 6}, {5, 7}, {6, 6}, {7, 5}, {8, 4}, {9, 3}};
} // namespace

MSCheckbox::MSCheckbox() {
  textColor = Scheme().Get(ColorScheme::Text);
  horzAlign = Start;
  focusStyle = FocusAroundText;
  // The box fills columns 0 to 12, so 17 leaves four free columns before the text.
  leftMargin = 17;
  SetFlag(TabStop, true);
}

void MSCheckbox::Paint(Graphics &g) {
  Button::Paint(g);
  ColorScheme &scheme = Scheme();
  if (!transparent) {
    g.SetColor(scheme.Get(ColorScheme::Face3D));
    g.FillRect(0, 0, GetWidth(), GetHeight());
  }
  // A height of 20 with margins of 2 leaves room 3; centred, top is 2 + 1 = 3.
  int room = GetHeight() - bottomMargin - topMargin - kBox;
  int top = topMargin + Aligned(vertAlign, room);
  g.SetColor(scheme.Get(HasButtonFlag(ShownPressed) ? ColorScheme::Face3D : ColorScheme::Back));
  g.FillRect(0, top, kBox, kBox);
  for (const BoxLine &l : kBoxLines) {
    g.SetColor(scheme.Get(l.colour));
    g.DrawLine(l.x1, top + l.y1, l.x2, top + l.y2);
  }
  if (IsChecked()) {
    g.SetColor(scheme.Get(ColorScheme::Text));
    for (const auto &column : kTick)
      g.DrawLine(column[0], top + column[1], column[0], top + column[1] + 2);
  }
  PaintLabel(g, 0, 0);
}
} // namespace ZANAPI
