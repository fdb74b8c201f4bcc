/*
 * Creates drawing surfaces, copies between them and draws on the current draw window. Drawing on a
 * window goes through a WindowDC, which picks the context and releases it if it came from GetDC.
 * InitDisplay has to come first, as it sets the display and draw windows in the state shared
 * through Kit(). The draw window and colours stay set until changed, and their setters answer the
 * previous value so that a caller can put it back.
 */
#include "handheld/kit/kit_window.h"

#include "handheld/kit/kit_resources.h"
#include "handheld/kit/kit_state.h"
#include "wince/gdi.h"

#include <utility>

namespace kit {

namespace {
const int16_t kDisplayWidth = 240, kDisplayHeight = 268;
const COLORREF kNewBitmapFill = RGB(0, 122, 0);

bool IsPureKey(COLORREF c) { return c == RGB(255, 0, 0) || c == RGB(0, 255, 0) || c == RGB(0, 0, 255); }

COLORREF TopLeftPixel(KitWindow *window) {
  WindowDC dc(window);
  return GetPixel(dc.get(), 0, 0);
}

void Fill(const KitRect *rect, COLORREF colour) {
  if (!rect)
    return;
  WindowDC dc(Kit().drawWindow);
  HBRUSH brush = CreateSolidBrush(colour);
  // FillRect leaves out the right and bottom edges, so {2, 3, 4, 5} covers x 2 to 5 and y 3 to 7.
  RECT r{rect->x, rect->y, rect->x + rect->width, rect->y + rect->height};
  FillRect(dc.get(), &r, brush);
  DeleteObject(brush);
}
} // namespace

KitState &Kit() {
  static KitState state;
  return state;
}

WindowDC::WindowDC(KitWindow *window) : window_(window), dc_(nullptr) {
  if (!window)
    return;
  // The order matters: an off-screen window uses its own memory context, the display uses the
  // paint context while one is set, and GetDC is the last resort. Only a context from GetDC is
  // released in the destructor; the others are borrowed.
  if (window->dc) {
    dc_ = window->dc;
  } else if (window == Kit().displayWindow && Kit().paintDc) {
    dc_ = Kit().paintDc;
  } else if (window->window) {
    dc_ = GetDC(window->window);
    release_ = dc_ != nullptr;
  }
}

WindowDC::~WindowDC() {
  if (release_)
    ReleaseDC(window_->window, dc_);
}

// Pass the answer back when painting ends; with null the display goes back to GetDC.
HDC SetDisplayContext(HDC dc) { return std::exchange(Kit().paintDc, dc); }

void InitDisplay(HINSTANCE instance, HWND mainWindow) {
  KitState &kit = Kit();
  kit.instance = instance;
  kit.mainWindow = mainWindow;
  if (kit.displayWindow && kit.drawWindow == kit.displayWindow)
    kit.drawWindow = nullptr;
  DeleteWindow(kit.displayWindow);
  if (mainWindow) {
    kit.displayWindow = new KitWindow;
    kit.displayWindow->bounds = {0, 0, kDisplayWidth, kDisplayHeight};
    kit.displayWindow->window = mainWindow;
  } else {
    uint16_t error = 0;
    kit.displayWindow = CreateOffscreenWindow(kDisplayWidth, kDisplayHeight, 0, &error);
  }
  kit.drawWindow = kit.displayWindow;
}

KitWindow *GetDisplayWindow() { return Kit().displayWindow; }
KitWindow *GetDrawWindow() { return Kit().drawWindow; }
// Only the pointer is kept, and DeleteWindow does not clear it: choose another draw window before
// deleting this one.
KitWindow *SetDrawWindow(KitWindow *window) { return std::exchange(Kit().drawWindow, window); }
KitRect GetWindowBounds() { return Kit().drawWindow ? Kit().drawWindow->bounds : KitRect{}; }
KitBitmap *GetWindowBitmap(KitWindow *window) { return window ? window->bitmap : nullptr; }
HINSTANCE GetKitInstance() { return Kit().instance; }
HWND GetKitMainWindow() { return Kit().mainWindow; }

KitBitmap *CreateBitmap(int16_t width, int16_t height, uint16_t, const void *, uint16_t *error) {
  if (error)
    *error = 0;
  WindowDC display(Kit().displayWindow);
  HDC dc = CreateCompatibleDC(display.get());
  // A width or height of zero or less takes the failure path: null, with error 1. The depth and
  // colour table have no effect.
  HBITMAP bitmap = width > 0 && height > 0 ? CreateCompatibleBitmap(dc, width, height) : nullptr;
  if (!bitmap) {
    DeleteDC(dc);
    if (error)
      *error = 1;
    return nullptr;
  }
  auto *kitBitmap = new KitBitmap;
  kitBitmap->width = width;
  kitBitmap->height = height;
  kitBitmap->dc = dc;
  kitBitmap->bitmap = bitmap;
  kitBitmap->previousBitmap = SelectObject(dc, bitmap);
  HBRUSH brush = CreateSolidBrush(kNewBitmapFill);
  RECT all{0, 0, width, height};
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  return kitBitmap;
}

int DeleteBitmap(KitBitmap *bitmap) {
  if (!bitmap)
    return 0;
  // A bitmap cannot be deleted while selected into a context, so the saved one goes back first.
  // Windows made over this bitmap hold the same context and must not be used afterwards.
  SelectObject(bitmap->dc, bitmap->previousBitmap);
  DeleteObject(bitmap->bitmap);
  DeleteDC(bitmap->dc);
  delete bitmap;
  return 0;
}

KitWindow *CreateWindowFromBitmap(KitBitmap *bitmap, uint16_t *error) {
  if (error)
    *error = bitmap ? 0 : 1;
  if (!bitmap)
    return nullptr;
  auto *window = new KitWindow;
  window->bitmap = bitmap;
  // The context is shared, not owned: the bitmap must outlive the window, unless
  // CreateOffscreenWindow sets the flag that makes DeleteWindow free both.
  window->dc = bitmap->dc;
  window->bounds = {0, 0, bitmap->width, bitmap->height};
  return window;
}

KitWindow *CreateOffscreenWindow(int16_t width, int16_t height, uint16_t format, uint16_t *error) {
  KitBitmap *bitmap = CreateBitmap(width, height, format, nullptr, error);
  KitWindow *window = CreateWindowFromBitmap(bitmap, error);
  if (window)
    window->flags |= kWindowOwnsBitmap;
  return window;
}

void DeleteWindow(KitWindow *window) {
  if (!window)
    return;
  if (window->flags & kWindowOwnsBitmap)
    DeleteBitmap(window->bitmap);
  // The display window's handle is the program's main window: its owner destroys it.
  delete window;
}

void CopyRectangle(KitWindow *source, KitWindow *destination, const KitRect *rect, int16_t x, int16_t y) {
  if (!source || !destination || !rect)
    return;
  // The key is pixel (0, 0) of the whole source, not the corner of rect, so all pictures on one
  // sheet share it.
  COLORREF key = TopLeftPixel(source);
  bool keyed = (source->bitmap && (source->bitmap->flags & kBitmapTransparent)) || IsPureKey(key);
  if (!keyed) {
    CopyRectangleOpaque(source, destination, rect, x, y);
    return;
  }
  WindowDC from(source), to(destination);
  TransparentImage(to.get(), x, y, rect->width, rect->height, from.get(), rect->x, rect->y, rect->width,
                   rect->height, key);
}

void CopyRectangleOpaque(KitWindow *source, KitWindow *destination, const KitRect *rect, int16_t x, int16_t y) {
  if (!source || !destination || !rect)
    return;
  WindowDC from(source), to(destination);
  BitBlt(to.get(), x, y, rect->width, rect->height, from.get(), rect->x, rect->y, SRCCOPY);
}

void DrawBitmap(KitBitmap *bitmap, int16_t x, int16_t y) {
  if (!bitmap)
    return;
  WindowDC to(Kit().drawWindow);
  // Only the flag counts here: an unflagged bitmap with a pure red corner is drawn opaque, whereas
  // CopyRectangle would key it.
  if (bitmap->flags & kBitmapTransparent)
    TransparentImage(to.get(), x, y, bitmap->width, bitmap->height, bitmap->dc, 0, 0, bitmap->width,
                     bitmap->height, GetPixel(bitmap->dc, 0, 0));
  else
    BitBlt(to.get(), x, y, bitmap->width, bitmap->height, bitmap->dc, 0, 0, SRCCOPY);
}

void DrawChars(const WCHAR *text, uint16_t length, int16_t x, int16_t y) {
  if (!text)
    return;
  int count = length ? length : 0;
  if (!length)
    while (text[count])
      ++count;
  WindowDC dc(Kit().drawWindow);
  // Selected before measuring, so that the box fits the font drawn. Being declared after dc, it is
  // undone before the context is released.
  NarrowTextScope narrow(dc.get());
  SIZE size{};
  TEXTMETRICW metrics{};
  GetTextExtentPoint32W(dc.get(), text, count, &size);
  GetTextMetricsW(dc.get(), &metrics);
  // The background fills this box: at x 10, y 20 with extent 30, height 12 and leading 1 it runs
  // to 40, 33.
  RECT box{x, y, x + size.cx, y + metrics.tmHeight + metrics.tmExternalLeading};
  COLORREF oldBack = SetBkColor(dc.get(), Kit().backColour);
  COLORREF oldText = ::SetTextColor(dc.get(), Kit().textColour);
  ExtTextOutW(dc.get(), x, y, ETO_OPAQUE, &box, text, UINT(count), nullptr);
  // An off-screen context lives on between calls, so its colours are put back.
  SetBkColor(dc.get(), oldBack);
  ::SetTextColor(dc.get(), oldText);
}

COLORREF SetForeColor(COLORREF colour) { return std::exchange(Kit().foreColour, colour); }
COLORREF SetBackColor(COLORREF colour) { return std::exchange(Kit().backColour, colour); }
COLORREF SetTextColor(COLORREF colour) { return std::exchange(Kit().textColour, colour); }
void FillRectangle(const KitRect *rect) { Fill(rect, Kit().foreColour); }
void EraseRectangle(const KitRect *rect) { Fill(rect, Kit().backColour); }

COLORREF GetPixelAt(int16_t x, int16_t y) {
  WindowDC dc(Kit().drawWindow);
  return GetPixel(dc.get(), x, y);
}

void SetPixelAt(int16_t x, int16_t y) {
  WindowDC dc(Kit().drawWindow);
  SetPixel(dc.get(), x, y, Kit().foreColour);
}
} // namespace kit
