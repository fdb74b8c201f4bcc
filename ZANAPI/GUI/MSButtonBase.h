// What the Windows-look buttons, check boxes and labels share: a WrappedText label placed
// by alignment inside margins, embossed when disabled, with an optional focus rectangle.
#pragma once
#include "ZANAPI/GUI/Button.h"
#include "ZANAPI/GUI/ColorScheme.h"
#include "ZANAPI/GUI/WrappedText.h"

namespace ZANAPI {
class MSButtonBase : public Button {
public:
  enum Align : uint8_t { Start = 0, Centre = 1, End = 2 };
  enum FocusStyle : uint8_t { NoFocusMark = 0, FocusInside = 1, FocusAroundText = 2 };

  MSButtonBase();
  void SizeChanged() override;
  void FitHeight();
  void FitSize(int extraWidth, int extraHeight);
  void SetTransparent(bool on) { transparent = on ? 1 : 0; }
  void SetAutoHeight(bool on);
  void SetText(const GUIString &text);
  // The scheme in force: the widget's own, else the window manager's (never null).
  ColorScheme &Scheme();

  SmartPtr<WrappedText> label;
  uint32_t textColor;
  uint8_t horzAlign = Centre, vertAlign = Centre;
  uint8_t focusStyle = FocusInside;
  uint8_t topMargin = 2, bottomMargin = 2, leftMargin = 2, rightMargin = 2;
  SmartPtr<ColorScheme> colorScheme;
  uint8_t transparent = 0;
  uint8_t autoHeight = 0;

protected:
  void PaintLabel(Graphics &g, int dx, int dy);
  // Where something with `room` to spare starts under an alignment.
  static int Aligned(uint8_t align, int room) { return align == Start ? 0 : align == Centre ? room / 2 : room; }
};
} // namespace ZANAPI
