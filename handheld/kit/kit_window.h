// Drawable surfaces of the handheld model: bitmaps, windows over them (off-screen) or
// over the display, and the drawing calls that target the current draw window.
#pragma once
#include "win32/gdi.h"

#include <cstdint>

namespace kit {

struct KitRect {
  int16_t x = 0, y = 0, width = 0, height = 0;
};

enum : uint16_t {
  kBitmapTransparent = 0x4, // drawn keyed on its top-left pixel
  kWindowOwnsBitmap = 0x80,
};

struct KitBitmap {
  int16_t width = 0, height = 0;
  uint16_t flags = 0;
  bool textImage = false;
  HDC dc = nullptr;            // holds the bitmap selected
  HBITMAP bitmap = nullptr;
  HGDIOBJ previousBitmap = nullptr; // selected before, restored when freed
};

struct KitWindow {
  uint16_t flags = 0;
  KitRect bounds;
  KitBitmap *bitmap = nullptr; // off-screen windows
  HWND window = nullptr;       // the display window
  HDC dc = nullptr;            // an off-screen window's memory context
};

// Keeps the instance and the main window, takes the window's context and makes a
// 240 x 268 display window the draw window. Without a main window the display is an
// off-screen surface of that size (headless use).
void InitDisplay(HINSTANCE instance, HWND mainWindow);
KitWindow *GetDisplayWindow();
KitWindow *GetDrawWindow();
KitWindow *SetDrawWindow(KitWindow *window); // answers the previous one
KitRect GetWindowBounds();
KitBitmap *GetWindowBitmap(KitWindow *window);
HINSTANCE GetKitInstance();
HWND GetKitMainWindow();

KitBitmap *CreateBitmap(int16_t width, int16_t height, uint16_t depth, const void *colourTable, uint16_t *error);
int DeleteBitmap(KitBitmap *bitmap);
KitWindow *CreateWindowFromBitmap(KitBitmap *bitmap, uint16_t *error);
KitWindow *CreateOffscreenWindow(int16_t width, int16_t height, uint16_t format, uint16_t *error);
void DeleteWindow(KitWindow *window);

// Colour-keyed on the source's top-left pixel when the source is flagged transparent or
// that pixel is pure red, green or blue; opaque otherwise.
void CopyRectangle(KitWindow *source, KitWindow *destination, const KitRect *sourceRect, int16_t x, int16_t y);
// Always opaque: for surfaces that hold pictures rather than images with a key colour.
void CopyRectangleOpaque(KitWindow *source, KitWindow *destination, const KitRect *sourceRect, int16_t x, int16_t y);
void DrawBitmap(KitBitmap *bitmap, int16_t x, int16_t y);
void DrawChars(const WCHAR *text, uint16_t length, int16_t x, int16_t y); // length 0: the whole text

COLORREF SetForeColor(COLORREF colour);
COLORREF SetBackColor(COLORREF colour);
COLORREF SetTextColor(COLORREF colour);
void FillRectangle(const KitRect *rect);
void EraseRectangle(const KitRect *rect);
COLORREF GetPixelAt(int16_t x, int16_t y);
void SetPixelAt(int16_t x, int16_t y);

// The context of a window for one call: the memory context of an off-screen window, else
// the display's (during a paint, the paint context).
class WindowDC {
public:
  explicit WindowDC(KitWindow *window);
  ~WindowDC();
  WindowDC(const WindowDC &) = delete;
  WindowDC &operator=(const WindowDC &) = delete;
  HDC get() const { return dc_; }

private:
  KitWindow *window_;
  HDC dc_;
  bool release_ = false;
};
// Replaces the display's context while a paint request is handled; answers the previous one.
HDC SetDisplayContext(HDC dc);
} // namespace kit
