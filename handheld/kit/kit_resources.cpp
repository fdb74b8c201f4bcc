/*
 * Serves bitmaps and strings from the program's resources, and creates and measures fonts. A
 * bitmap request goes through the cache; a miss reads the size, creates a surface and copies the
 * picture into it, and the surface stays the cache's until ReleaseBitmapCache. Text measuring
 * opens the draw window's context for each call, and GetCharsWidth applies the narrowed font
 * through NarrowTextScope, as DrawChars does.
 */
#include "handheld/kit/kit_resources.h"

#include "handheld/kit/kit_state.h"
#include "handheld/kit/kit_system.h"
#include "wince/resources.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace kit {

namespace {
struct CacheEntry {
  uint16_t id = 0;
  KitBitmap *bitmap = nullptr;
};
CacheEntry cache[kBitmapCacheEntries];
// The bitmaps built past the cache's end: never found again, freed with the cache.
std::vector<KitBitmap *> uncached;

KitBitmap *BuildBitmap(uint16_t id) {
  int16_t width = 0, height = 0;
  // The size comes first because the surface must exist before LoadBitmapInto can copy to its
  // context. A missing resource ends here, before a surface is created.
  if (!GetBitmapSize(id, &width, &height))
    return nullptr;
  uint16_t error = 0;
  KitBitmap *bitmap = CreateBitmap(width, height, 16, nullptr, &error);
  if (bitmap)
    LoadBitmapInto(bitmap->dc, id);
  return bitmap;
}

const WCHAR kUnknownError[] = {'U', 'n', 'k', 'n', 'o', 'w', 'n', ' ', 'E', 'r', 'r', 'o', 'r', 0};
} // namespace

void *GetResource(uint32_t type, uint16_t id) { return type == FourCC("Tbmp") ? GetBitmapResource(id) : nullptr; }

const WCHAR *GetStringResource(uint32_t type, uint16_t id) {
  if (type != FourCC("tSTR"))
    return nullptr;
  WCHAR *buffer = Kit().stringBuffer;
  // Cleared first so that a missing string gives empty text, not what an earlier call left. The
  // count is in bytes and comes before the value. Each successful lookup replaces the text
  // answered before.
  MemSet(buffer, sizeof Kit().stringBuffer, 0);
  LoadStringW(Kit().instance, id, buffer, 256);
  return buffer;
}

WCHAR *LoadStringIndexed(uint16_t baseId, uint16_t index, WCHAR *destination, uint16_t capacity) {
  if (!destination || capacity == 0)
    return destination;
  if (LoadStringW(Kit().instance, UINT(baseId + index), destination, capacity) == 0)
    destination[0] = 0;
  return destination;
}

KitBitmap *GetBitmapResource(uint16_t id) {
  int free = -1;
  for (int i = 0; i < kBitmapCacheEntries; ++i) {
    // Slots fill from the front and are emptied only all together, so the first empty one ends the
    // search: no id can lie beyond it.
    if (!cache[i].bitmap) {
      free = i;
      break;
    }
    if (cache[i].id == id)
      return cache[i].bitmap;
  }
  KitBitmap *bitmap = BuildBitmap(id);
  if (!bitmap)
    return nullptr;
  if (free >= 0)
    cache[free] = {id, bitmap};
  else
    uncached.push_back(bitmap);
  return bitmap;
}

bool GetBitmapSize(uint16_t id, int16_t *width, int16_t *height) {
  HBITMAP bitmap = LoadBitmapW(Kit().instance, MAKEINTRESOURCEW(id));
  BITMAP b{};
  bool found = bitmap && GetObjectW(bitmap, sizeof b, &b) != 0;
  DeleteObject(bitmap);
  *width = found ? int16_t(b.bmWidth) : 0;
  *height = found ? int16_t(b.bmHeight) : 0;
  return found;
}

void LoadBitmapInto(HDC dc, uint16_t id) {
  HBITMAP bitmap = LoadBitmapW(Kit().instance, MAKEINTRESOURCEW(id));
  if (!bitmap)
    return;
  BITMAP b{};
  GetObjectW(bitmap, sizeof b, &b);
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(source, bitmap);
  // The destination clips, so the picture's own size covers what the client area would.
  BitBlt(dc, 0, 0, b.bmWidth, b.bmHeight, source, 0, 0, SRCCOPY);
  SelectObject(source, previous);
  DeleteDC(source);
  DeleteObject(bitmap);
}

void ReleaseBitmapCache() {
  for (CacheEntry &entry : cache) {
    // DeleteBitmap accepts null, which covers the unused slots. Pointers that GetBitmapResource
    // gave out are invalid from here on.
    DeleteBitmap(entry.bitmap);
    entry = {};
  }
  for (KitBitmap *bitmap : uncached)
    DeleteBitmap(bitmap);
  uncached.clear();
}

int16_t GetLineHeight() {
  WindowDC dc(Kit().drawWindow);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc.get(), &tm);
  return int16_t(tm.tmHeight + tm.tmExternalLeading);
}

int32_t GetFontHeight() {
  WindowDC dc(Kit().drawWindow);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc.get(), &tm);
  return tm.tmHeight;
}

int16_t GetCharsWidth(const WCHAR *text, uint16_t length) {
  WindowDC dc(Kit().drawWindow);
  NarrowTextScope narrow(dc.get());
  RECT r{0, 0, 0, 0};
  // DT_CALCRECT measures without drawing, and DT_NOPREFIX counts an ampersand as a character.
  // Length 0 becomes -1, which measures up to the terminator.
  DrawTextW(dc.get(), text, length ? int(length) : -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  return int16_t(r.right - r.left);
}

HFONT CreateScaledFont(HDC dc, const WCHAR *faceName, int32_t size, int32_t width, uint16_t style, bool logicalPixels) {
  int saved = SaveDC(dc);
  double dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  if (!logicalPixels) {
    int mmX = GetDeviceCaps(dc, 4 /*HORZSIZE*/), mmY = GetDeviceCaps(dc, 6 /*VERTSIZE*/);
    if (mmX > 0 && mmY > 0) {
      // Resolution from the physical size: 240 pixels over 60 mm give 101.6 dots per inch.
      dpiX = 25.4 * GetDeviceCaps(dc, HORZRES) / mmX;
      dpiY = 25.4 * GetDeviceCaps(dc, VERTRES) / mmY;
    }
  }
  double h = std::trunc(size * dpiY / 72), w = std::trunc(width * dpiX / 72);
  LOGFONTW log{};
  // Sizes are tenths of a point: 90 at 96 dots per inch gives h = 120 and a height of -12. The
  // minus sign asks for character height rather than cell height.
  log.lfHeight = -LONG(std::abs(h) * 0.1 + 0.5);
  log.lfWeight = (style & 1) ? FW_BOLD : FW_NORMAL;
  log.lfItalic = (style & 2) != 0;
  log.lfUnderline = (style & 4) != 0;
  log.lfStrikeOut = (style & 8) != 0;
  for (int i = 0; faceName && faceName[i] && i < LF_FACESIZE - 1; ++i)
    log.lfFaceName[i] = faceName[i];
  HFONT font = CreateFontIndirectW(&log);
  if (width != 0 && h != 0 && font) {
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, previous);
    DeleteObject(font);
    // The font made at its natural width supplies the average character width to scale. Width 60
    // with size 90 at 96 dots per inch gives w = 80 and h = 120, so an average of 6 pixels becomes
    // 4.
    log.lfWidth = LONG(std::abs(w) / std::abs(h) * tm.tmAveCharWidth + 0.5);
    font = CreateFontIndirectW(&log);
  }
  RestoreDC(dc, saved);
  return font;
}

HFONT SelectGameFont(HDC dc) {
  static const struct {
    uint16_t id;
    const char *face;
    int32_t size;
  } fonts[] = {{1, "Arial Bold", 12}, {7, "New Times Roman", 140}};
  const char *face = "Arial";
  int32_t size = 90;
  for (const auto &f : fonts)
    if (f.id == Kit().fontId)
      face = f.face, size = f.size;
  HFONT font = CreateScaledFont(dc, WideText(face).c_str(), size, 0, 0, true);
  // The new font stays selected and the previous one is answered; selecting that back gives the
  // caller the new font to delete.
  return static_cast<HFONT>(SelectObject(dc, font));
}

void SetGameFontId(uint16_t id) { Kit().fontId = id; }

void SetNarrowText(int32_t width) { Kit().narrowText = width; }

NarrowTextScope::NarrowTextScope(HDC dc) : dc_(dc) {
  // font_ stays null here, which tells the destructor that there is nothing to undo.
  if (Kit().narrowText <= 0 || !dc)
    return;
  font_ = CreateScaledFont(dc, WideText("Arial").c_str(), 90, Kit().narrowText, 0, true);
  if (font_)
    previous_ = SelectObject(dc, font_);
}

NarrowTextScope::~NarrowTextScope() {
  if (!font_)
    return;
  SelectObject(dc_, previous_);
  DeleteObject(font_);
}

// The system's message texts are not available here; every code takes the fallback.
const WCHAR *GetErrorText(DWORD) { return kUnknownError; }
} // namespace kit
