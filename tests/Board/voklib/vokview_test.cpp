// Views on the main plane: placement by origin and cel offsets, loop and cel clamping,
// drawing through the frame buffer with alpha and scale, hit tests.
#include "platform/cliprect.h"
#include "viewscene.h"
#include "voklib/vokprop.h"
#include "voklib/vokview.h"

namespace {
class Views : public ViewScene {};

// Each channel as the blended blitter computes it: d - (((d - s) * a) >> 8).
uint32_t Blend(uint32_t d, uint32_t s, int a) {
  // The top byte stays 0, because the loop stops after shifts 0, 8 and 16. Expected pixels
  // therefore carry no alpha.
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    int dc = static_cast<int>((d >> shift) & 0xFF), sc = static_cast<int>((s >> shift) & 0xFF);
    // The difference has to be signed, since a source brighter than the target makes it negative
    // and the shift then rounds down. With d = 0, s = 255 and a = 128, -32640 >> 8 is -128, so the
    // channel becomes 128. In the other direction, d = 255, s = 0 and a = 255 leave 1, not 0.
    out |= static_cast<uint32_t>((dc - (((dc - sc) * a) >> 8)) & 0xFF) << shift;
  }
  return out;
}

// Counts how often the base class calls its cel hook, so a test can tell a request from its
// clamped result.
struct CelCounter : vokProp {
  void OnCelChanged() override { ++changes; }
  int changes = 0;
};
} // namespace

TEST_F(Views, OffsetsPlaceTheRectAndScaleMultipliesThem) {
  // The outer braces list loops and the inner ones cels. Each cel is width, height, colour index
  // and then optional x and y offsets.
  AddSprite(500, {{{30, 20, 7, -10, -20}}});
  auto *view = new vokView;
  view->Init(500, 100, 100, 10, 1);
  EXPECT_EQ(view->GetCelXOffset(), -10) << "an offset, not the width";
  EXPECT_EQ(view->GetCelYOffset(), -20);
  EXPECT_EQ(view->GetCelWidth(), -10) << "the old name gives the offset too";
  // Origin plus offset: 100 - 10 = 90 across and 100 - 20 = 80 down.
  EXPECT_EQ(view->GetRect().left, 90);
  EXPECT_EQ(view->GetRect().top, 80);
  EXPECT_EQ(view->GetWidth(), 30);
  EXPECT_EQ(view->GetHeight(), 20);
  view->SetScale(2);
  // The offset is scaled before it is added to the origin: 100 + 2 * -10 = 80 and 100 + 2 * -20 =
  // 60.
  EXPECT_EQ(view->GetRect().left, 80);
  EXPECT_EQ(view->GetRect().top, 60);
  EXPECT_EQ(view->GetX(), 100) << "the origin stays";
}

TEST_F(Views, CelsAndLoopsAreClampedOnceAttached) {
  // Loop 0 has five cels of 4 x 4, loop 1 only two of 8 x 6. The differing counts and sizes make a
  // change of loop visible in both the cel and the rect.
  AddSprite(501, {{{4, 4, 1}, {4, 4, 2}, {4, 4, 3}, {4, 4, 4}, {4, 4, 5}}, {{8, 6, 9}, {8, 6, 10}}});
  auto *view = new vokView;
  view->SetCel(7);
  EXPECT_EQ(view->GetCel(), 7) << "unclamped until attached";
  view->Init(501, 10, 10, 1, 1);
  view->Show();
  EXPECT_EQ(view->GetCel(), 4);
  EXPECT_EQ(view->LastLoop(), 1);
  EXPECT_EQ(view->LastCel(), 4);
  view->SetCel(9);
  EXPECT_EQ(view->GetCel(), 4);
  view->SetLoop(1);
  EXPECT_EQ(view->GetLoop(), 1);
  EXPECT_EQ(view->LastCel(), 1);
  EXPECT_EQ(view->GetCel(), 1) << "kept inside the shorter loop";
  EXPECT_EQ(view->GetWidth(), 8) << "the rect fits the new loop's cel";
  view->SetLoop(5);
  EXPECT_EQ(view->GetLoop(), 1);
  // Cel 0 of loop 1 has colour 9 and covers columns 10 to 17 and rows 10 to 15, so (17, 15) is its
  // last pixel and column 18 is outside. The screen changes only with the next tick.
  view->SetCel(0);
  Ticks(1);
  EXPECT_EQ(At(10, 10), Colour(9));
  EXPECT_EQ(At(17, 15), Colour(9));
  EXPECT_EQ(At(18, 10), 0u);
}

TEST_F(Views, APropHearsEveryRequestForAnotherCel) {
  AddSprite(502, {{{4, 4, 1}, {4, 4, 2}, {4, 4, 3}, {4, 4, 4}, {4, 4, 5}}});
  auto *prop = new CelCounter;
  prop->Init(502, 0, 0, 1, 1);
  prop->SetCel(4);
  EXPECT_EQ(prop->changes, 1);
  prop->SetCel(4);
  EXPECT_EQ(prop->changes, 1) << "the same cel is no change";
  // The hook depends on the number asked for, before clamping: 9 differs from the current 4, so it
  // is called although the cel stays 4.
  prop->SetCel(9);
  EXPECT_EQ(prop->changes, 2) << "clamped back to 4, but asked for";
  EXPECT_EQ(prop->GetCel(), 4);
}

TEST_F(Views, DrawingHonoursAlphaScaleAndHiding) {
  AddSprite(503, {{{10, 10, 40}}});
  auto *view = new vokView;
  view->Init(503, 50, 50, 1, 1);
  view->Show();
  Ticks(1);
  EXPECT_EQ(At(50, 50), Colour(40));
  EXPECT_EQ(At(59, 59), Colour(40));
  EXPECT_EQ(At(60, 50), 0u);
  view->SetAlpha(128);
  Ticks(1);
  // The expected value blends over 0, so the plane must be repainted before the view is drawn.
  // Blending over the previous frame's opaque pixel would give another colour.
  EXPECT_EQ(At(55, 55), Blend(0, Colour(40), 128));
  view->SetAlpha(0);
  Ticks(1);
  EXPECT_EQ(At(55, 55), 0u) << "alpha 0 is not drawn";
  view->SetAlpha(255);
  view->SetScale(2);
  Ticks(1);
  // Over black, weight 255 returns the source unchanged: for a channel of 200, -51000 >> 8 rounds
  // down to -200, which gives 200. At scale 2 the 10 x 10 cel covers 50 to 69.
  EXPECT_EQ(At(69, 69), Blend(0, Colour(40), 255)) << "scale 2 blends with weight 255";
  EXPECT_EQ(At(70, 70), 0u);
  program.SavePicture("views-scaled");
  view->Hide();
  Ticks(1);
  EXPECT_EQ(At(55, 55), 0u);
  delete view;
  // This tick redraws the plane after the view is gone, so the plane must no longer refer to it.
  Ticks(1);
  EXPECT_EQ(At(55, 55), 0u);
}

TEST_F(Views, PixelHitTestAndMissingViews) {
  AddSprite(504, {{{10, 10, 0}}}); // index 0 codes as transparent
  auto *clear = new vokView;
  clear->Init(504, 0, 0, 1, 1);
  clear->Show();
  EXPECT_TRUE(clear->Contains(5, 5));
  clear->SetPixelHitTest(true);
  EXPECT_FALSE(clear->Contains(5, 5));
  auto *missing = new vokView;
  missing->Init(99999, 20, 20, 1, 2);
  missing->Show();
  EXPECT_EQ(missing->GetSprite(), nullptr);
  EXPECT_EQ(missing->LastCel(), 0);
  // With no cel to take a size from, the rect is set by hand and covers 20 to 24 both ways.
  missing->SetSize(5, 5);
  missing->SetPixelHitTest(true);
  EXPECT_TRUE(missing->Contains(22, 22)) << "the rect test without a sprite";
  RECT inner;
  // The RECT is passed in uninitialised, so the call has to write an empty one even when there is
  // no sprite.
  missing->GetInnerRect(inner);
  EXPECT_TRUE(IsRectEmpty(inner));
}

TEST_F(Views, APlanePictureIsDrawnAsItsBackgroundAndPlacesThePlane) {
  AddSprite(505, {{{440, 360, 60, 100, 60}}});
  AddSprite(506, {{{200, 100, 80}}});
  auto *picture = new vokPlane(false, gShell->GetMainPlane(), 10, 10);
  // The picture overrides the 10 x 10 size given at construction, and its offsets 100 and 60
  // become the plane's corner. Its last pixel is then (100 + 439, 60 + 359).
  picture->SetPicture(505, 0);
  picture->Show();
  EXPECT_EQ(picture->GetLeft(), 100);
  EXPECT_EQ(picture->GetTop(), 60);
  EXPECT_EQ(picture->GetWidth(), 440);
  EXPECT_EQ(picture->GetHeight(), 360);
  EXPECT_EQ(picture->GetCastSize(), 0) << "the picture is no member of the cast";
  Ticks(1);
  EXPECT_EQ(At(100, 60), Colour(60));
  EXPECT_EQ(At(539, 419), Colour(60));
  EXPECT_EQ(At(99, 60), 0u);
  picture->SetPicture(506, 0); // no offsets: the plane keeps its corner
  EXPECT_EQ(picture->GetLeft(), 100);
  EXPECT_EQ(picture->GetWidth(), 200);
  Ticks(1);
  EXPECT_EQ(At(150, 100), Colour(80));
  // This point lay inside the first picture but is outside the 200 x 100 one, so the area the
  // plane gave up must be repainted too.
  EXPECT_EQ(At(400, 300), 0u);
  picture->Clear();
  Ticks(1);
  EXPECT_EQ(At(150, 100), Colour(80)) << "clearing the cast keeps the picture";
  delete picture;
}

TEST_F(Views, CelGeometryOfAFrameWithCutCorners) {
  TexCel frame; // 10 x 10, opaque but for the four corners and a clear first column
  frame.width = frame.height = 10;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      bool corner = (x == 0 || x == 9) && (y == 0 || y == 9);
      frame.pixels.push_back(static_cast<uint8_t>(corner || x == 0 ? 0 : 5));
    }
  AddTexSprite(507, {{frame}});
  auto *view = new vokView;
  view->Init(507, 0, 0, 1, 1);
  int left = 0, top = 0, right = 0, bottom = 0;
  // A margin counts only lines that are clear throughout. Column 0 is, so left is 1; column 9 and
  // rows 0 and 9 still have opaque pixels between the corners.
  view->GetTransparentMargins(left, top, right, bottom);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(right, 0);
  EXPECT_EQ(bottom, 0);
  RECT opaque;
  view->GetOpaqueRect(opaque);
  EXPECT_EQ(opaque.left, 1);
  EXPECT_EQ(opaque.right, 10);
  RECT inner;
  view->GetInnerRect(inner);
  // Row 0 misses its corners (the sides shrink to 1..8), row 1 is whole; the right
  // search ends on the last fully opaque column, the bottom one past the last row.
  EXPECT_EQ(inner.left, 1);
  EXPECT_EQ(inner.top, 1);
  EXPECT_EQ(inner.right, 8);
  // Row 9 lacks its corners too, but it is opaque from column 1 to 8, so it belongs to the inner
  // rect and bottom is 9 + 1.
  EXPECT_EQ(inner.bottom, 10);
}
