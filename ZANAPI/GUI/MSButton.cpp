#include "ZANAPI/GUI/MSButton.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/MSFrames.h"

namespace ZANAPI {
MSButton::MSButton(const GUIString &text) {
  leftMargin = rightMargin = 8;
  topMargin = bottomMargin = 4;
  SetFlag(TabStop, true);
  label->SetText(text);
  FitSize(0, 0);
}

void MSButton::Paint(Graphics &g) {
  Button::Paint(g);
  bool pressed = HasButtonFlag(ShownPressed), isDefault = HasButtonFlag(DefaultLook);
  ColorScheme &scheme = Scheme();
  int x = 0, y = 0, w = GetWidth(), h = GetHeight();
  if (!transparent) {
    g.SetColor(scheme.Get(ColorScheme::Face3D));
    g.FillRect(0, 0, w, h);
  }
  if (isDefault) {
    DrawOutline(g, 0, 0, w, h, scheme.Get(ColorScheme::DarkShadow3D));
    x = y = 1, w -= 2, h -= 2;
  }
  if (!flat && !(isDefault && pressed))
    DrawButtonFrame(g, x, y, w, h, scheme, pressed);
  else
    DrawRaisedEdge(g, x, y, w, h, scheme, pressed);
  PaintLabel(g, pressed ? 1 : 0, pressed ? 1 : 0);
}
} // namespace ZANAPI
