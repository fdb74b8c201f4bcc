/*
 * Exercises the kit's surfaces on the KitTest fixture: copying between windows with a key colour,
 * the bitmap cache up to and past its capacity, and string resources with text measures. The
 * copying test puts back the previous draw window before it deletes a source window, since drawing
 * goes to one current window.
 */
#include "kit_fixture.h"
#include "wince/resources.h"

#include <vector>

class Surfaces : public KitTest {};

TEST_F(Surfaces, CopyRectangleKeysOnAPureTopLeftPixelEvenWithoutTheFlag) {
  uint16_t error = 0;
  kit::KitWindow *target = kit::CreateOffscreenWindow(20, 20, 0, &error);
  struct Case {
    uint16_t id;
    COLORREF corner, centre;
  } cases[] = {{1400, RGB(0, 122, 0), RGB(0xC0, 0x30, 0x30)}, {1402, RGB(0xE0, 0xE0, 0x40), RGB(0xE0, 0xE0, 0x40)}};
  for (const Case &c : cases) {
    kit::KitBitmap *bitmap = kit::GetBitmapResource(c.id);
    ASSERT_NE(bitmap, nullptr);
    // With the flag cleared, a pixel left out of the copy can only come from the rule about the
    // top-left pixel.
    bitmap->flags &= uint16_t(~kit::kBitmapTransparent);
    kit::KitWindow *source = kit::CreateWindowFromBitmap(bitmap, &error);
    kit::KitRect all{0, 0, 20, 20};
    kit::KitWindow *previous = kit::SetDrawWindow(target);
    // The fill shows through wherever the copy skips a pixel: 1400 must leave it at the corner and
    // cover it in the centre, while 1402 must cover it at both points.
    kit::SetForeColor(RGB(0, 122, 0));
    kit::FillRectangle(&all);
    kit::CopyRectangle(source, target, &all, 0, 0);
    EXPECT_EQ(kit::GetPixelAt(0, 0), c.corner) << c.id;
    EXPECT_EQ(kit::GetPixelAt(10, 10), c.centre) << c.id;
    kit::SetDrawWindow(previous);
    kit::DeleteWindow(source);
  }
  kit::DeleteWindow(target);
}

TEST_F(Surfaces, CacheKeepsFourHundredBitmapsAndBuildsTheRestEachTime) {
  // 401 distinct ids over one picture.
  HRSRC picture = FindResourceW(nullptr, MAKEINTRESOURCEW(1402), RT_BITMAP);
  // Filled and registered on the first run only, so repeating the test in one process does not
  // register the ids twice.
  static std::vector<compat::ResourceEntry> extra;
  if (extra.empty()) {
    for (WORD id = 3000; id < 3000 + kit::kBitmapCacheEntries + 1; ++id)
      extra.push_back({nullptr, 2, nullptr, id, static_cast<const BYTE *>(LoadResource(nullptr, picture)),
                       SizeofResource(nullptr, picture)});
    compat::RegisterResources(extra.data(), extra.size());
  }
  kit::KitBitmap *first = kit::GetBitmapResource(3000);
  // Together with 3000 these are exactly kBitmapCacheEntries ids, 3000 to 3399 with the 400 of the
  // test's name; the next id is the first past the capacity.
  for (WORD id = 3001; id < 3000 + kit::kBitmapCacheEntries; ++id)
    ASSERT_NE(kit::GetBitmapResource(id), nullptr);
  EXPECT_EQ(kit::GetBitmapResource(3000), first);
  kit::KitBitmap *beyond = kit::GetBitmapResource(3000 + kit::kBitmapCacheEntries);
  ASSERT_NE(beyond, nullptr);
  // Marks this one bitmap: a second request answered from the cache would show the mark, a new
  // build shows the picture's own colour.
  SetPixel(beyond->dc, 0, 0, RGB(1, 2, 3));
  kit::KitBitmap *again = kit::GetBitmapResource(3000 + kit::kBitmapCacheEntries);
  EXPECT_EQ(GetPixel(again->dc, 0, 0), RGB(0xE0, 0xE0, 0x40)) << "built afresh, not found in the cache";
  EXPECT_EQ(GetPixel(beyond->dc, 0, 0), RGB(1, 2, 3)) << "a bitmap answered past the cache stays as its caller left it";
  EXPECT_EQ(kit::GetBitmapResource(999), nullptr);
}

TEST_F(Surfaces, StringsAndTextMeasures) {
  EXPECT_EQ(compat::NarrowOf(kit::GetStringResource(kit::FourCC("tSTR"), 20)), "Hello");
  EXPECT_EQ(compat::NarrowOf(kit::GetStringResource(kit::FourCC("tSTR"), 22)), "");
  EXPECT_EQ(kit::GetStringResource(kit::FourCC("tAIB"), 20), nullptr);
  WCHAR text[16];
  EXPECT_EQ(compat::NarrowOf(kit::LoadStringIndexed(20, 1, text, 16)), "Second");
  EXPECT_EQ(compat::NarrowOf(kit::LoadStringIndexed(20, 5, text, 16)), "");
  auto hello = W("Hello");
  EXPECT_GT(kit::GetCharsWidth(hello.c_str(), 0), kit::GetCharsWidth(hello.c_str(), 2));
  EXPECT_GE(kit::GetLineHeight(), kit::GetFontHeight());
  EXPECT_EQ(compat::NarrowOf(kit::GetErrorText(5)), "Unknown Error");
}
