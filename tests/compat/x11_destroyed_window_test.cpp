// Runs on a private X server only (the ctest compat_x11 starts one); elsewhere skipped.
#include "backend/sdl_host.h"
#include "backend/window_store.h"
#include "win32/window.h"

#include <gtest/gtest.h> // before the X headers, whose macros it would meet
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>

namespace {
bool OnAnXServer() { return std::getenv("VOK_X11_ERROR_TESTS") && std::getenv("DISPLAY"); }

int closes = 0, ends = 0;
LRESULT ClosingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE)
    ++closes;
  if (message == WM_ENDSESSION) {
    ends += wParam ? 1 : 0; // the program's quit path, which destroys its window itself
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    DispatchMessageA(&msg);
}
} // namespace

// Another client destroys the program's window: the requests the program still makes on it
// are refused, which must not end the program in Xlib's handler. The program is told to
// end instead (a question in the window could no longer be answered), once, and its own
// quit path destroys the window without a fault.
TEST(X11Errors, AWindowDestroyedByAnotherClientEndsTheProgramThroughItsQuitPath) {
  if (!OnAnXServer())
    GTEST_SKIP() << "needs the private X server of the ctest compat_x11";
  ASSERT_TRUE(compat::EnsureSdlVideo());
  WNDCLASSA wc{};
  wc.lpfnWndProc = ClosingProc;
  wc.lpszClassName = "DestroyedElsewhere";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND window = CreateWindowA("DestroyedElsewhere", "destroyed", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 120, 80,
                              nullptr, nullptr, nullptr, nullptr);
  Pump();
  SDL_Window *sdl = compat::SdlWindowOf(window);
  ASSERT_NE(sdl, nullptr);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(sdl, &info));
  Display *other = XOpenDisplay(nullptr);
  ASSERT_NE(other, nullptr);
  XDestroyWindow(other, info.info.x11.window);
  XSync(other, False);
  XCloseDisplay(other);

  closes = ends = 0;
  SetWindowTextA(window, "still here"); // a request on the window that is gone
  SDL_WarpMouseInWindow(sdl, 5, 5);
  XSync(info.info.x11.display, False); // the refusals arrive and are handled here
  Pump();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(closes, 0) << "no question in a window that is gone";
  Pump();
  EXPECT_EQ(ends, 1) << "told once for one destroyed window";
  EXPECT_TRUE(DestroyWindow(window));
  XSync(info.info.x11.display, False);
  EXPECT_FALSE(IsWindow(window));
  compat::ResetWindowing();
}
