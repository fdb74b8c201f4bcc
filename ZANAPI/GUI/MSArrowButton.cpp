#include "ZANAPI/GUI/MSArrowButton.h"
#include "ZANAPI/GUI/ColorScheme.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/MSFrames.h"

namespace ZANAPI {
namespace {
// The triangle as four lines (k = 0..3) and its embossed shadow when disabled.
void DrawGlyph(Graphics &g, int direction, int cx, int cy, uint32_t ink, bool embossed, uint32_t light) {
  for (int k = 0; k < 4; ++k) {
    g.SetColor(ink);
    switch (direction) {
    case MSArrowButton::Up: g.DrawLine(cx - k, cy - 2 + k, cx + k, cy - 2 + k); break;
    case MSArrowButton::Down: g.DrawLine(cx - 3 + k, cy - 2 + k, cx + 3 - k, cy - 2 + k); break;
    case MSArrowButton::Right: g.DrawLine(cx + 1 - k, cy - k, cx + 1 - k, cy + k); break;
    default: g.DrawLine(cx - 2 + k, cy - k, cx - 2 + k, cy + k); break;
    }
    if (!embossed)
      continue;
    g.SetColor(light);
    if (direction == MSArrowButton::Down && k >= 1)
      g.DrawLine(cx + 4 - k, cy - 2 + k, cx + 5 - k, cy - 2 + k);
    else if (direction == MSArrowButton::Right && k <= 2)
      g.DrawLine(cx + 1 - k, cy + k + 1, cx + 1 - k, cy + k + 2);
  }
  if (!embossed)
    return;
  g.SetColor(light);
  switch (direction) {
  case MSArrowButton::Up: g.DrawLine(cx - 2, cy + 2, cx + 4, cy + 2); break;
  case MSArrowButton::Down: g.SetPixel(cx + 1, cy + 2, light); break;
  case MSArrowButton::Right: g.SetPixel(cx + 2, cy + 1, light); break;
  default: g.DrawLine(cx + 2, cy - 2, cx + 2, cy + 4); break;
  }
}
} // namespace

MSArrowButton::MSArrowButton(int dir) : direction(dir) { SetButtonFlag(AutoRepeat, true); }

void MSArrowButton::Paint(Graphics &g) {
  Button::Paint(g);
  ColorScheme &scheme = WidgetScheme(*this);
  bool pressed = HasButtonFlag(ShownPressed);
  g.SetColor(scheme.Get(ColorScheme::Face3D));
  g.FillRect(0, 0, GetWidth(), GetHeight());
  DrawRaisedEdge(g, 0, 0, GetWidth(), GetHeight(), scheme, pressed);
  int shift = pressed ? 1 : 0;
  uint32_t ink = scheme.Get(IsEnabled() ? ColorScheme::ButtonText : ColorScheme::GrayText);
  DrawGlyph(g, direction, GetWidth() / 2 + shift, GetHeight() / 2 + shift, ink, !IsEnabled(),
            scheme.Get(ColorScheme::Highlight3D));
}
} // namespace ZANAPI
