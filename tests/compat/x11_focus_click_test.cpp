// Runs on a private X server only (the ctest compat_x11 starts one); elsewhere skipped.
#include "backend/sdl_host.h"

#include <gtest/gtest.h> // before the X headers, whose macros it would meet
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>

namespace {
bool OnAnXServer() { return std::getenv("VOK_X11_ERROR_TESTS") && std::getenv("DISPLAY"); }
} // namespace

// A click that comes with the focus, as a window manager gives it to the window clicked,
// is the window's click too: a person never clicks twice to press a button.
TEST(X11Input, AClickThatActivatesTheWindowReachesIt) {
  if (!OnAnXServer())
    GTEST_SKIP() << "needs the private X server of the ctest compat_x11";
  ASSERT_TRUE(compat::EnsureSdlVideo());
  SDL_Window *window = SDL_CreateWindow("click", 0, 0, 200, 100, SDL_WINDOW_SHOWN);
  ASSERT_NE(window, nullptr);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
  const Window xid = info.info.x11.window;
  Display *other = XOpenDisplay(nullptr);
  ASSERT_NE(other, nullptr);
  XWindowAttributes attributes{};
  for (int i = 0; i < 200 && attributes.map_state != IsViewable; ++i) {
    SDL_PumpEvents();
    SDL_Delay(10);
    XGetWindowAttributes(other, xid, &attributes);
  }
  ASSERT_EQ(attributes.map_state, IsViewable);
  // The focus elsewhere first, and that seen.
  XSetInputFocus(other, None, RevertToNone, CurrentTime);
  XSync(other, False);
  SDL_Delay(50);
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  // The focus and the press arrive together, before the program reads either.
  XSetInputFocus(other, xid, RevertToParent, CurrentTime);
  XEvent press{};
  press.xbutton.type = ButtonPress;
  press.xbutton.window = xid;
  press.xbutton.root = DefaultRootWindow(other);
  press.xbutton.button = Button1;
  press.xbutton.x = press.xbutton.y = 20;
  press.xbutton.same_screen = True;
  XSendEvent(other, xid, False, ButtonPressMask, &press);
  XSync(other, False);
  SDL_Delay(50);
  SDL_PumpEvents();
  SDL_Event event;
  bool pressed = false;
  while (SDL_PollEvent(&event))
    pressed = pressed || event.type == SDL_MOUSEBUTTONDOWN;
  EXPECT_TRUE(pressed);
  XCloseDisplay(other);
  SDL_DestroyWindow(window);
}
