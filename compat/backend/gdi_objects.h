// The GDI objects behind the handles (internal to the stand-in).
#pragma once
#include "win32/gdi.h"
#include <memory>
#include <vector>

namespace compat {
// Pixels as 0x00RRGGBB, which is B, G, R, x in memory.
inline uint32_t PixelOf(COLORREF c) { return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); }
inline COLORREF ColourOf(uint32_t p) { return RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF); }

struct GdiObject {
  enum Kind { Bitmap, Brush, Font, Palette, Pen } kind;
  bool stock = false;
  int selections = 0; // device contexts holding it
  explicit GdiObject(Kind k) : kind(k) {}
  virtual ~GdiObject() = default;
};

// A rectangle of pixels: 32-bit, or 8- or 1-bit with a colour table.
struct BitmapObject : GdiObject {
  BitmapObject() : GdiObject(Bitmap) {}
  int width = 0, height = 0, bitsPerPixel = 32, stride = 0;
  bool bottomUp = false;
  bool dibSection = false; // its bits belong to the caller too
  std::vector<uint8_t> storage;
  // A window's frame buffer shown from memory the display reads itself (x11_shared_frame.cpp):
  // the pixels are there, not in storage, as long as it holds them.
  std::shared_ptr<uint8_t> shared;
  std::vector<uint32_t> colours; // 8- and 1-bit: the table as pixels
  uint8_t *Bits() { return shared ? shared.get() : storage.data(); }
  const uint8_t *Bits() const { return shared ? shared.get() : storage.data(); }
  uint8_t *Row(int y) { return Bits() + size_t(bottomUp ? height - 1 - y : y) * stride; }
  bool Bit(int x, int y) { return (Row(y)[x >> 3] >> (7 - (x & 7))) & 1; }
  void SetBit(int x, int y, bool on);
  uint32_t Get(int x, int y);
  void Put(int x, int y, uint32_t pixel);
  void Fill(const RECT &r, uint32_t pixel);
};

struct BrushObject : GdiObject {
  BrushObject() : GdiObject(Brush) {}
  bool hollow = false;
  COLORREF colour = 0;
};

struct FontFace;
struct FontObject : GdiObject {
  FontObject() : GdiObject(Font) {}
  LOGFONTW log{};
  std::shared_ptr<FontFace> face; // made on first use
};

struct PenObject : GdiObject {
  PenObject() : GdiObject(Pen) {}
  bool hollow = false;
  int width = 1;
  COLORREF colour = 0;
};

struct PaletteObject : GdiObject {
  PaletteObject() : GdiObject(Palette) {}
  std::vector<PALETTEENTRY> entries;
};

struct DcState {
  BitmapObject *bitmap = nullptr;
  BrushObject *brush = nullptr;
  FontObject *font = nullptr;
  PaletteObject *palette = nullptr;
  PenObject *pen = nullptr;
  bool clipped = false;
  RECT clip{}; // with clipped: drawing stays inside it
  COLORREF textColour = RGB(0, 0, 0), backColour = RGB(255, 255, 255);
  int backMode = OPAQUE;
};

struct DeviceContext {
  DcState state;
  std::vector<DcState> saved;
  bool fixedBitmap = false; // a window's context: its frame buffer cannot be swapped
  HWND window = nullptr;
  bool painting = false; // between BeginPaint and EndPaint: drawing stays in paintArea
  RECT paintArea{};
};

// Where drawing may change pixels: the bitmap less the clip and the paint area.
RECT DrawBounds(DeviceContext *dc);
// Sets a pixel of the context's bitmap when it lies inside the bounds.
inline void PutClipped(BitmapObject *target, const RECT &bounds, int x, int y, uint32_t pixel) {
  if (x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom)
    target->Put(x, y, pixel);
}

DeviceContext *Dc(HDC dc);
GdiObject *LiveObject(HGDIOBJ object); // null for a handle that is not a live object
BitmapObject *Target(HDC dc); // the bitmap a context draws into, or null
// A context over a bitmap that stays selected (a window's frame buffer).
HDC CreateFixedDC(BitmapObject *bitmap, HWND window);
std::unique_ptr<BitmapObject> MakeBitmap(int width, int height);
// A bitmap of 1 or 32 bits a pixel, cleared (1-bit ones get the black and white table).
std::unique_ptr<BitmapObject> MakeBitmap(int width, int height, int bitsPerPixel);
template <class T> T *LiveAs(HGDIOBJ handle, GdiObject::Kind kind) {
  GdiObject *object = LiveObject(handle);
  return object && object->kind == kind ? static_cast<T *>(object) : nullptr;
}
FontObject *StockFont();
// A window's frame buffer, sized to its client area (made or resized on demand).
BitmapObject *FrameBufferOf(HWND window);
void DropFrameBuffer(HWND window);
// Called when a window's context is released, to show its frame buffer; without a hook
// the frame buffer is shown at the next pump of the queue.
void SetPresentHook(void (*hook)(HWND window));
// Runs the hook for the window when one is set (a screen that composes its windows shows
// them all whole); false without one.
bool PresentThroughHook(HWND window);
void ShowWindowDrawing(HWND window);
// Shows a window's frame buffer: the hook when one is set, else the desktop window's own at
// the next pump of the queue (only `changed` when given).
void PresentFrameBuffer(HWND window, const RECT *changed = nullptr);
// Shows the changed rectangles (client coordinates) of a frame in a window's SDL window, or
// the whole frame (user_present.cpp).
void PresentBitmap(HWND window, const BitmapObject &frame, const std::vector<RECT> &changed, bool whole);
void PresentDesktopWindow(HWND window, const std::vector<RECT> &changed, bool whole);
// Moves a window's frame buffer, pixels and all, into `pixels` (stride x height bytes), which
// it then draws in; lent pixels that lay elsewhere stay valid until given back.
void PlaceFrameBuffer(HWND window, std::shared_ptr<uint8_t> pixels);
// A window of a CS_OWNDC class keeps one context for its life (null for other windows).
HDC OwnDcOf(HWND window);
void LiveObjectsInsert(GdiObject *object);
// Copies a rectangle between contexts, clipped to both bitmaps; with a key, source
// pixels of that colour are left out.
BOOL CopyPixels(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                const uint32_t *key);
} // namespace compat
