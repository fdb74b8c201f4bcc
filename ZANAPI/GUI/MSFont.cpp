/*
 * Measures and draws text with one GDI font. The font stays selected in a private memory context,
 * so measuring needs no window, while DrawString uses whatever font the target context has and so
 * relies on Select having run first. Start and count are cut to the text before GDI sees them.
 */
#include "ZANAPI/GUI/MSFont.h"
#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/GUI/Graphics.h"

#include <algorithm>

namespace ZANAPI {
namespace {
// The units start .. start+count that the text has.
uint16_t Available(const GUIString &text, uint16_t start, uint16_t count) {
  // For a text of 10 units, start 8 and count 5 give 2; start 10 gives 0.
  return start >= text.Length() ? 0 : uint16_t(std::min<uint32_t>(count, text.Length() - start));
}
const WCHAR *Units(const GUIString &text, uint16_t start) {
  return reinterpret_cast<const WCHAR *>(text.Chars()) + start;
}
} // namespace

// At 96 pixels an inch 12 points are 16 pixels; MulDiv rounds, so 10 points are 13.
int MSFont::PixelHeight(int points) { return MulDiv(points, 96, 72); }

int MSFont::UnderlineY(int y, int height, int descent) {
  // For y 0, height 16 and descent 4 the gap is 2 and the line is on row 13; a descent under 3
  // puts it on the last row.
  int gap = descent < 3 ? 0 : descent == 3 ? 1 : descent / 2;
  return y + height - gap - 1;
}

MSFont::MSFont(DisplayContext *windowDc, const FontDescriptor &descriptor) : Font(descriptor) {
  measure_ = CreateCompatibleDC(windowDc ? windowDc->GetDC() : nullptr);
  std::u16string face = GUIString(descriptor.face).ToWideString();
  // A negative height asks for the character height, without internal leading.
  font_ = CreateFontW(-PixelHeight(descriptor.size), 0, 0, 0, (descriptor.style & Bold) ? FW_BOLD : FW_NORMAL,
                      (descriptor.style & Italic) ? 1 : 0, 0, 0, 0, 0, 0, 0, 0,
                      reinterpret_cast<const WCHAR *>(face.c_str()));
  SelectObject(measure_, font_);
  GetTextMetricsW(measure_, &metrics_);
}

MSFont::~MSFont() {
  // The context goes first because a GDI font should not be deleted while it is still selected
  // into one.
  DeleteDC(measure_);
  DeleteObject(font_);
}

void MSFont::Select(DisplayContext *dc) {
  if (dc)
    SelectObject(dc->GetDC(), font_);
}

void MSFont::DrawString(DisplayContext *dc, const GUIString &text, uint16_t start, uint16_t count, int x, int y) {
  if (!dc)
    return;
  count = Available(text, start, count);
  TextOutW(dc->GetDC(), x, y, Units(text, start), count);
  Graphics *g = dc->GetGraphics();
  if (!(GetStyle() & Underline) || !g)
    return;
  int lineY = UnderlineY(y, GetHeight(), GetDescent());
  g->DoDrawLine(x, lineY, x + GetStringWidth(text, start, count), lineY);
}

int MSFont::GetStringWidth(const GUIString &text, uint16_t start, uint16_t count) {
  count = Available(text, start, count);
  SIZE size{};
  if (count == 0 || !GetTextExtentPoint32W(measure_, Units(text, start), count, &size))
    return 0;
  return size.cx;
}

int MSFont::GetCharWidth(char16_t unit) {
  int width = 0;
  return GetCharWidth32W(measure_, unit, unit, &width) ? width : 0;
}
} // namespace ZANAPI
