/*
 * Checks drawing through memory contexts by reading pixels back: fills, copies, bitmaps with a
 * colour table, text and saved state. Canvas supplies the target and its cleanup, and W turns
 * literals into the wide strings the text calls take. The text tests compare calls with one
 * another instead of fixed sizes, so they do not depend on the font's exact measurements.
 */
#include "win32/gdi.h"
#include "wince/gdi.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// A memory context with a 32-bit bitmap selected, freed at the end of the test.
struct Canvas {
  // Declared first because members are initialised in this order, and both the bitmap and its
  // selection need the context.
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap;
  HGDIOBJ previous;
  Canvas(int w, int h) : bitmap(CreateCompatibleBitmap(dc, w, h)), previous(SelectObject(dc, bitmap)) {}
  ~Canvas() {
    // The old bitmap goes back in first, since a bitmap that is still selected cannot be deleted.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  void Fill(RECT r, COLORREF c) {
    HBRUSH brush = CreateSolidBrush(c);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
  int Count(COLORREF c, RECT r) const {
    int n = 0;
    // The right and bottom edges are left out, as in FillRect, so the same rectangle can be used
    // to fill and to count.
    for (LONG y = r.top; y < r.bottom; ++y)
      for (LONG x = r.left; x < r.right; ++x)
        n += GetPixel(dc, x, y) == c;
    return n;
  }
};

// Widens byte by byte, which is right for the ASCII literals used here but would not decode UTF-8.
std::basic_string<WCHAR> W(const char *s) { return std::basic_string<WCHAR>(s, s + std::char_traits<char>::length(s)); }
} // namespace

TEST(Gdi, FillAndBlitClipAtTheEdges) {
  Canvas a(10, 10), b(10, 10);
  a.Fill({0, 0, 10, 10}, RGB(10, 20, 30));
  a.Fill({2, 2, 4, 4}, RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(a.dc, 2, 3), RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(a.dc, 4, 4), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(a.dc, 10, 0), CLR_INVALID);
  // Copy to a negative place: only the part that lands inside arrives, shifted.
  ASSERT_TRUE(BitBlt(b.dc, -2, -2, 10, 10, a.dc, 0, 0, SRCCOPY));
  // Shifted by -2, source pixel (2,2) lands at (0,0) and (4,4) at (2,2). Pixel (9,9) would need
  // source (11,11), which does not exist.
  EXPECT_EQ(GetPixel(b.dc, 0, 0), RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(b.dc, 1, 1), RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(b.dc, 2, 2), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(b.dc, 9, 9), RGB(0, 0, 0)); // beyond the source: untouched
  // An overlapping move down within one bitmap keeps its content.
  ASSERT_TRUE(BitBlt(a.dc, 1, 1, 9, 9, a.dc, 0, 0, SRCCOPY));
  // A plain copy from the top left would overwrite (2,2) before (3,3) had read it, and the red
  // square would be lost. The rows and columns have to be read before they are replaced.
  EXPECT_EQ(GetPixel(a.dc, 3, 3), RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(a.dc, 4, 4), RGB(200, 0, 0));
  EXPECT_EQ(GetPixel(a.dc, 2, 2), RGB(10, 20, 30));
}

TEST(Gdi, TransparentImageLeavesTheKeyColourOut) {
  Canvas sprite(4, 4), screen(4, 4);
  sprite.Fill({0, 0, 4, 4}, RGB(0, 255, 0));
  sprite.Fill({1, 1, 3, 3}, RGB(9, 9, 9));
  screen.Fill({0, 0, 4, 4}, RGB(255, 255, 255));
  ASSERT_TRUE(TransparentImage(screen.dc, 0, 0, 4, 4, sprite.dc, 0, 0, 4, 4, RGB(0, 255, 0)));
  // Of the 16 pixels the sprite paints its middle 4, and the 12 in the key colour leave the white
  // screen showing.
  EXPECT_EQ(screen.Count(RGB(255, 255, 255), {0, 0, 4, 4}), 12);
  EXPECT_EQ(screen.Count(RGB(9, 9, 9), {1, 1, 3, 3}), 4);
  EXPECT_FALSE(TransparentImage(screen.dc, 0, 0, 4, 4, sprite.dc, 0, 0, 2, 2, 0)); // no stretching
}

TEST(Gdi, EightBitSectionIsReadThroughItsColourTableBottomRowFirst) {
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
  } info{{sizeof(BITMAPINFOHEADER), 3, 2, 1, 8, BI_RGB, 0, 0, 0, 2, 0}, {{0, 0, 255, 0}, {255, 0, 0, 0}}};
  void *bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO *>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_TRUE(section && bits);
  auto *rows = static_cast<uint8_t *>(bits); // stride 4; first row in memory is the bottom one
  // Only the bottom row is set to index 1. RGBQUAD stores blue first, so entry 0 is red and entry
  // 1 blue, and the screen shows red above blue.
  rows[0] = 1, rows[1] = 1, rows[2] = 1;
  BITMAP b{};
  ASSERT_EQ(GetObjectW(section, sizeof b, &b), int(sizeof b));
  EXPECT_EQ(b.bmBitsPixel, 8);
  // Three one-byte pixels are padded to a multiple of 4 bytes.
  EXPECT_EQ(b.bmWidthBytes, 4);
  HDC source = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(source, section);
  Canvas screen(3, 2);
  ASSERT_TRUE(BitBlt(screen.dc, 0, 0, 3, 2, source, 0, 0, SRCCOPY));
  EXPECT_EQ(GetPixel(screen.dc, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(screen.dc, 0, 1), RGB(0, 0, 255));
  EXPECT_FALSE(DeleteObject(section)); // still selected
  SelectObject(source, old);
  EXPECT_TRUE(DeleteObject(section));
  DeleteDC(source);
}

TEST(Gdi, DrawTextMeasuresAndDrawsInsideItsRectangle) {
  Canvas c(120, 60);
  c.Fill({0, 0, 120, 60}, RGB(0, 0, 0));
  auto text = W("Hello");
  RECT measured{5, 5, 5, 5};
  // DT_CALCRECT grows the empty rectangle to fit the text, and the draw below reuses it. A length
  // of -1 means the string ends at its terminator.
  int height = DrawTextW(c.dc, text.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
  SIZE extent{};
  ASSERT_TRUE(GetTextExtentPoint32W(c.dc, text.c_str(), int(text.size()), &extent));
  TEXTMETRICW tm{};
  ASSERT_TRUE(GetTextMetricsW(c.dc, &tm));
  EXPECT_GT(extent.cx, 10);
  EXPECT_EQ(measured.right - measured.left, extent.cx);
  EXPECT_EQ(height, tm.tmHeight);
  EXPECT_EQ(extent.cy, tm.tmHeight);
  EXPECT_EQ(GetPixel(c.dc, 0, 0), RGB(0, 0, 0)); // measuring draws nothing

  SetTextColor(c.dc, RGB(255, 255, 0));
  SetBkColor(c.dc, RGB(0, 0, 200));
  DrawTextW(c.dc, text.c_str(), -1, &measured, DT_SINGLELINE);
  int ink = c.Count(RGB(255, 255, 0), measured), back = c.Count(RGB(0, 0, 200), measured);
  EXPECT_GT(ink, 20);
  // Also shows that the glyphs have no blended edge pixels, since a third colour would make the
  // sum fall short.
  EXPECT_EQ(ink + back, extent.cx * tm.tmHeight); // the opaque box is exactly the text's
  EXPECT_EQ(c.Count(RGB(0, 0, 0), {0, 0, 120, 60}), 120 * 60 - ink - back);
}

TEST(Gdi, WordBreakWrapsAndPrefixesAreHidden) {
  Canvas c(200, 200);
  HDC dc = c.dc;
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  auto twoWords = W("Alpha Beta");
  SIZE alpha{};
  GetTextExtentPoint32W(dc, twoWords.c_str(), 5, &alpha);
  // Two pixels wider than "Alpha", which leaves no room for "Beta" and forces the break at the
  // space.
  RECT narrow{0, 0, alpha.cx + 2, 0};
  EXPECT_EQ(DrawTextW(dc, twoWords.c_str(), -1, &narrow, DT_CALCRECT | DT_WORDBREAK), 2 * tm.tmHeight);
  auto lines = W("one\ntwo\r\nthree");
  RECT r{0, 0, 200, 0};
  // "\r\n" counts as one break like "\n", so the text makes three lines and not four.
  EXPECT_EQ(DrawTextW(dc, lines.c_str(), -1, &r, DT_CALCRECT), 3 * tm.tmHeight);
  auto prefixed = W("&File"), plain = W("File");
  RECT a{0, 0, 0, 0}, b{0, 0, 0, 0};
  DrawTextW(dc, prefixed.c_str(), -1, &a, DT_CALCRECT | DT_SINGLELINE);
  DrawTextW(dc, plain.c_str(), -1, &b, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(a.right, b.right);
}

TEST(Gdi, FontsScaleAndContextStateRestores) {
  Canvas c(10, 10);
  LOGFONTW big{};
  // A negative height asks for the size of the characters themselves, without the internal
  // leading.
  big.lfHeight = -30;
  big.lfWeight = FW_BOLD;
  HFONT font = CreateFontIndirectW(&big);
  TEXTMETRICW small{}, large{};
  GetTextMetricsW(c.dc, &small);
  int saved = SaveDC(c.dc);
  SelectObject(c.dc, font);
  SetTextColor(c.dc, RGB(1, 2, 3));
  GetTextMetricsW(c.dc, &large);
  EXPECT_GT(large.tmHeight, 2 * small.tmHeight);
  EXPECT_FALSE(DeleteObject(font)); // selected
  // Restoring also selects the earlier font again, which frees the big one so that DeleteObject
  // succeeds at the end.
  ASSERT_TRUE(RestoreDC(c.dc, saved));
  EXPECT_EQ(GetTextColor(c.dc), RGB(0, 0, 0));
  TEXTMETRICW again{};
  GetTextMetricsW(c.dc, &again);
  EXPECT_EQ(again.tmHeight, small.tmHeight);
  EXPECT_TRUE(DeleteObject(font));
}
