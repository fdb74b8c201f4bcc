/*
 * Paints its text at the top left over a Face3D background, or over what is already there when
 * transparent is set. Both constructors run Setup first and then set what differs between them.
 */
#include "ZANAPI/GUI/MSLabel.h"
#include "ZANAPI/GUI/Graphics.h"

namespace ZANAPI {
void MSLabel::Setup() {
  textColor = Scheme().Get(ColorScheme::Text);
  topMargin = bottomMargin = leftMargin = rightMargin = 0;
  SetButtonFlag(NeverActivates, true);
}

MSLabel::MSLabel() {
  Setup();
  horzAlign = Start;
}

MSLabel::MSLabel(const GUIString &text) {
  Setup();
  label->SetText(text);
  FitHeight();
  FitSize(0, 0);
}

void MSLabel::Paint(Graphics &g) {
  Button::Paint(g);
  if (!transparent) {
    g.SetColor(Scheme().Get(ColorScheme::Face3D));
    g.FillRect(0, 0, GetWidth(), GetHeight());
  }
  PaintLabel(g, 0, 0);
}
} // namespace ZANAPI
