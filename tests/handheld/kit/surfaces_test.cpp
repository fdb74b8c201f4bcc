#include "kit_fixture.h"
#include "wince/resources.h"

#include <vector>

class Surfaces : public KitTest {};

TEST_F(Surfaces, CopyRectangleKeysOnAPureTopLeftPixelEvenWithoutTheFlag) {
  uint16_t error = 0;
  KitWindow *target = CreateOffscreenWindow(20, 20, 0, &error);
  struct Case {
    uint16_t id;
    COLORREF corner, centre;
  } cases[] = {{1400, RGB(0, 122, 0), RGB(0xC0, 0x30, 0x30)}, {1402, RGB(0xE0, 0xE0, 0x40), RGB(0xE0, 0xE0, 0x40)}};
  for (const Case &c : cases) {
    KitBitmap *bitmap = GetBitmapResource(c.id);
    ASSERT_NE(bitmap, nullptr);
    bitmap->flags &= uint16_t(~kBitmapTransparent);
    KitWindow *source = CreateWindowFromBitmap(bitmap, &error);
    KitRect all{0, 0, 20, 20};
    KitWindow *previous = SetDrawWindow(target);
    SetForeColor(RGB(0, 122, 0));
    FillRectangle(&all);
    CopyRectangle(source, target, &all, 0, 0);
    EXPECT_EQ(GetPixelAt(0, 0), c.corner) << c.id;
    EXPECT_EQ(GetPixelAt(10, 10), c.centre) << c.id;
    SetDrawWindow(previous);
    DeleteWindow(source);
  }
  DeleteWindow(target);
}

TEST_F(Surfaces, CacheKeepsFourHundredBitmapsAndBuildsTheRestEachTime) {
  // 401 distinct ids over one picture.
  HRSRC picture = FindResourceW(nullptr, MAKEINTRESOURCEW(1402), RT_BITMAP);
  static std::vector<compat::ResourceEntry> extra;
  if (extra.empty()) {
    for (WORD id = 3000; id < 3000 + kBitmapCacheEntries + 1; ++id)
      extra.push_back({nullptr, 2, nullptr, id, static_cast<const BYTE *>(LoadResource(nullptr, picture)),
                       SizeofResource(nullptr, picture)});
    compat::RegisterResources(extra.data(), extra.size());
  }
  KitBitmap *first = GetBitmapResource(3000);
  for (WORD id = 3001; id < 3000 + kBitmapCacheEntries; ++id)
    ASSERT_NE(GetBitmapResource(id), nullptr);
  EXPECT_EQ(GetBitmapResource(3000), first);
  KitBitmap *beyond = GetBitmapResource(3000 + kBitmapCacheEntries);
  ASSERT_NE(beyond, nullptr);
  SetPixel(beyond->dc, 0, 0, RGB(1, 2, 3));
  KitBitmap *again = GetBitmapResource(3000 + kBitmapCacheEntries);
  EXPECT_EQ(GetPixel(again->dc, 0, 0), RGB(0xE0, 0xE0, 0x40)) << "built afresh, not found in the cache";
  EXPECT_EQ(GetBitmapResource(999), nullptr);
}

TEST_F(Surfaces, StringsAndTextMeasures) {
  EXPECT_EQ(compat::NarrowOf(GetStringResource(FourCC("tSTR"), 20)), "Hello");
  EXPECT_EQ(compat::NarrowOf(GetStringResource(FourCC("tSTR"), 22)), "");
  EXPECT_EQ(GetStringResource(FourCC("tAIB"), 20), nullptr);
  WCHAR text[16];
  EXPECT_EQ(compat::NarrowOf(LoadStringIndexed(20, 1, text, 16)), "Second");
  EXPECT_EQ(compat::NarrowOf(LoadStringIndexed(20, 5, text, 16)), "");
  auto hello = W("Hello");
  EXPECT_GT(GetCharsWidth(hello.c_str(), 0), GetCharsWidth(hello.c_str(), 2));
  EXPECT_GE(GetLineHeight(), GetFontHeight());
  EXPECT_EQ(compat::NarrowOf(GetErrorText(5)), "Unknown Error");
}
