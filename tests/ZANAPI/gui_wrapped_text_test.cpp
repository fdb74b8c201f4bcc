// Wrapped text: line records for a width, breaks at spaces, inside words and at line
// ends, the measured size, and painting line by line.
#include "ZANAPI/GUI/WrappedText.h"
#include "GuiWidgetTestUtil.h"

using namespace gui_test;

namespace {
struct Countingfont : FixedFont {
  int GetCharWidth(char16_t c) override {
    ++measures;
    return FixedFont::GetCharWidth(c);
  }
  int measures = 0;
};

struct Lines {
  std::vector<std::array<int, 3>> records;
  int width, height;
};

Lines Wrap(const char *text, int wrapWidth, bool wrap = true) {
  SmartPtr<WrappedText> t = new WrappedText;
  t->SetFont(new FixedFont);
  t->SetWrap(wrap);
  t->SetWrapWidth(wrapWidth);
  t->SetText(text);
  Lines out{{}, t->GetWidth(), t->GetHeight()};
  for (auto &l : t->GetLines())
    out.records.push_back({l.end, l.next, l.width});
  return out;
}
} // namespace

TEST(GuiWrappedText, BreaksAtSpacesInsideLongWordsAndAtLineEnds) {
  struct Case {
    const char *text;
    int wrapWidth;
    std::vector<std::array<int, 3>> records;
    int width, height;
  } cases[] = {
      {"abc def", 30, {{3, 4, 18}}, 18, 24},                // five units fit, six do not
      {"abcdefgh", 20, {{3, 3, 18}, {6, 6, 18}}, 18, 36},   // broken inside the word
      {"ab\r\ncd", 100, {{2, 4, 12}}, 12, 24},              // CR LF is one break
      {"ab\n", 100, {{2, 3, 12}}, 12, 24},                  // a final line feed adds a line
      {"a\n\nb", 100, {{1, 2, 6}, {2, 3, 0}}, 6, 36},       // an empty line between
      {"MM", 8, {{0, 0, 0}, {1, 1, 0}}, 0, 36},             // units wider than the width: not counted
      {"one", 100, {}, 18, 12},
  };
  for (auto &c : cases) {
    Lines l = Wrap(c.text, c.wrapWidth);
    EXPECT_EQ(l.records, c.records) << c.text;
    EXPECT_EQ(l.width, c.width) << c.text;
    EXPECT_EQ(l.height, c.height) << c.text;
  }
}

TEST(GuiWrappedText, WithWrappingOffALineFeedIsMeasuredLikeAnyUnit) {
  Lines l = Wrap("ab\ncd", 10, false);
  EXPECT_TRUE(l.records.empty());
  EXPECT_EQ(l.width, 30);
  EXPECT_EQ(l.height, 12);
}

TEST(GuiWrappedText, RaisingTheWidthOfOneLineKeepsItLoweringItWraps) {
  SmartPtr<WrappedText> t = new WrappedText;
  SmartPtr<Countingfont> font = new Countingfont;
  t->SetText("abc def");
  t->SetFont(font.Get());
  t->SetWrapWidth(100);
  int measured = font->measures;
  t->SetWrapWidth(200);
  EXPECT_EQ(font->measures, measured);
  t->SetWrapWidth(30);
  EXPECT_GT(font->measures, measured);
  EXPECT_EQ(t->GetLines().size(), 1u);
  t->SetWrapWidth(-4); // zero: nothing changes
  EXPECT_EQ(t->GetLines().size(), 1u);
}

TEST(GuiWrappedText, WithoutAFontNothingIsMeasuredOrDrawn) {
  SmartPtr<WrappedText> t = new WrappedText;
  t->SetWrapWidth(50);
  t->SetText("abc");
  EXPECT_EQ(t->GetWidth(), 0);
  SmartPtr<MemoryImage> surface = new MemoryImage(10, 10);
  t->Paint(*surface->GetGraphics(), 0, 0);
  EXPECT_EQ(surface->GetGraphics()->GetFont(), nullptr);
}

TEST(GuiWrappedText, CentredLinesAreCentredWithinTheWidestLine) {
  SmartPtr<WrappedText> t = new WrappedText;
  SmartPtr<FixedFont> font = new FixedFont;
  t->SetFont(font.Get());
  t->SetWrapWidth(40);
  t->SetText("abcde fg");
  t->SetCentered(true);
  SmartPtr<MemoryImage> surface = new MemoryImage(10, 10);
  t->Paint(*surface->GetGraphics(), 5, 7);
  EXPECT_EQ(font->drawn, (std::vector<std::string>{"abcde@5,7", "fg@14,19"}));
  font->drawn.clear();
  t->SetCentered(false);
  t->Paint(*surface->GetGraphics(), 5, 7);
  EXPECT_EQ(font->drawn, (std::vector<std::string>{"abcde@5,7", "fg@5,19"}));
}
