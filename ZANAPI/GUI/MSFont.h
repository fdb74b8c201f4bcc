// A GDI font: measured in a memory context of its own, drawn with wide-character text
// output; underlines are drawn by the toolkit.
#pragma once
#include "ZANAPI/GUI/Font.h"
#include "win32/gdi.h"

namespace ZANAPI {
class MSFont : public Font {
public:
  MSFont(DisplayContext *windowDc, const FontDescriptor &descriptor);
  ~MSFont() override;

  void Select(DisplayContext *dc) override;
  void DrawString(DisplayContext *dc, const GUIString &text, uint16_t start, uint16_t count, int x, int y) override;
  int GetStringWidth(const GUIString &text, uint16_t start, uint16_t count) override;
  int GetCharWidth(char16_t unit) override;
  int GetHeight() override { return metrics_.tmHeight; }
  int GetAscent() override { return metrics_.tmAscent; }
  int GetDescent() override { return metrics_.tmDescent; }
  using Font::GetStringWidth;

  // Points at a fixed 96 pixels an inch.
  static int PixelHeight(int points);
  // The row of the underline below text whose cell starts at y.
  static int UnderlineY(int y, int height, int descent);

private:
  HFONT font_ = nullptr;
  HDC measure_ = nullptr;
  TEXTMETRICW metrics_{};
};
} // namespace ZANAPI
