// The abstract drawing surface: clip stack, translation, default shapes, fonts by descriptor.
#include "GuiTestDevice.h"
#include "ZANAPI/GUI/FontDescriptor.h"
#include "ZANAPI/GUI/SelectionColor.h"

#include <gtest/gtest.h>

#include <set>

using namespace gui_test;

namespace {
// The image is declared before g because g is bound to the image's own graphics. Tests check
// results in two ways: by the pixels in the image and by g.log, which holds drawing and clip calls
// as text.
struct Surface {
  SmartPtr<MemoryImage> image = new MemoryImage(40, 30);
  MemoryGraphics &g = *static_cast<MemoryGraphics *>(image->GetGraphics());

  // Gives the positions rather than a count, so a test can compare the exact shape.
  std::set<std::pair<int, int>> Lit(uint32_t colour) const {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < image->GetHeight(); ++y)
      for (int x = 0; x < image->GetWidth(); ++x)
        if (image->At(x, y) == colour)
          out.insert({x, y});
    return out;
  }
};

class CountingFont : public Font {
public:
  CountingFont() : Font(FontDescriptor("Face", 0, 10)) {}
  void Select(DisplayContext *) override { ++selects; }
  int selects = 0;
};
} // namespace

TEST(GuiGraphics, ClipStackIntersectsPushesAndPopsBackToTheFirst) {
  Surface s;
  s.g.PushClipRect(0, 0, 20, 20);
  // This spans x 10 to 29 and y 5 to 24. Cut by the first clip's 0 to 19, it leaves 10 by 15
  // pixels at (10,5).
  s.g.PushClipRect(10, 5, 20, 20);
  EXPECT_EQ(s.g.log.back(), "clip 10,5,10,15");
  s.g.PopClipRect();
  EXPECT_EQ(s.g.log.back(), "clip 0,0,20,20");
  s.g.PopClipRect();
  EXPECT_EQ(s.g.log.back(), "noclip");
  s.g.PopClipRect(); // on an empty stack it only clears
  EXPECT_EQ(s.g.log.back(), "noclip");
  EXPECT_TRUE(s.g.GetClipStack().empty());
}

TEST(GuiGraphics, DisjointClipsDrawNothingUntilOneIsPopped) {
  Surface s;
  s.g.SetColor(0x00FF00);
  s.g.PushClipRect(0, 0, 5, 5);
  // The two squares share no pixel, so the intersection is empty. It must act as a clip that
  // blocks everything, not as no clip at all.
  s.g.PushClipRect(10, 10, 5, 5);
  s.g.FillRect(0, 0, 40, 30);
  EXPECT_TRUE(s.Lit(0x00FF00).empty());
  s.g.PopClipRect();
  s.g.FillRect(0, 0, 40, 30);
  EXPECT_EQ(s.Lit(0x00FF00).size(), 25u);
}

TEST(GuiGraphics, TranslationMovesDrawingButNotEarlierClips) {
  Surface s;
  s.g.SetColor(0x0000FF);
  s.g.PushClipRect(0, 0, 12, 40);
  s.g.Translate(10, 20);
  // Moved by (10,20), the square covers x 10 to 14 and y 20 to 24; the clip ends at x 11 and
  // leaves two columns of five rows.
  s.g.FillRect(0, 0, 5, 5);
  std::set<std::pair<int, int>> expected;
  for (int y = 20; y < 25; ++y)
    for (int x = 10; x < 12; ++x) // the clip pushed before the translation stays at 0..11
      expected.insert({x, y});
  EXPECT_EQ(s.Lit(0x0000FF), expected);
  s.g.PopClipRect();
  // Popping the clip does not undo the translation, so the full 25 pixels appear at (10,20).
  s.g.FillRect(0, 0, 5, 5);
  EXPECT_EQ(s.Lit(0x0000FF).size(), 25u);
  EXPECT_EQ(s.g.log.back(), "fill 10,20,5,5 0000ff");
}

TEST(GuiGraphics, DottedRectSetsEverySecondEdgePixel) {
  Surface s;
  s.g.SetColor(0xFFFFFF);
  s.g.DrawDottedRect(0, 0, 5, 3);
  // The middle row stays dark: the side pixels (0,1) and (4,1) have an odd sum of coordinates,
  // while each lit pixel has an even one.
  std::set<std::pair<int, int>> expected = {{0, 0}, {2, 0}, {4, 0}, {0, 2}, {2, 2}, {4, 2}};
  EXPECT_EQ(s.Lit(0xFFFFFF), expected);
}

TEST(GuiGraphics, DefaultRectangleOutlineIsFourLinesToTheFarEdge) {
  Surface s;
  s.g.SetColor(0x123456);
  // The qualified name bypasses virtual dispatch, so the base class's own fallback runs. Its far
  // corner is position plus size, 1 + 3 and 2 + 4.
  s.g.Graphics::DoDrawRect(1, 2, 3, 4);
  // Only the last four entries are taken, so anything logged earlier does not matter.
  std::vector<std::string> lines(s.g.log.end() - 4, s.g.log.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"line 1,2,4,2 123456", "line 4,2,4,6 123456", "line 4,6,1,6 123456",
                                             "line 1,6,1,2 123456"}));
  s.g.log.clear();
  // The fallback fill draws one horizontal line per row, two for a height of 2.
  s.g.Graphics::DoFillRect(0, 0, 3, 2);
  EXPECT_EQ(s.g.log, (std::vector<std::string>{"line 0,0,3,0 123456", "line 0,1,3,1 123456"}));
}

TEST(GuiGraphics, SettingTheSameFontSelectsItOnce) {
  Surface s;
  SmartPtr<CountingFont> font = new CountingFont;
  s.g.SetFont(font.Get());
  s.g.SetFont(font.Get());
  EXPECT_EQ(font->selects, 1);
  EXPECT_EQ(font->GetStringWidth(GUIString("abc"), 0, 0), 0);
}

TEST(GuiGraphics, FontDescriptorsOrderBySizeStyleThenFaceWithoutCase) {
  // Each pair isolates one rule: a and b differ only in case, bold beats a by style although its
  // face sorts first, and larger beats bold by size although its style is lower.
  FontDescriptor a("Tahoma", 0, 8), b("TAHOMA", 0, 8), bold("Arial", 1, 8), larger("Arial", 0, 9);
  EXPECT_FALSE(a < b);
  EXPECT_FALSE(b < a);
  EXPECT_TRUE(a < bold);
  EXPECT_TRUE(bold < larger);
  EXPECT_TRUE(FontDescriptor("A", 0, 8) < FontDescriptor("b", 0, 8));
}

TEST(GuiGraphics, SelectionTextColourByMode) {
  const struct {
    int mode;
    uint32_t expected;
  } cases[] = {{0, 0x102030}, {1, 0xEFDFCF}, {2, 0x00FF00}, {7, 0xFFFFFF}};
  // Mode 0 keeps the given colour, mode 1 inverts it (0xFFFFFF - 0x102030 = 0xEFDFCF), mode 2
  // takes fixedTextColor, and the unlisted 7 ends up white.
  for (const auto &c : cases) {
    SelectionColor s;
    s.fixedTextColor = 0x00FF00;
    s.textMode = c.mode;
    EXPECT_EQ(s.GetTextColor(0x102030), c.expected) << c.mode;
  }
}
