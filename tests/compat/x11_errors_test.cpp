// Runs on a private X server only (the ctest compat_x11 starts one); elsewhere skipped.
#include "backend/sdl_host.h"

#include <gtest/gtest.h>
#include <X11/Xlib.h>

#include <cstdlib>

// SDL's video start on X11 keeps a buffer of the message bus library for the process's life.
extern "C" const char *__lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {
bool OnAnXServer() { return std::getenv("VOK_X11_ERROR_TESTS") && std::getenv("DISPLAY"); }

// An event sent over a connection of its own to a window another connection has destroyed,
// as the windowing library's wake-up of the main thread can be.
void SendToAGoneWindow() {
  Display *owner = XOpenDisplay(nullptr);
  Display *waker = XOpenDisplay(nullptr);
  ASSERT_TRUE(owner && waker);
  Window gone = XCreateSimpleWindow(owner, DefaultRootWindow(owner), 0, 0, 10, 10, 0, 0, 0);
  XSync(owner, False);
  XDestroyWindow(owner, gone);
  XSync(owner, False);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = gone;
  event.xclient.format = 32;
  XSendEvent(waker, gone, False, NoEventMask, &event);
  XSync(waker, False); // the refusal arrives and is handled here
  XCloseDisplay(waker);
  XCloseDisplay(owner);
}
} // namespace

TEST(X11Errors, AWakeUpSentToAWindowAlreadyGoneDoesNotEndTheProgram) {
  if (!OnAnXServer())
    GTEST_SKIP() << "needs the private X server of the ctest compat_x11";
  ASSERT_TRUE(compat::EnsureSdlVideo());
  SendToAGoneWindow();
  SUCCEED(); // Xlib's default handler would have ended the process
}

TEST(X11Errors, OtherErrorsStillReachTheHandlerBefore) {
  if (!OnAnXServer())
    GTEST_SKIP() << "needs the private X server of the ctest compat_x11";
  ASSERT_TRUE(compat::EnsureSdlVideo());
  static int seen = 0;
  XErrorHandler sdls = XSetErrorHandler([](Display *, XErrorEvent *) { return ++seen, 0; });
  compat::ForgiveLateWakeUps(); // installed again above a handler that counts
  Display *display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  XMapWindow(display, 0x7fffff); // no such window: BadWindow on another request
  XSync(display, False);
  EXPECT_EQ(seen, 1);
  SendToAGoneWindow();
  EXPECT_EQ(seen, 1);
  XCloseDisplay(display);
  XSetErrorHandler(sdls);
}
