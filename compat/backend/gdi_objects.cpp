#include "win32/print.h"
#include "backend/gdi_objects.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <utility>

namespace compat {
namespace {
// Never destroyed: objects freed by other static destructors are still looked up.
std::unordered_set<GdiObject *> &LiveObjects() {
  static auto *objects = new std::unordered_set<GdiObject *>;
  return *objects;
}
std::unordered_set<DeviceContext *> &LiveContexts() {
  static auto *contexts = new std::unordered_set<DeviceContext *>;
  return *contexts;
}

template <class T> T *Live(HGDIOBJ handle) {
  auto *object = reinterpret_cast<GdiObject *>(handle);
  return object && LiveObjects().count(object) ? static_cast<T *>(object) : nullptr;
}

template <class T> T *Stock(T *object) {
  object->stock = true;
  LiveObjects().insert(object);
  return object;
}

// Stock brushes and pens: a colour, or nothing (hollow).
struct StockEntry {
  int index;
  COLORREF colour;
  bool hollow;
};

template <class T, size_t N> T *StockFrom(const StockEntry (&table)[N], T *(&made)[N], int index) {
  for (size_t i = 0; i < N; ++i) {
    if (table[i].index != index)
      continue;
    if (!made[i]) {
      made[i] = Stock(new T);
      made[i]->colour = table[i].colour;
      made[i]->hollow = table[i].hollow;
    }
    return made[i];
  }
  return nullptr;
}

BrushObject *StockBrush(int index) {
  static const StockEntry table[] = {{WHITE_BRUSH, RGB(255, 255, 255), false}, {LTGRAY_BRUSH, RGB(192, 192, 192), false},
                                     {GRAY_BRUSH, RGB(128, 128, 128), false},  {DKGRAY_BRUSH, RGB(64, 64, 64), false},
                                     {BLACK_BRUSH, RGB(0, 0, 0), false},       {NULL_BRUSH, 0, true}};
  static BrushObject *brushes[std::size(table)] = {};
  return StockFrom(table, brushes, index);
}

PenObject *StockPen(int index) {
  static const StockEntry table[] = {{WHITE_PEN, RGB(255, 255, 255), false}, {BLACK_PEN, 0, false}, {NULL_PEN, 0, true}};
  static PenObject *pens[std::size(table)] = {};
  return StockFrom(table, pens, index);
}

BitmapObject *StockBitmap() {
  static BitmapObject *bitmap = Stock(MakeBitmap(1, 1).release());
  return bitmap;
}

PaletteObject *StockPalette() {
  static PaletteObject *palette = Stock(new PaletteObject);
  return palette;
}

void Hold(GdiObject *object) {
  if (object)
    ++object->selections;
}
void Drop(GdiObject *object) {
  if (object)
    --object->selections;
}
void HoldState(const DcState &s) {
  Hold(s.bitmap), Hold(s.brush), Hold(s.font), Hold(s.palette), Hold(s.pen);
}
void DropState(const DcState &s) {
  Drop(s.bitmap), Drop(s.brush), Drop(s.font), Drop(s.palette), Drop(s.pen);
}

DeviceContext *NewContext() {
  auto *dc = new DeviceContext;
  dc->state.bitmap = StockBitmap();
  dc->state.brush = StockBrush(WHITE_BRUSH);
  dc->state.font = StockFont();
  dc->state.palette = StockPalette();
  dc->state.pen = StockPen(BLACK_PEN);
  HoldState(dc->state);
  LiveContexts().insert(dc);
  return dc;
}

template <class T> T *Swap(T *&slot, T *replacement) {
  T *previous = slot;
  Drop(previous);
  slot = replacement;
  Hold(replacement);
  return previous;
}
} // namespace

void BitmapObject::SetBit(int x, int y, bool on) {
  uint8_t &byte = Row(y)[x >> 3];
  uint8_t bit = uint8_t(0x80 >> (x & 7));
  byte = on ? byte | bit : byte & ~bit;
}

uint32_t BitmapObject::Get(int x, int y) {
  uint8_t *row = Row(y);
  if (bitsPerPixel == 32)
    return reinterpret_cast<uint32_t *>(row)[x] & 0xFFFFFF;
  uint8_t index = bitsPerPixel == 1 ? uint8_t(Bit(x, y)) : row[x];
  return index < colours.size() ? colours[index] : 0;
}

void BitmapObject::Put(int x, int y, uint32_t pixel) {
  uint8_t *row = Row(y);
  if (bitsPerPixel == 32) {
    reinterpret_cast<uint32_t *>(row)[x] = pixel;
    return;
  }
  // The nearest entry of the colour table.
  size_t best = 0;
  long bestDistance = -1;
  for (size_t i = 0; i < colours.size(); ++i) {
    long dr = long(colours[i] >> 16 & 0xFF) - long(pixel >> 16 & 0xFF);
    long dg = long(colours[i] >> 8 & 0xFF) - long(pixel >> 8 & 0xFF);
    long db = long(colours[i] & 0xFF) - long(pixel & 0xFF);
    long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance)
      best = i, bestDistance = d;
  }
  if (bitsPerPixel == 1)
    SetBit(x, y, best != 0);
  else
    row[x] = uint8_t(best);
}

void BitmapObject::Fill(const RECT &r, uint32_t pixel) {
  int left = std::max<int>(r.left, 0), right = std::min<int>(r.right, width);
  int top = std::max<int>(r.top, 0), bottom = std::min<int>(r.bottom, height);
  for (int y = top; y < bottom; ++y) {
    if (bitsPerPixel == 32) {
      auto *row = reinterpret_cast<uint32_t *>(Row(y));
      std::fill(row + left, row + std::max(left, right), pixel);
    } else {
      for (int x = left; x < right; ++x)
        Put(x, y, pixel);
    }
  }
}

std::unique_ptr<BitmapObject> MakeBitmap(int width, int height) { return MakeBitmap(width, height, 32); }

std::unique_ptr<BitmapObject> MakeBitmap(int width, int height, int bitsPerPixel) {
  auto bitmap = std::make_unique<BitmapObject>();
  bitmap->width = width;
  bitmap->height = height;
  bitmap->bitsPerPixel = bitsPerPixel;
  bitmap->stride = bitsPerPixel == 1 ? ((width + 31) / 32) * 4 : width * 4;
  bitmap->storage.assign(size_t(bitmap->stride) * size_t(height), 0);
  if (bitsPerPixel == 1)
    bitmap->colours = {0x000000, 0xFFFFFF};
  return bitmap;
}

RECT DrawBounds(DeviceContext *dc) {
  BitmapObject *target = dc ? dc->state.bitmap : nullptr;
  RECT r{0, 0, target ? target->width : 0, target ? target->height : 0};
  auto limit = [&r](const RECT &by) {
    r = {std::max(r.left, by.left), std::max(r.top, by.top), std::min(r.right, by.right),
         std::min(r.bottom, by.bottom)};
  };
  if (dc && dc->state.clipped)
    limit(dc->state.clip);
  if (dc && dc->painting)
    limit(dc->paintArea);
  if (r.right < r.left)
    r.right = r.left;
  if (r.bottom < r.top)
    r.bottom = r.top;
  return r;
}

GdiObject *LiveObject(HGDIOBJ handle) { return Live<GdiObject>(handle); }
void LiveObjectsInsert(GdiObject *object) { LiveObjects().insert(object); }

DeviceContext *Dc(HDC handle) {
  auto *dc = reinterpret_cast<DeviceContext *>(handle);
  return dc && LiveContexts().count(dc) ? dc : nullptr;
}

BitmapObject *Target(HDC handle) {
  DeviceContext *dc = Dc(handle);
  return dc ? dc->state.bitmap : nullptr;
}

HDC CreateFixedDC(BitmapObject *bitmap, HWND window) {
  DeviceContext *dc = NewContext();
  Swap(dc->state.bitmap, bitmap);
  dc->fixedBitmap = true;
  dc->window = window;
  return reinterpret_cast<HDC>(dc);
}
} // namespace compat

using namespace compat;

HDC CreateCompatibleDC(HDC) { return reinterpret_cast<HDC>(NewContext()); }

BOOL DeleteDC(HDC handle) {
  if (compat::DeletePrinterDC(handle))
    return TRUE;
  DeviceContext *dc = Dc(handle);
  if (!dc)
    return FALSE;
  DropState(dc->state);
  for (const DcState &s : dc->saved)
    DropState(s);
  LiveContexts().erase(dc);
  delete dc;
  return TRUE;
}

int SaveDC(HDC handle) {
  DeviceContext *dc = Dc(handle);
  if (!dc)
    return 0;
  dc->saved.push_back(dc->state);
  HoldState(dc->state);
  return int(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int saved) {
  DeviceContext *dc = Dc(handle);
  if (!dc)
    return FALSE;
  int level = saved < 0 ? int(dc->saved.size()) + saved + 1 : saved;
  if (level < 1 || level > int(dc->saved.size()))
    return FALSE;
  DropState(dc->state);
  dc->state = dc->saved[size_t(level - 1)];
  for (size_t i = size_t(level); i < dc->saved.size(); ++i)
    DropState(dc->saved[i]);
  dc->saved.resize(size_t(level - 1));
  return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  if (width <= 0 || height <= 0 || width > 0x8000 || height > 0x8000)
    return nullptr;
  BitmapObject *bitmap = MakeBitmap(width, height).release();
  LiveObjects().insert(bitmap);
  return reinterpret_cast<HBITMAP>(bitmap);
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO *info, UINT, void **bits, HANDLE, DWORD) {
  if (bits)
    *bits = nullptr;
  if (!info)
    return nullptr;
  const BITMAPINFOHEADER &h = info->bmiHeader;
  int height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  bool formatKnown = (h.biBitCount == 1 || h.biBitCount == 8 || h.biBitCount == 32) && h.biCompression == BI_RGB;
  if (!formatKnown || h.biWidth <= 0 || h.biWidth > 0x8000 || height <= 0 || height > 0x8000)
    return nullptr;
  auto bitmap = std::make_unique<BitmapObject>();
  bitmap->width = h.biWidth;
  bitmap->height = height;
  bitmap->bitsPerPixel = h.biBitCount;
  bitmap->bottomUp = h.biHeight > 0;
  bitmap->dibSection = true;
  bitmap->stride = ((h.biWidth * h.biBitCount + 31) / 32) * 4;
  bitmap->storage.assign(size_t(bitmap->stride) * size_t(height), 0);
  if (h.biBitCount < 32) {
    DWORD most = 1u << h.biBitCount;
    DWORD count = h.biClrUsed ? std::min<DWORD>(h.biClrUsed, most) : most;
    for (DWORD i = 0; i < count; ++i) {
      const RGBQUAD &q = info->bmiColors[i];
      bitmap->colours.push_back(uint32_t(q.rgbRed) << 16 | uint32_t(q.rgbGreen) << 8 | q.rgbBlue);
    }
  }
  if (bits)
    *bits = bitmap->storage.data();
  LiveObjects().insert(bitmap.get());
  return reinterpret_cast<HBITMAP>(bitmap.release());
}

HGDIOBJ GetStockObject(int object) {
  if (object == SYSTEM_FONT)
    return reinterpret_cast<HGDIOBJ>(StockFont());
  if (object == DEFAULT_PALETTE)
    return reinterpret_cast<HGDIOBJ>(StockPalette());
  if (PenObject *pen = StockPen(object))
    return reinterpret_cast<HGDIOBJ>(pen);
  return reinterpret_cast<HGDIOBJ>(StockBrush(object));
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ objectHandle) {
  DeviceContext *dc = Dc(handle);
  GdiObject *object = Live<GdiObject>(objectHandle);
  if (!dc || !object)
    return nullptr;
  DcState &s = dc->state;
  switch (object->kind) {
  case GdiObject::Bitmap: {
    auto *bitmap = static_cast<BitmapObject *>(object);
    // A bitmap sits in one context at a time; a window's frame buffer stays put.
    if (dc->fixedBitmap || (bitmap != s.bitmap && bitmap->selections > 0 && !bitmap->stock))
      return nullptr;
    return reinterpret_cast<HGDIOBJ>(Swap(s.bitmap, bitmap));
  }
  case GdiObject::Brush:
    return reinterpret_cast<HGDIOBJ>(Swap(s.brush, static_cast<BrushObject *>(object)));
  case GdiObject::Font:
    return reinterpret_cast<HGDIOBJ>(Swap(s.font, static_cast<FontObject *>(object)));
  case GdiObject::Pen:
    return reinterpret_cast<HGDIOBJ>(Swap(s.pen, static_cast<PenObject *>(object)));
  case GdiObject::Palette:
    break; // palettes go through SelectPalette
  }
  return nullptr;
}

BOOL DeleteObject(HGDIOBJ handle) {
  GdiObject *object = Live<GdiObject>(handle);
  if (!object || object->selections > 0)
    return FALSE;
  if (object->stock)
    return TRUE;
  LiveObjects().erase(object);
  delete object;
  return TRUE;
}

int GetObjectW(HGDIOBJ handle, int size, LPVOID out) {
  auto *bitmap = Live<BitmapObject>(handle);
  if (!bitmap || bitmap->kind != GdiObject::Bitmap)
    return 0;
  if (!out)
    return int(sizeof(BITMAP));
  if (size < int(sizeof(BITMAP)))
    return 0;
  BITMAP b{0, bitmap->width, bitmap->height, bitmap->stride, 1, WORD(bitmap->bitsPerPixel), nullptr};
  if (bitmap->dibSection)
    b.bmBits = bitmap->Bits();
  std::memcpy(out, &b, sizeof b);
  return int(sizeof b);
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  auto *brush = new BrushObject;
  brush->colour = colour & 0xFFFFFF;
  LiveObjects().insert(brush);
  return reinterpret_cast<HBRUSH>(brush);
}

HPEN CreatePen(int style, int width, COLORREF colour) {
  if (style != PS_SOLID && style != PS_NULL)
    return nullptr;
  auto *pen = new PenObject;
  pen->hollow = style == PS_NULL;
  pen->width = std::max(1, width);
  pen->colour = colour & 0xFFFFFF;
  LiveObjects().insert(pen);
  return reinterpret_cast<HPEN>(pen);
}

HPALETTE CreatePalette(const LOGPALETTE *log) {
  if (!log || log->palNumEntries == 0 || log->palNumEntries > 256)
    return nullptr;
  auto *palette = new PaletteObject;
  palette->entries.assign(log->palPalEntry, log->palPalEntry + log->palNumEntries);
  LiveObjects().insert(palette);
  return reinterpret_cast<HPALETTE>(palette);
}

HPALETTE SelectPalette(HDC handle, HPALETTE paletteHandle, BOOL) {
  DeviceContext *dc = Dc(handle);
  auto *palette = Live<PaletteObject>(reinterpret_cast<HGDIOBJ>(paletteHandle));
  if (!dc || !palette || palette->kind != GdiObject::Palette)
    return nullptr;
  return reinterpret_cast<HPALETTE>(Swap(dc->state.palette, palette));
}

// True-colour devices map every colour directly; realising changes nothing.
UINT RealizePalette(HDC) { return 0; }
UINT GetSystemPaletteEntries(HDC, UINT, UINT, PALETTEENTRY *) { return 0; }

namespace {
// A colour of the context's state: set (answering the previous one) or read.
COLORREF SetColour(HDC handle, COLORREF DcState::*field, COLORREF colour) {
  DeviceContext *dc = Dc(handle);
  return dc ? std::exchange(dc->state.*field, colour & 0xFFFFFF) : CLR_INVALID;
}
COLORREF GetColour(HDC handle, COLORREF DcState::*field) {
  DeviceContext *dc = Dc(handle);
  return dc ? dc->state.*field : CLR_INVALID;
}
} // namespace

COLORREF SetTextColor(HDC handle, COLORREF colour) { return SetColour(handle, &DcState::textColour, colour); }
COLORREF GetTextColor(HDC handle) { return GetColour(handle, &DcState::textColour); }
COLORREF SetBkColor(HDC handle, COLORREF colour) { return SetColour(handle, &DcState::backColour, colour); }
COLORREF GetBkColor(HDC handle) { return GetColour(handle, &DcState::backColour); }
int SetBkMode(HDC handle, int mode) {
  DeviceContext *dc = Dc(handle);
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
    return 0;
  return std::exchange(dc->state.backMode, mode);
}
