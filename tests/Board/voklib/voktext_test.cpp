/*
 * Checks how vokText maps characters to glyphs, measures them, breaks lines, places the caret and
 * aligns what it draws. The fixture installs made-up fonts whose widths follow simple rules, so
 * the expected numbers can be worked out by hand. Tests of mapping and measuring use a bare
 * vokText, while those that wrap, redraw or align put one on the main plane through the Text
 * helper. The alignment test goes all the way to the frame buffer and looks for the ink.
 */
#include "platform/FrameBuffer.h"
#include "platform/VWindow.h"
#include "scene.h"
#include "testfonts.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"

#include <cstring>
#include <string>

namespace {
class TextTest : public Scene {
protected:
  void SetUp() override {
    Scene::SetUp();
    InstallTestFonts();
    gShell->GetMainPlane()->SetBackgroundColor(0, 0, 0); // a plane without a background draws nothing
  }
  // A text of font 31 (every character 6 wide) on the main plane, not yet drawn.
  vokText *Text(const char *s, int width, int height = 100, uint32_t align = kAlignLeft | kAlignTop) {
    // Places the text at the origin, so positions in the frame are also positions in the text's
    // box.
    return gShell->GetMainPlane()->AddText(nullptr, 1, s, 31, width, height, 0, 0, 5, align, -1);
  }
};

TEST_F(TextTest, FontKindsMapCharactersToGlyphs) {
  vokText text;
  // Glyph 0 stands for a character the font cannot show. The same code can lead to different
  // glyphs, as the mapping goes by the kind of font: 0x8E is glyph 0x7F in font 5 and stays 0x8E
  // in font 80.
  struct {
    int font, c, glyph;
  } cases[] = {{5, 'A', 'A'}, {5, 0x8E, 0x7F}, {5, 0xD5, 0x88}, {5, 0x80, 0}, {31, 0xA0, 0},
               {31, 0x85, 0}, {31, 0xE9, 0xC8}, {80, 0x8E, 0x8E}};
  for (auto c : cases) {
    text.SetFont(c.font);
    EXPECT_EQ(text.MapChar(c.c), c.glyph) << c.font << " " << c.c;
  }
  EXPECT_EQ(vokText::CharToUnicode(0x80), 0xFFFEu);
  EXPECT_EQ(vokText::CharToUnicode(0x99), 0x2122u);
  EXPECT_EQ(vokText::CharToUnicode(0xE9), 0xE9u);
}

TEST_F(TextTest, FontsMeasureFromTheirRectanglesOrCels) {
  vokText text;
  EXPECT_EQ(text.GetFont(), 31);
  EXPECT_EQ(text.GetFontKind(), kFontSheet);
  EXPECT_EQ(text.GetCharWidth('A', -1), 6);
  EXPECT_EQ(text.GetCharHeight('A'), 10);
  EXPECT_EQ(text.GetLineHeight(), 14);
  text.SetFont(5);
  EXPECT_EQ(text.GetFontKind(), kFontSheetRects);
  // In the rectangle fonts a glyph is (glyph % 3) + 4 wide: 'A' is 65, 65 % 3 = 2, so 6.
  EXPECT_EQ(text.GetCharWidth('A', 'B'), ('A' % 3) + 4);
  EXPECT_EQ(text.GetCharWidth(0x8E, -1), (0x7F % 3) + 4);
  EXPECT_EQ(text.GetCharHeight('A'), 12);
  EXPECT_EQ(text.GetLineHeight(), 15);
  text.SetFont(5, 30, {9, 9, 9}); // the same bitmap font in another size and colour: no change
  EXPECT_EQ(text.GetLineHeight(), 15);
  // -1 means no change and leaves font 5 in place.
  text.SetFont(-1);
  EXPECT_EQ(text.GetFont(), 5);
}

TEST_F(TextTest, MissingFontResourceFallsBackToFontTwoAndThenToNoFont) {
  vokText text;
  text.SetFont(9); // no "FONT" 9
  EXPECT_EQ(text.GetFont(), 2);
  EXPECT_EQ(text.GetLineHeight(), 13);
  EXPECT_EQ(text.GetCharWidth('B', -1), ('B' % 3) + 4);
  ResourceManager *m = gApplication->GetResourceManager();
  // With the fallback font gone too, a text must still work: it has no font and its characters
  // measure 0.
  m->FreeResource(m->GetResource(kResFONT, 2));
  text.SetFont(12);
  EXPECT_EQ(text.GetFontKind(), kFontNone);
  EXPECT_EQ(text.GetCharWidth('B', -1), 0);
}

// A "FONT" that claims more rectangles than the glyph table holds, or more than its data
// holds, keeps what fits: nothing is written past the table or read past the data.
TEST_F(TextTest, DamagedFontResourcesStayInsideTheGlyphTableAndTheirData) {
  // The last two numbers are the rectangles claimed and the rectangles present: 300 of 300 here,
  // 200 with only 3 below.
  auto tooMany = FontResourceBytes(900, 15, 300, 300);
  auto short3 = FontResourceBytes(900, 15, 200, 3);
  AddToCache(new Resource(kResFONT, 7, tooMany.data(), uint32_t(tooMany.size()), gApplication->GetResourceManager()));
  AddToCache(new Resource(kResFONT, 8, short3.data(), uint32_t(short3.size()), gApplication->GetResourceManager()));
  vokText text;
  text.SetFont(7);
  EXPECT_EQ(text.GetFont(), 7);
  // An oversized font still loads the glyphs that fit: 0xD5 maps to glyph 0x88, which is 136, and
  // 136 % 3 + 4 = 5.
  EXPECT_EQ(text.GetCharWidth(0xD5, -1), (0x88 % 3) + 4);
  text.SetFont(8);
  EXPECT_EQ(text.GetCharWidth(2, -1), (2 % 3) + 4);
  EXPECT_EQ(text.GetCharWidth('A', -1), 0); // past the three rectangles: an empty glyph
}

TEST_F(TextTest, LinesWrapAtBlanksAndCutLongWords) {
  // The end is one past the line's last character, and a line feed counts towards it but not
  // towards the width: "a\nb" gives 0 to 2 with a width of 6.
  struct Line {
    int start, end, width;
  };
  // At 6 a character, "abc def" needs 42 and breaks at its blank; the next line starts at 4, past
  // the blank. A box of 4 holds no character at all, yet each line still takes one, with width 0,
  // so that wrapping moves on.
  struct {
    const char *text;
    int boxWidth;
    std::vector<Line> lines;
  } cases[] = {
      {"abc def", 36, {{0, 3, 18}, {4, 7, 18}}},
      {"abcdefgh", 30, {{0, 5, 30}, {5, 8, 18}}},
      {"ab", 4, {{0, 1, 0}, {1, 2, 0}}},
      {"a\nb", 100, {{0, 2, 6}, {2, 3, 6}}},
      {"a\n", 100, {{0, 2, 6}}},
      {"ab  ", 100, {{0, 4, 24}}},
      {"ab   cd", 24, {{0, 4, 24}, {5, 7, 12}}}, // blanks that fit stay on the line
  };
  for (const auto &c : cases) {
    vokText *text = Text(c.text, c.boxWidth);
    std::vector<Line> lines;
    // Each line starts its search at the end of the one before, and the loop stops when a start
    // reaches the terminator. It would never stop if a line could end where it began.
    for (int at = 0;;) {
      Line line{};
      text->GetNextLine(at, line.start, line.end, line.width);
      if (!c.text[line.start])
        break;
      lines.push_back(line);
      at = line.end;
    }
    ASSERT_EQ(lines.size(), c.lines.size()) << c.text;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].start, c.lines[i].start) << c.text << " line " << i;
      EXPECT_EQ(lines[i].end, c.lines[i].end) << c.text << " line " << i;
      EXPECT_EQ(lines[i].width, c.lines[i].width) << c.text << " line " << i;
    }
    EXPECT_EQ(text->CountLines(), int(c.lines.size())) << c.text;
  }
  vokText *feed = Text("a\n", 100);
  // Without wrapping the line feed opens a second, empty line, 2 x 14; with wrapping that empty
  // line is not counted.
  EXPECT_EQ(feed->GetUnwrappedHeight(), 28);
  EXPECT_EQ(feed->GetWrappedHeight(), 14);
}

TEST_F(TextTest, StringOperationsRedrawOnlyOnChange) {
  vokText *text = Text("same", 100);
  Ticks(1);
  // The tick above left nothing to redraw, so a dirty rectangle here could only come from setting
  // the same string.
  text->SetText("same");
  EXPECT_EQ(program.window()->GetDirtyRectCount(), 0);
  text->SetText(nullptr);
  EXPECT_STREQ(text->GetText(), "");
  EXPECT_FALSE(text->CanDraw());
  text->SetNumber(-5);
  EXPECT_STREQ(text->GetText(), "-5");
  std::string longText(300, 'x');
  text->SetTextToFit(longText.c_str());
  EXPECT_EQ(std::strlen(text->GetText()), 300u);
  text->SetWidth(30);
  text->SetTextToFit("abcdefgh"); // 6 a character: fits while under 30
  EXPECT_STREQ(text->GetText(), "abcd");
  // Aligned right, the end of the string is kept and the front is cut, again four characters for
  // 24 of 30 pixels.
  text->SetAlignment(kAlignRight);
  text->SetTextToFit("abcdefgh");
  EXPECT_STREQ(text->GetText(), "efgh");
}

TEST_F(TextTest, CaretLandsOnTheNearerSideOfTheCharacter) {
  vokText *text = Text("abc def", 36);
  // Characters are 6 wide, so the caret goes to the far side from the third pixel on: x 2 gives 0,
  // x 3 gives 1. At y 20 the second line counts from index 4, so x 9 is one character and a half,
  // index 6.
  struct {
    int x, y, index;
  } cases[] = {{0, 0, 0}, {2, 0, 0}, {3, 0, 1}, {13, 0, 2}, {15, 0, 3}, {30, 0, 7},
               {2, 20, 4}, {8, 20, 5}, {9, 20, 6}, {100, 100, 7}};
  for (auto c : cases) {
    // Cleared for each row, so an index left by the previous one cannot pass for a result.
    text->SetCaretIndex(-1);
    text->SetCaretFromPoint(c.x, c.y);
    EXPECT_EQ(text->GetCaretIndex(), c.index) << c.x << "," << c.y;
  }
  vokText *centred = Text("ab", 100, 100, kAlignCenter | kAlignTop);
  centred->SetCaretFromPoint(44, 0); // the line starts at 44
  EXPECT_EQ(centred->GetCaretIndex(), 0);
  // The centred line starts at (100 - 12) / 2 = 44, so x 53 is 9 into it, the second half of the
  // 'b'.
  centred->SetCaretFromPoint(53, 0);
  EXPECT_EQ(centred->GetCaretIndex(), 2);
}

// The leftmost and topmost ink of a text drawn at the main plane's origin.
struct Ink {
  // The start values lie outside the area searched, so the first pixel found sets all four sides.
  int left = 10000, top = 10000, right = -1, bottom = -1;
};
// Compares the colour without the top byte of the pixel. All four sides are inclusive, so right is
// the last column with ink.
Ink FindInk(const FrameBuffer &fb, uint32_t rgb, int width, int height) {
  Ink ink;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if ((fb.GetPixel(x, y) & 0xFFFFFF) == rgb) {
        ink.left = std::min(ink.left, x);
        ink.top = std::min(ink.top, y);
        ink.right = std::max(ink.right, x);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheBox) {
  struct {
    uint32_t align;
    int left, top;
  } cases[] = {
      {kAlignLeft | kAlignTop, 0, 2},
      {kAlignRight | kAlignTop, 100 - 12, 2},
      {kAlignCenter | kAlignMiddle, 44, 43 + 2},
      {kAlignRight | kAlignBottom, 88, 100 - 14 + 2},
      {kAlignLeft | kAlignRight, 88, 2}, // the later flag wins
  };
  for (auto c : cases) {
    vokText *text = Text("ab", 100, 100, c.align);
    Ticks(1);
    Ink ink = FindInk(*program.frameBuffer(), kSheetInk, 120, 120);
    EXPECT_EQ(ink.left, c.left) << c.align;
    EXPECT_EQ(ink.top, c.top) << c.align;
    EXPECT_EQ(ink.right, c.left + 10) << c.align; // two 5-pixel glyphs one blank column apart
    // The text has to go, and a tick has to clear it from the frame, or its ink would be found in
    // the next case.
    gShell->GetMainPlane()->RemoveText(text, -1);
    Ticks(1);
  }
}
} // namespace
