// Resources and text of the handheld model: bitmaps through a cache of 400 entries,
// string-table texts, and text measuring in the draw window's current font.
#pragma once
#include "handheld/kit/kit_window.h"

#include <cstdint>

namespace kit {

constexpr int kBitmapCacheEntries = 400;

void *GetResource(uint32_t type, uint16_t id);        // 'Tbmp': a KitBitmap; others: null
const WCHAR *GetStringResource(uint32_t type, uint16_t id); // 'tSTR': the shared 256-unit buffer
WCHAR *LoadStringIndexed(uint16_t baseId, uint16_t index, WCHAR *destination, uint16_t capacity);
// Null for a missing resource. Past the cache's 400 entries a bitmap is built on every
// request; it stays valid until the next such request.
KitBitmap *GetBitmapResource(uint16_t id);
bool GetBitmapSize(uint16_t id, int16_t *width, int16_t *height);
void LoadBitmapInto(HDC dc, uint16_t id);
void ReleaseBitmapCache(); // frees every cached bitmap

int16_t GetLineHeight();
int32_t GetFontHeight();
int16_t GetCharsWidth(const WCHAR *text, uint16_t length);
HFONT CreateScaledFont(HDC dc, const WCHAR *faceName, int32_t size, int32_t width, uint16_t style,
                       bool logicalPixels);
HFONT SelectGameFont(HDC dc); // by the current font id
void SetGameFontId(uint16_t id);
// Draws and measures the kit's text in font 0 ("Arial", 9 points) narrowed to `width`
// tenths of a point a character (90 is its own width); 0 goes back to the context's font.
void SetNarrowText(int32_t width);
// Selects the narrowed font into the context while it lives, when one is set.
class NarrowTextScope {
public:
  explicit NarrowTextScope(HDC dc);
  ~NarrowTextScope();
  NarrowTextScope(const NarrowTextScope &) = delete;
  NarrowTextScope &operator=(const NarrowTextScope &) = delete;

private:
  HDC dc_;
  HFONT font_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};
const WCHAR *GetErrorText(DWORD error);
} // namespace kit
