// Runs on a private X server only (the ctest compat_x11 starts one); elsewhere skipped.
#include "backend/sdl_host.h"
#include "backend/window_store.h"
#include "win32/dib.h"
#include "win32/window.h"
#include "wince/window.h"

#include <gtest/gtest.h> // before the X headers, whose macros it would meet
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
bool OnAnXServer() { return std::getenv("VOK_X11_ERROR_TESTS") && std::getenv("DISPLAY"); }

constexpr int kWidth = 120, kHeight = 80;

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    DispatchMessageA(&msg);
}

uint32_t Pattern(int x, int y, uint32_t seed) { return (uint32_t(x * 2) << 16 | uint32_t(y * 3) << 8 | seed) & 0xFFFFFF; }

// What the X server shows of the window, as 0x00RRGGBB.
std::vector<uint32_t> OnScreen(Display *display, Window xid) {
  std::vector<uint32_t> out;
  XImage *image = XGetImage(display, xid, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
  if (!image)
    return out;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      out.push_back(uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF);
  XDestroyImage(image);
  return out;
}

bool SharesMemory(Display *display) {
  int opcode = 0, event = 0, error = 0;
  return XQueryExtension(display, "MIT-SHM", &opcode, &event, &error);
}

// A pop-up of kWidth x kHeight pixels, of a class of its own.
HWND OpenWindow(const char *className) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = className;
  if (!RegisterClassA(&wc))
    return nullptr;
  return CreateWindowA(className, "present", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr, nullptr,
                       nullptr);
}

// The window's host on X (its connection and X window), once the server shows it; the
// queue is pumped meanwhile. False when it is not on X or never shown.
bool ShownOnServer(HWND window, Display *other, SDL_SysWMinfo &info) {
  SDL_Window *sdl = compat::SdlWindowOf(window);
  SDL_VERSION(&info.version);
  if (!sdl || !SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11)
    return false;
  XWindowAttributes attributes{};
  for (int i = 0; i < 200 && attributes.map_state != IsViewable; ++i) {
    Pump();
    SDL_Delay(10);
    XGetWindowAttributes(other, info.info.x11.window, &attributes);
  }
  return attributes.map_state == IsViewable;
}

// Where rows top-down of kWidth pixels differ from the pattern: -1 when nowhere.
int FirstDifference(const uint32_t *pixels, uint32_t seed) {
  for (int i = 0; i < kWidth * kHeight; ++i)
    if ((pixels[i] & 0xFFFFFF) != Pattern(i % kWidth, i / kWidth, seed))
      return i;
  return -1;
}
} // namespace

// A window of the frame's size shows its frame buffer from memory the X server reads: the
// first present moves the frame there, pixels lent before keep their contents, and what is
// drawn in the new pixels reaches the screen with a copy of the window's own pixels onto
// themselves (which copies nothing).
TEST(X11Present, TheFrameMovesIntoSharedPixelsAndWhatIsDrawnThereReachesTheScreen) {
  if (!OnAnXServer())
    GTEST_SKIP() << "needs the private X server of the ctest compat_x11";
  // SDL's connection first: it stays, so the server never resets for want of clients.
  ASSERT_TRUE(compat::EnsureSdlVideo());
  Display *other = XOpenDisplay(nullptr);
  ASSERT_NE(other, nullptr);
  if (!SharesMemory(other)) {
    XCloseDisplay(other);
    GTEST_SKIP() << "the server shares no memory (the ctest compat_x11 has one that does)";
  }
  HWND window = OpenWindow("SharedPresent");
  ASSERT_NE(window, nullptr);
  // Lent and drawn in before anything was shown: the window's own storage.
  uint8_t *before = compat::LendWindowPixels(window, kWidth, kHeight);
  ASSERT_NE(before, nullptr);
  for (int i = 0; i < kWidth * kHeight; ++i)
    reinterpret_cast<uint32_t *>(before)[i] = Pattern(i % kWidth, i / kWidth, 1);
  BITMAPINFO bitmap{};
  bitmap.bmiHeader = {40, kWidth, -kHeight, 1, 32, BI_RGB, 0, 2835, 2835, 0, 0};
  HDC dc = GetDC(window);
  ASSERT_EQ(SetDIBitsToDevice(dc, 0, 0, kWidth, kHeight, 0, 0, 0, kHeight, before, &bitmap, DIB_RGB_COLORS), kHeight);
  SDL_SysWMinfo info;
  ASSERT_TRUE(ShownOnServer(window, other, info));

  Pump();
  XSync(info.info.x11.display, False);
  std::vector<uint32_t> screen = OnScreen(other, info.info.x11.window);
  ASSERT_EQ(screen.size(), size_t(kWidth * kHeight));
  EXPECT_EQ(FirstDifference(screen.data(), 1), -1);
  EXPECT_EQ(FirstDifference(reinterpret_cast<uint32_t *>(before), 1), -1) << "lent pixels keep what they held";

  uint8_t *shared = compat::LendWindowPixels(window, kWidth, kHeight);
  ASSERT_NE(shared, nullptr);
  EXPECT_NE(shared, before) << "the frame lies in the shared pixels now";
  EXPECT_EQ(FirstDifference(reinterpret_cast<uint32_t *>(shared), 1), -1);
  auto *drawn = reinterpret_cast<uint32_t *>(shared);
  for (int i = 0; i < kWidth * kHeight; ++i)
    drawn[i] = Pattern(i % kWidth, i / kWidth, 2);
  ASSERT_EQ(SetDIBitsToDevice(dc, 0, 0, kWidth, kHeight, 0, 0, 0, kHeight, shared, &bitmap, DIB_RGB_COLORS), kHeight);
  Pump();
  XSync(info.info.x11.display, False);
  screen = OnScreen(other, info.info.x11.window);
  ASSERT_EQ(screen.size(), size_t(kWidth * kHeight));
  EXPECT_EQ(FirstDifference(screen.data(), 2), -1);

  ReleaseDC(window, dc);
  compat::GiveBackWindowPixels(before);
  compat::GiveBackWindowPixels(shared);
  XCloseDisplay(other);
  EXPECT_TRUE(DestroyWindow(window));
  compat::ResetWindowing();
}

// A server that shares no memory with us (the ctest compat_x11_plain starts one): the frame
// stays in the window's own storage and the changed rectangles are sent from it, each to its
// own place.
TEST(X11Present, WithoutSharedMemoryTheChangedRectanglesAreSentFromTheFrame) {
  if (!OnAnXServer())
    GTEST_SKIP() << "needs the private X server of the ctest compat_x11_plain";
  ASSERT_TRUE(compat::EnsureSdlVideo());
  Display *other = XOpenDisplay(nullptr);
  ASSERT_NE(other, nullptr);
  if (SharesMemory(other)) {
    XCloseDisplay(other);
    GTEST_SKIP() << "the server shares memory: the ctest compat_x11_plain runs this";
  }
  HWND window = OpenWindow("PlainPresent");
  ASSERT_NE(window, nullptr);
  SDL_SysWMinfo info;
  ASSERT_TRUE(ShownOnServer(window, other, info));

  std::vector<uint32_t> first(kWidth * kHeight), second(kWidth * kHeight);
  for (int i = 0; i < kWidth * kHeight; ++i) {
    first[i] = Pattern(i % kWidth, i / kWidth, 1);
    second[i] = Pattern(i % kWidth, i / kWidth, 2);
  }
  BITMAPINFO bitmap{};
  bitmap.bmiHeader = {40, kWidth, -kHeight, 1, 32, BI_RGB, 0, 2835, 2835, 0, 0};
  HDC dc = GetDC(window);
  ASSERT_EQ(SetDIBitsToDevice(dc, 0, 0, kWidth, kHeight, 0, 0, 0, kHeight, first.data(), &bitmap, DIB_RGB_COLORS),
            kHeight);
  Pump();
  XSync(info.info.x11.display, False);
  std::vector<uint32_t> screen = OnScreen(other, info.info.x11.window);
  ASSERT_EQ(screen.size(), size_t(kWidth * kHeight));
  EXPECT_EQ(FirstDifference(screen.data(), 1), -1);
  uint8_t *lent = compat::LendWindowPixels(window, kWidth, kHeight);
  EXPECT_EQ(FirstDifference(reinterpret_cast<uint32_t *>(lent), 1), -1) << "the frame stays in its own storage";
  compat::GiveBackWindowPixels(lent);

  // Two rectangles of the second pattern, each sent alone: the rest stays the first.
  const RECT parts[] = {{10, 5, 50, 30}, {70, 40, 115, 78}};
  for (const RECT &r : parts) {
    const int w = int(r.right - r.left), h = int(r.bottom - r.top);
    std::vector<uint32_t> part;
    for (int y = r.top; y < r.bottom; ++y)
      part.insert(part.end(), &second[size_t(y) * kWidth + size_t(r.left)], &second[size_t(y) * kWidth + size_t(r.right)]);
    BITMAPINFO partBitmap = bitmap;
    partBitmap.bmiHeader.biWidth = w;
    partBitmap.bmiHeader.biHeight = -h;
    ASSERT_EQ(SetDIBitsToDevice(dc, int(r.left), int(r.top), DWORD(w), DWORD(h), 0, 0, 0, UINT(h), part.data(),
                                &partBitmap, DIB_RGB_COLORS),
              h);
  }
  Pump();
  XSync(info.info.x11.display, False);
  screen = OnScreen(other, info.info.x11.window);
  ASSERT_EQ(screen.size(), size_t(kWidth * kHeight));
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      bool inPart = false;
      for (const RECT &r : parts)
        inPart = inPart || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
      wrong += screen[size_t(y) * kWidth + size_t(x)] != Pattern(x, y, inPart ? 2 : 1);
    }
  EXPECT_EQ(wrong, 0);

  ReleaseDC(window, dc);
  XCloseDisplay(other);
  EXPECT_TRUE(DestroyWindow(window));
  compat::ResetWindowing();
}

namespace {
LRESULT HandheldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) { // drawn at creation, as a handheld program draws its splash
    HDC dc = GetDC(window);
    RECT all{0, 0, kHandheldScreenWidth, kHandheldScreenHeight};
    HBRUSH green = CreateSolidBrush(RGB(40, 110, 60));
    FillRect(dc, &all, green);
    DeleteObject(green);
    ReleaseDC(window, dc);
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
} // namespace

// The handheld's screen on the desktop: its first window, drawn while it is created and
// shown by the host afterwards, is shown with the title bar above and the menu bar below
// it (at twice the size), not alone in the middle of the host window.
TEST(X11Present, AHandheldWindowDrawnAtItsCreationIsShownWithTheBars) {
  if (!OnAnXServer())
    GTEST_SKIP() << "needs the private X server of the ctest compat_x11";
  ASSERT_TRUE(compat::EnsureSdlVideo());
  Display *other = XOpenDisplay(nullptr);
  ASSERT_NE(other, nullptr);
  WNDCLASSW wc{};
  wc.lpfnWndProc = HandheldProc;
  const auto className = compat::WideOf("HandheldPresent"), title = compat::WideOf("Handheld");
  wc.lpszClassName = className.c_str();
  ASSERT_TRUE(RegisterClassW(&wc));
  HWND window = CreateWindowExW(0, className.c_str(), title.c_str(), WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  SDL_SysWMinfo info;
  ASSERT_TRUE(ShownOnServer(window, other, info));
  for (int i = 0; i < 20; ++i) { // the host's own showing (exposure) comes after the map
    Pump();
    SDL_Delay(10);
  }
  XSync(info.info.x11.display, False);
  auto at = [&](int x, int y) {
    XImage *image = XGetImage(other, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
    uint32_t pixel = image ? uint32_t(XGetPixel(image, 0, 0)) & 0xFFFFFF : 0xDEADu;
    if (image)
      XDestroyImage(image);
    return pixel;
  };
  EXPECT_EQ(at(300, 20), 0x002478u) << "the title bar";
  EXPECT_EQ(at(300, 300), 0x286E3Cu) << "the window";
  EXPECT_EQ(at(300, 630), 0xD4D0C8u) << "the menu bar";
  XCloseDisplay(other);
  EXPECT_TRUE(DestroyWindow(window));
  compat::ResetHandheldWindowing();
  compat::ResetWindowing();
}
