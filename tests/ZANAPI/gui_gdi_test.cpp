// The GDI drawing layer: colours, lines with their end pixel, rectangles and arcs through
// MSGraphics, the font-size rule, text extents against FreeType's own measures, underlines,
// masked pictures, raw pixels back from native ones, and icons.
#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/GUI/MSFont.h"
#include "ZANAPI/GUI/MSGraphics.h"
#include "ZANAPI/GUI/MSNativeImage.h"
#include "ZANAPI/GUI/RawImage.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

using namespace ZANAPI;

namespace {
const uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000;

// A canvas painted white before each use, so a test can tell drawn pixels from untouched ones. The
// members are initialised in declaration order: screen has to come before image, because the
// constructor creates the image from it. The pointer g is borrowed from image and lasts no longer
// than that.
struct Surface {
  SmartPtr<DisplayContext> screen = new DisplayContext(nullptr);
  SmartPtr<NativeImage> image;
  Graphics *g = nullptr;
  Surface(int width, int height) : image(screen->CreateImage(width, height)) {
    g = image->GetGraphics();
    g->SetColor(kWhite);
    g->FillRect(0, 0, width, height);
  }
  uint32_t At(int x, int y) { return g->DoGetPixel(x, y); }
  // Scans the whole image, so a stray pixel far from the expected shape changes the count just as
  // a missing one does.
  int Count(uint32_t colour) {
    int n = 0;
    for (int y = 0; y < image->GetHeight(); ++y)
      for (int x = 0; x < image->GetWidth(); ++x)
        n += At(x, y) == colour;
    return n;
  }
};

// FreeType's width of a text at a pixel size, hinted for one-bit rendering as GDI text is.
int FreeTypeWidth(const char *file, int pixels, const std::u16string &text, int *ascent, int *descent) {
  // A result of -1 means the library or the font file could not be opened. Ascent and descent are
  // then left as they were, which is why callers initialise them. Otherwise both are rounded up to
  // whole pixels, the descender after a change of sign, since FreeType counts it negative below
  // the baseline.
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int width = -1;
  if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file, 0, &face) == 0) {
    // A width of 0 tells FreeType to use the height for both directions.
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels));
    width = 0;
    // Advances come in 64ths of a pixel and are rounded one by one: 7.5 pixels is 480, and (480 +
    // 32) >> 6 gives 8. Each UTF-16 unit is loaded as a whole character, so the text must hold no
    // surrogate pairs. A character that fails to load adds nothing.
    for (char16_t c : text)
      if (FT_Load_Char(face, c, FT_LOAD_TARGET_MONO) == 0)
        width += int((face->glyph->advance.x + 32) >> 6);
    *ascent = int((face->size->metrics.ascender + 63) >> 6);
    *descent = int((-face->size->metrics.descender + 63) >> 6);
    // The size metrics belong to the face, so they have to be read before it is released.
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return width;
}
} // namespace

TEST(GuiGdi, ColoursLinesAndRectanglesLandOnTheirPixels) {
  Surface s(12, 12);
  s.g->SetColor(kRed);
  s.g->DrawLine(0, 0, 0, 0);
  EXPECT_EQ(s.At(0, 0), kRed);
  EXPECT_EQ(s.Count(kRed), 1) << "a point is one pixel";
  s.g->DrawLine(1, 11, 6, 11);
  EXPECT_EQ(s.At(6, 11), kRed) << "the end point is drawn";
  EXPECT_EQ(s.At(7, 11), kWhite);
  // The single point plus the six pixels from x 1 to x 6, both ends included.
  EXPECT_EQ(s.Count(kRed), 7);

  // Two canvases, because a fill on the same one would hide whether the outline leaves its middle
  // alone.
  Surface fill(8, 8), outline(8, 8);
  fill.g->SetColor(kRed);
  fill.g->FillRect(2, 2, 3, 3);
  outline.g->SetColor(kRed);
  outline.g->DrawRect(2, 2, 3, 3);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // A 3 by 3 rectangle at 2 covers 2 to 4 in both directions. The outline differs from the
      // fill only at the centre pixel (3,3).
      bool inSquare = x >= 2 && x <= 4 && y >= 2 && y <= 4;
      EXPECT_EQ(fill.At(x, y) == kRed, inSquare) << x << "," << y;
      EXPECT_EQ(outline.At(x, y) == kRed, inSquare && !(x == 3 && y == 3)) << x << "," << y;
    }
}

TEST(GuiGdi, ClipsEllipsesPolygonsAndArcsGoThroughTheDevice) {
  Surface s(40, 40);
  s.g->SetColor(kRed);
  // The clip keeps x 0 to 19 of an ellipse that spans 0 to 39. The point (30,20) lies well inside
  // the ellipse, so only the clip can keep it white.
  s.g->PushClipRect(0, 0, 20, 40);
  s.g->DoFillEllipse(0, 0, 40, 40);
  s.g->PopClipRect();
  EXPECT_EQ(s.At(10, 20), kRed);
  EXPECT_EQ(s.At(30, 20), kWhite) << "clipped";
  EXPECT_EQ(s.At(0, 0), kWhite) << "outside the ellipse";

  // An odd size gives the circle a middle pixel at 20, so the quarter can be bounded by x >= 20
  // and y <= 20 with both axes included.
  Surface arc(41, 41);
  arc.g->SetColor(kRed);
  arc.g->DoDrawArc(0, 0, 41, 41, 0, 90); // the upper right quarter
  // Without this lower bound the loop below would also pass on an empty picture, since it objects
  // only to red outside the quarter.
  EXPECT_GT(arc.Count(kRed), 20);
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 41; ++x) {
      bool upperRight = x >= 20 && y <= 20;
      EXPECT_TRUE(arc.At(x, y) != kRed || upperRight) << x << "," << y;
    }

  Surface poly(20, 20);
  poly.g->SetColor(kRed);
  // The array holds x,y pairs, and the count passed with it is the number of points, not of
  // integers.
  const int32_t triangle[] = {2, 2, 17, 2, 2, 17};
  poly.g->DoDrawPolygon(triangle, 3);
  // This pixel is on the edge from the third point back to the first, so it is red only if the
  // outline gets closed.
  EXPECT_EQ(poly.At(2, 10), kRed);
  EXPECT_EQ(poly.At(5, 5), kWhite) << "an outline leaves the inside alone";
  // The slanted edge runs along x + y = 19, so (5,5) with a sum of 10 is inside the triangle.
  poly.g->DoFillPolygon(triangle, 3);
  EXPECT_EQ(poly.At(5, 5), kRed);
}

TEST(GuiGdi, PointSizesBecomeCharacterHeightsAt96PixelsAnInch) {
  // At 96 pixels and 72 points to the inch the height is points * 96 / 72, rounded to the nearest:
  // 10 points give 13.33 and become 13, 8 points give 10.67 and become 11.
  EXPECT_EQ(MSFont::PixelHeight(12), 16);
  EXPECT_EQ(MSFont::PixelHeight(10), 13);
  EXPECT_EQ(MSFont::PixelHeight(8), 11);
  SmartPtr<DisplayContext> screen = new DisplayContext(nullptr);
  for (int points : {8, 10, 12, 24}) {
    MSFont font(screen.Get(), FontDescriptor("Tahoma", 0, points));
    // The font is selected through the wrapping context, but the metrics are read straight from
    // this DC, so they show what GDI really holds.
    HDC dc = CreateCompatibleDC(nullptr);
    SmartPtr<DisplayContext> context = new DisplayContext(dc);
    font.Select(context.Get());
    TEXTMETRICW m{};
    GetTextMetricsW(dc, &m);
    // The cell height includes the internal leading. Taking that off leaves the character height,
    // which is the value PixelHeight computes.
    EXPECT_EQ(m.tmHeight - m.tmInternalLeading, MSFont::PixelHeight(points)) << points << " points";
    EXPECT_EQ(m.tmWeight, FW_NORMAL);
    // The font was declared earlier in the loop body and so outlives this call. A GDI font should
    // not be deleted while it is still selected into a DC.
    DeleteDC(dc);
  }
}

TEST(GuiGdi, TextExtentsAreFreeTypesHintedAdvances) {
  SmartPtr<DisplayContext> screen = new DisplayContext(nullptr);
  // Each row pairs a requested face and style with the DejaVu file whose measures it must give.
  // The test therefore depends on the machine having these files and using them in place of the
  // named faces.
  const struct {
    const char *face;
    uint32_t style;
    const char *file;
  } faces[] = {{"Tahoma", 0, "DejaVuSans.ttf"},
               {"Arial", Font::Bold, "DejaVuSans-Bold.ttf"},
               {"Times New Roman", Font::Italic, "DejaVuSerif-Italic.ttf"},
               {"Courier New", 0, "DejaVuSansMono.ttf"}};
  const std::u16string text = u"Update available: 1.2 (\u00e9t\u00e9)";
  GUIString units(text.c_str());
  for (const auto &f : faces)
    for (int points : {8, 12}) {
      MSFont font(screen.Get(), FontDescriptor(f.face, f.style, points));
      int ascent = 0, descent = 0;
      std::string file = std::string("/usr/share/fonts/truetype/dejavu/") + f.file;
      int expected = FreeTypeWidth(file.c_str(), MSFont::PixelHeight(points), text, &ascent, &descent);
      EXPECT_EQ(font.GetStringWidth(units), expected) << f.face << " " << points;
      EXPECT_EQ(font.GetAscent(), ascent);
      EXPECT_EQ(font.GetDescent(), descent);
      EXPECT_EQ(font.GetHeight(), ascent + descent);
      // The whole string was measured in one call above. Summing single characters must reach the
      // same number, which would fail if pairs were kerned or rounding were done only on the
      // total.
      int each = 0;
      for (char16_t c : text)
        each += font.GetCharWidth(c);
      EXPECT_EQ(each, expected) << "character widths add up without kerning";
      // A length of zero measures nothing, even from a start in the middle of the text.
      EXPECT_EQ(font.GetStringWidth(units, 5, 0), 0);
      // The first six units must measure the same as the word by itself. The call writes ascent
      // and descent again, after their checks are done.
      EXPECT_EQ(font.GetStringWidth(units, 0, 6), FreeTypeWidth(file.c_str(), MSFont::PixelHeight(points), u"Update",
                                                               &ascent, &descent));
    }
}

TEST(GuiGdi, TextIsDrawnInTheCurrentColourAndUnderlinedByTheDescentRule) {
  // The arguments are top, height and descent. With the bottom at 30, descents of 2, 3 and 8 put
  // the line at 29, 28 and 25.
  EXPECT_EQ(MSFont::UnderlineY(10, 20, 2), 10 + 20 - 1);
  EXPECT_EQ(MSFont::UnderlineY(10, 20, 3), 10 + 20 - 2);
  EXPECT_EQ(MSFont::UnderlineY(10, 20, 8), 10 + 20 - 5);
  Surface s(200, 60);
  SmartPtr<Font> font = new MSFont(s.screen.Get(), FontDescriptor("Tahoma", Font::Underline, 24));
  s.g->SetFont(font.Get());
  s.g->SetColor(kRed);
  s.g->DrawString("Hi", 10, 5);
  int lineY = MSFont::UnderlineY(5, font->GetHeight(), font->GetDescent());
  int width = font->GetStringWidth("Hi");
  // The underline includes its end point, so it is one pixel longer than the text is wide; the
  // next pixel must still be white.
  for (int x = 10; x <= 10 + width; ++x)
    EXPECT_EQ(s.At(x, lineY), kRed) << x;
  EXPECT_EQ(s.At(10 + width + 1, lineY), kWhite);
  // Only rows above the underline are counted, so the line itself cannot stand in for missing
  // letters.
  int ink = 0;
  for (int y = 0; y < lineY; ++y)
    for (int x = 0; x < 200; ++x)
      ink += s.At(x, y) == kRed;
  EXPECT_GT(ink, 50) << "the letters themselves, in red";
}

TEST(GuiGdi, MaskedPicturesShowTheBackgroundWhereTheMaskIsSet) {
  SmartPtr<RawImage32> raw = new RawImage32(4, 2);
  // The upper row alternates between transparent pixels that still carry a colour and opaque green
  // ones; the lower row is all opaque blue.
  for (int x = 0; x < 4; ++x) {
    raw->SetPixel(x, 0, x % 2 ? 0xFF00FF00u : 0x00123456u); // alpha 0: transparent
    raw->SetPixel(x, 1, 0xFF0000FFu);
  }
  raw->SetTransparent(true);
  Surface s(6, 4);
  s.g->SetColor(0x808080);
  s.g->FillRect(0, 0, 6, 4);
  SmartPtr<NativeImage> native = raw->GetNative(s.screen.Get());
  ASSERT_TRUE(native && native->GetMask());
  // Drawn at (1,1), the picture's pixel (x,y) lands on (x + 1, y + 1): the blue at (4,2) is
  // picture pixel (3,1), and (0,0) is never touched.
  s.g->DrawImage(native.Get(), 1, 1);
  EXPECT_EQ(s.At(1, 1), 0x808080u);
  EXPECT_EQ(s.At(2, 1), 0x00FF00u);
  EXPECT_EQ(s.At(3, 1), 0x808080u);
  EXPECT_EQ(s.At(4, 2), 0x0000FFu);
  EXPECT_EQ(s.At(0, 0), 0x808080u);

  SmartPtr<RawImage32> back = native->GetRawImage();
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->IsTransparent());
  // The raw picture had 0x123456 here. The colour under a transparent pixel does not survive the
  // trip through the native image.
  EXPECT_EQ(back->GetPixel(0, 0), 0x00000000u) << "transparent pixels are black with alpha 0";
  EXPECT_EQ(back->GetPixel(1, 0), 0xFF00FF00u);
  EXPECT_EQ(back->GetPixel(2, 1), 0xFF0000FFu);

  SmartPtr<Image> copy = native->Duplicate();
  Surface t(6, 4);
  t.g->DrawImage(copy.Get(), 0, 0);
  // Transparent pixels are black in the native image, so a copy without its mask would show black
  // here instead of the white canvas.
  EXPECT_EQ(t.At(0, 0), kWhite) << "the copy shares the mask";
  EXPECT_EQ(t.At(1, 0), 0x00FF00u);
}

TEST(GuiGdi, EightBitPicturesUseTheirPaletteWithTheTransparentEntryBlack) {
  SmartPtr<Palette> palette = new Palette(3);
  (*palette)[0] = 0x112233, (*palette)[1] = 0xABCDEF, (*palette)[2] = 0xFFFFFF;
  SmartPtr<RawImage8> raw = new RawImage8(3, 1, palette.Get());
  // Pixel x holds index x, so each palette entry can be read back at its own position.
  for (int x = 0; x < 3; ++x)
    raw->SetPixel(x, 0, uint8_t(x));
  SmartPtr<DisplayContext> screen = new DisplayContext(nullptr);
  SmartPtr<NativeImage> plain = screen->CreateNativeImage(*raw);
  SmartPtr<RawImage32> pixels = plain->GetRawImage();
  EXPECT_EQ(pixels->GetPixel(0, 0) & 0xFFFFFF, 0x112233u);
  EXPECT_EQ(pixels->GetPixel(1, 0) & 0xFFFFFF, 0xABCDEFu);
  raw->SetTransparentIndex(1);
  // The picture is converted again because the first native image was made before the transparent
  // index was set. Entry 1 now turns black while entry 2 keeps its white.
  pixels = screen->CreateNativeImage(*raw)->GetRawImage();
  EXPECT_EQ(pixels->GetPixel(1, 0) & 0xFFFFFF, 0u);
  EXPECT_EQ(pixels->GetPixel(2, 0) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(GuiGdi, IconsNeedAMaskAndGiveTheirPicturesBack) {
  SmartPtr<DisplayContext> screen = new DisplayContext(nullptr);
  SmartPtr<NativeImage> bare = screen->CreateImage(4, 4);
  SmartPtr<NativeIcon> refused = bare->CreateIcon();
  // CreateIcon hands back an object even when it refuses, so the refusal has to be looked for in
  // the null icon handle.
  EXPECT_EQ(static_cast<MSNativeIcon *>(refused.Get())->GetIcon(), nullptr);

  RawImage1 bits(4, 4);
  // A set bit marks a transparent pixel, here only the upper left one.
  bits.SetBit(0, 0, true);
  bare->SetMask(screen->CreateNativeMask(bits).Get());
  bare->GetGraphics()->SetColor(0x00AA00);
  bare->GetGraphics()->FillRect(1, 0, 3, 4);
  SmartPtr<NativeIcon> icon = bare->CreateIcon();
  auto *ms = static_cast<MSNativeIcon *>(icon.Get());
  ASSERT_NE(ms->GetIcon(), nullptr);
  SmartPtr<MSNativeImage> again = ms->GetNativeImage();
  ASSERT_TRUE(again);
  SmartPtr<RawImage32> raw = again->GetRawImage();
  EXPECT_EQ(raw->GetPixel(0, 0) >> 24, 0u) << "masked";
  // The fill colour was given without alpha. The full alpha read back comes from the mask, which
  // leaves this pixel unmarked.
  EXPECT_EQ(raw->GetPixel(2, 2), 0xFF00AA00u);
}
