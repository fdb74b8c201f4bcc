/*
 * Holds a text label inside a button's margins and paints it. A new width reaches the label as its
 * wrap width, after which FitHeight adjusts the widget's height if autoHeight is on. PaintLabel
 * places the text by alignment and adds the disabled and focus looks.
 */
#include "ZANAPI/GUI/MSButtonBase.h"
#include "ZANAPI/GUI/Container.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/MSFrames.h"

namespace ZANAPI {
MSButtonBase::MSButtonBase() : label(new WrappedText) {
  label->SetWrap(false);
  label->SetFont(GetNamedFont("MSButton"));
  textColor = Scheme().Get(ColorScheme::ButtonText);
}

ColorScheme &MSButtonBase::Scheme() { return WidgetScheme(*this, colorScheme.Get()); }

void MSButtonBase::SetText(const GUIString &text) { label->SetText(text); }

void MSButtonBase::SizeChanged() {
  Button::SizeChanged();
  label->SetWrapWidth(GetWidth() - leftMargin - rightMargin);
  FitHeight();
}

void MSButtonBase::SetAutoHeight(bool on) {
  if (on == (autoHeight != 0))
    return;
  autoHeight = on ? 1 : 0;
  FitHeight();
}

void MSButtonBase::FitHeight() {
  // Equal heights return here, so repeated calls do not resize again; a label 13 high with margins
  // of 2 and 2 gives 17.
  if (!autoHeight || GetHeight() - topMargin - bottomMargin == label->GetHeight())
    return;
  SetSize(GetWidth(), label->GetHeight() + topMargin + bottomMargin);
}

void MSButtonBase::FitSize(int extraWidth, int extraHeight) {
  SetSize(label->GetWidth() + leftMargin + rightMargin + extraWidth,
          label->GetHeight() + topMargin + bottomMargin + extraHeight);
}

void MSButtonBase::PaintLabel(Graphics &g, int dx, int dy) {
  int tw = label->GetWidth(), th = label->GetHeight();
  // With width 100, margins of 2 and a label 40 wide, the centred room is 56, so x is 28 + 2 = 30.
  int x = Aligned(horzAlign, GetWidth() - leftMargin - rightMargin - tw) + leftMargin + dx;
  int y = Aligned(vertAlign, GetHeight() - topMargin - bottomMargin - th) + topMargin + dy;
  ColorScheme &scheme = Scheme();
  if (!IsEnabled()) {
    // The light copy goes first, one pixel right and down, so the gray text lies over it.
    g.SetColor(scheme.Get(ColorScheme::Highlight3D));
    label->Paint(g, x + 1, y + 1);
    g.SetColor(scheme.Get(ColorScheme::GrayText));
  } else {
    g.SetColor(textColor);
  }
  label->Paint(g, x, y);
  if (!HasFlag(HasFocus) || !GetParent() || !GetParent()->KeyboardUsed())
    return;
  g.SetColor(textColor);
  if (focusStyle == FocusInside)
    g.DrawDottedRect(4, 3, GetWidth() - 8, GetHeight() - 7);
  else if (focusStyle == FocusAroundText)
    g.DrawDottedRect(x - 1, y - 1, tw + 2, th + 2);
}
} // namespace ZANAPI
