/*
 * Composes the handheld's screen in one memory bitmap and directs pointer input to the bar or
 * window it belongs to. InstallHandheldScreen stores the main window and sets the present and
 * input hooks. PresentHandheldScreen then paints white, the main window, the open dialog and the
 * bars, in that order so that later layers cover earlier ones, and Show passes the result to SDL.
 * SDL input and TapHandheldScreen share Route, which either lets a bar consume the event or
 * changes its coordinates to the target window's.
 */
#include "wince/screen.h"

#include "backend/gdi_objects.h"
#include "backend/message_queue.h"
#include "backend/sdl_host.h"
#include "backend/window_store.h"
#include "wince/dialog.h"
#include "wince/shell.h"
#include "wince/window.h"

#include <SDL.h>

namespace {
// The button, item and drop-down sizes are repeated in shell.cpp, where TapMenuBar hits what is
// drawn here. Change both together, or taps land beside the picture.
const int kScale = 2, kOkWidth = 30, kButtonWidth = 60, kItemHeight = 20, kDropDownWidth = 150;
const COLORREF kTitleColour = RGB(0, 36, 120), kBarColour = RGB(212, 208, 200);

HWND mainWindow = nullptr;
HDC screenDc = nullptr;
// Cleared for each installed window, so Show sets the SDL window's size once and not at every
// present.
bool sized = false;

// Made on first use and then kept with its bitmap selected, because Show and HandheldScreenPixels
// reach the pixels through this context.
HDC ScreenDc() {
  if (!screenDc) {
    screenDc = CreateCompatibleDC(nullptr);
    SelectObject(screenDc, CreateCompatibleBitmap(screenDc, kHandheldScreenWidth, kHandheldScreenHeight));
  }
  return screenDc;
}

void Fill(HDC dc, RECT r, COLORREF c) {
  HBRUSH brush = CreateSolidBrush(c);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void Text(HDC dc, const std::string &text, RECT r, COLORREF colour, UINT format) {
  auto wide = compat::WideOf(text.c_str());
  SetTextColor(dc, colour);
  // DT_VCENTER works only together with DT_SINGLELINE; DT_NOPREFIX draws an ampersand as it stands
  // instead of underlining the next letter.
  DrawTextW(dc, wide.c_str(), int(wide.size()), &r, format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// Copies a window's frame buffer onto the screen at its place.
void Compose(HDC dc, HWND window) {
  RECT r{};
  compat::BitmapObject *buffer = window ? compat::FrameBufferOf(window) : nullptr;
  if (!buffer || !GetWindowRect(window, &r))
    return;
  HDC source = compat::CreateFixedDC(buffer, window);
  BitBlt(dc, r.left, r.top, buffer->width, buffer->height, source, 0, 0, SRCCOPY);
  DeleteDC(source);
}

void DrawBars(HDC dc) {
  const int w = kHandheldScreenWidth, bottom = kHandheldScreenHeight - kHandheldBarHeight;
  char title[100] = {};
  // An open dialog lends its title to the bar. The buffer holds 99 bytes and the zero; a longer
  // title is cut.
  GetWindowTextA(compat::OpenDialog() ? compat::OpenDialog() : mainWindow, title, sizeof title);
  Fill(dc, {0, 0, w, kHandheldBarHeight}, kTitleColour);
  Text(dc, title, {6, 0, w - kOkWidth, kHandheldBarHeight}, RGB(255, 255, 255), DT_LEFT);
  Text(dc, "ok", {w - kOkWidth, 0, w, kHandheldBarHeight}, RGB(255, 255, 255), DT_CENTER);
  Fill(dc, {0, bottom, w, kHandheldScreenHeight}, kBarColour);
  // FillRect leaves out the bottom edge, so this is a line one pixel high, at y = 320 - 26 = 294.
  Fill(dc, {0, bottom, w, bottom + 1}, RGB(128, 128, 128));
  auto bar = compat::CurrentMenuBar();
  for (size_t i = 0; i < bar.size(); ++i) {
    RECT button{int(i) * kButtonWidth, bottom, int(i + 1) * kButtonWidth, kHandheldScreenHeight};
    Text(dc, bar[i].label, button, bar[i].enabled ? RGB(0, 0, 0) : RGB(140, 140, 140), DT_CENTER);
  }
  int open = compat::OpenDropDown();
  // The index is checked against the bar just fetched before it is used on it.
  if (open < 0 || open >= int(bar.size()))
    return;
  const auto &items = bar[size_t(open)].items;
  // The list grows upward from the bar: three items put top at 294 - 3 * 20 = 234.
  int left = open * kButtonWidth, top = bottom - int(items.size()) * kItemHeight;
  // Black first, then white one pixel further in at the left, top and right, which leaves a thin
  // frame.
  Fill(dc, {left, top - 1, left + kDropDownWidth, bottom}, RGB(0, 0, 0));
  Fill(dc, {left + 1, top, left + kDropDownWidth - 1, bottom}, RGB(255, 255, 255));
  for (size_t i = 0; i < items.size(); ++i) {
    RECT row{left + 6, top + int(i) * kItemHeight, left + kDropDownWidth, top + int(i + 1) * kItemHeight};
    if (items[i].separator)
      Fill(dc, {left + 4, (row.top + row.bottom) / 2, left + kDropDownWidth - 4, (row.top + row.bottom) / 2 + 1},
           RGB(128, 128, 128));
    else
      Text(dc, items[i].text, row, items[i].enabled ? RGB(0, 0, 0) : RGB(140, 140, 140), DT_LEFT);
  }
}

// The composed screen, shown doubled through the windows' presenter.
void Show() {
  SDL_Window *window = mainWindow ? compat::SdlWindowOf(mainWindow) : nullptr;
  compat::BitmapObject *screen = compat::Target(ScreenDc());
  // A headless run stops here with the bitmap already composed, so HandheldScreenPixels still has
  // a picture to read.
  if (!window || !screen || compat::IsHeadless())
    return;
  if (!sized) {
    SDL_SetWindowSize(window, kHandheldScreenWidth * kScale, kHandheldScreenHeight * kScale);
    sized = true;
  }
  compat::PresentBitmap(mainWindow, *screen, {}, true);
}

void OnPresent(HWND) { compat::PresentHandheldScreen(); }

// Screen coordinates to the window that takes them; false when a bar took the tap.
bool Route(int &x, int &y, HWND &window, bool pressed, bool isButton) {
  const int bottom = kHandheldScreenHeight - kHandheldBarHeight;
  // An open drop-down is asked first, since its list lies over the main window, where y - bottom
  // is negative. A press outside the list closes it and goes no further.
  if (isButton && pressed && compat::OpenDropDown() >= 0 && compat::TapMenuBar(x, y - bottom))
    return false;
  // Events over a bar end here: presses may act, while moves and releases are swallowed.
  if (y < kHandheldBarHeight || y >= bottom) {
    if (isButton && pressed && y < kHandheldBarHeight && x >= kHandheldScreenWidth - kOkWidth)
      PostMessageA(compat::OpenDialog() ? compat::OpenDialog() : mainWindow, WM_COMMAND, 1 /*IDOK*/, 0);
    if (isButton && pressed && y >= bottom)
      compat::TapMenuBar(x, y - bottom);
    return false;
  }
  // An open dialog takes all input outside the bars, even beside its own area, which keeps the
  // main window locked out. The coordinates can then be negative or exceed the dialog's size.
  window = compat::OpenDialog() ? compat::OpenDialog() : mainWindow;
  RECT r{};
  GetWindowRect(window, &r);
  x -= r.left, y -= r.top;
  return true;
}

bool FilterSdlInput(compat::InputEvent &e) {
  if (!mainWindow || e.window != mainWindow)
    return true;
  bool isButton = e.kind == compat::InputEvent::MouseButton;
  // The event is rewritten in place, so its window may change from the main window to the dialog.
  return Route(e.x, e.y, e.window, e.pressed, isButton);
}
} // namespace

namespace compat {
void InstallHandheldScreen(HWND window) {
  mainWindow = window;
  sized = false;
  SetPresentHook(OnPresent);
  SetScreenInputFilter(FilterSdlInput);
}

// A destroyed main window reads as none, which lets CreateWindowExW treat the next top-level
// window as the first again.
HWND HandheldMainWindow() { return IsWindow(mainWindow) ? mainWindow : nullptr; }

void PresentHandheldScreen() {
  if (!HandheldMainWindow())
    return;
  HDC dc = ScreenDc();
  Fill(dc, {0, 0, kHandheldScreenWidth, kHandheldScreenHeight}, RGB(255, 255, 255));
  Compose(dc, mainWindow);
  if (OpenDialog())
    Compose(dc, OpenDialog());
  // With an opaque background each text would paint a box over the bar's colour.
  SetBkMode(dc, TRANSPARENT);
  DrawBars(dc);
  Show();
}

// Reads what was composed last and does not compose anew, so call PresentHandheldScreen first to
// see recent changes. The pixel at x 5, y 1 is element 245.
std::vector<uint32_t> HandheldScreenPixels() {
  BitmapObject *screen = Target(ScreenDc());
  std::vector<uint32_t> pixels(size_t(kHandheldScreenWidth) * kHandheldScreenHeight);
  for (int y = 0; y < kHandheldScreenHeight; ++y)
    for (int x = 0; x < kHandheldScreenWidth; ++x)
      pixels[size_t(y * kHandheldScreenWidth + x)] = screen->Get(x, y);
  return pixels;
}

void TapHandheldScreen(int x, int y, bool pressed) {
  HWND window = nullptr;
  if (Route(x, y, window, pressed, true))
    InjectMouseButton(window, x, y, 0, pressed);
}
} // namespace compat
