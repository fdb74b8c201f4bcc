// Runs on a private X server only (the ctest compat_x11 starts one); elsewhere skipped.
#include "backend/boxwindow.h"
#include "backend/sdl_host.h"
#include "backend/window_store.h"
#include "win32/msgbox.h"
#include "win32/print.h"
#include "win32/window.h"

#include <gtest/gtest.h> // before the X headers, whose macros it would meet
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {
bool OnAnXServer() { return std::getenv("VOK_X11_ERROR_TESTS") && std::getenv("DISPLAY"); }

// The topmost shown window on the screen other than the owner: the dialog, once it is up.
Window TopmostOtherWindow(Display *display, Window owner) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  Window found = 0;
  for (unsigned i = count; i-- > 0 && !found;) {
    XWindowAttributes attributes{};
    if (children[i] != owner && XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable)
      found = children[i];
  }
  if (children)
    XFree(children);
  return found;
}

// The pointer moved to (x, y) of the window and its left button pressed and released there.
void Click(Display *display, Window window, int x, int y) {
  XEvent motion{};
  motion.xmotion.type = MotionNotify;
  motion.xmotion.window = window;
  motion.xmotion.root = DefaultRootWindow(display);
  motion.xmotion.x = x, motion.xmotion.y = y;
  motion.xmotion.same_screen = True;
  XSendEvent(display, window, False, PointerMotionMask, &motion);
  for (int type : {ButtonPress, ButtonRelease}) {
    XEvent button{};
    button.xbutton.type = type;
    button.xbutton.window = window;
    button.xbutton.root = DefaultRootWindow(display);
    button.xbutton.button = Button1;
    button.xbutton.x = x, button.xbutton.y = y;
    button.xbutton.same_screen = True;
    XSendEvent(display, window, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &button);
  }
  XSync(display, False);
}
} // namespace

// The print dialog stands over the program's window as a window of its own, and answers as
// the person clicks: Cancel gives no printer, OK the printer's context.
TEST(X11Print, TheDialogIsShownOverTheWindowAndAnswersAsItsButtonIsClicked) {
  if (!OnAnXServer())
    GTEST_SKIP() << "needs the private X server of the ctest compat_x11";
  ASSERT_TRUE(compat::EnsureSdlVideo());
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "PrintingProgram";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND owner = CreateWindowA("PrintingProgram", "printing", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, nullptr,
                             nullptr, nullptr, nullptr);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(compat::SdlWindowOf(owner), &info));
  const Window ownerId = info.info.x11.window;
  // Where the buttons lie in the dialog: its layout does not depend on where it stands.
  const compat::BoxLayout layout = compat::LayOutBox("Printer: Stand-in Printer", "Print",
                                                     {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}, {0, 0, 400, 300},
                                                     {0, 0, 1024, 768});
  ASSERT_EQ(layout.buttons.size(), 2u);
  for (int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    const RECT &r = layout.buttons[answer == IDOK ? 0 : 1].rect;
    bool shown = false;
    std::thread person([&] {
      Display *display = XOpenDisplay(nullptr);
      if (!display)
        return;
      for (int i = 0; i < 500 && !shown; ++i) {
        if (Window dialog = TopmostOtherWindow(display, ownerId)) {
          shown = true;
          Click(display, dialog, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        } else {
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
      }
      XCloseDisplay(display);
    });
    PRINTDLGA dialog{};
    dialog.hwndOwner = owner;
    dialog.Flags = PD_RETURNDC;
    const BOOL printing = PrintDlgA(&dialog);
    person.join();
    EXPECT_TRUE(shown);
    EXPECT_EQ(printing != FALSE, answer == IDOK);
    EXPECT_EQ(dialog.hDC != nullptr, answer == IDOK);
    if (dialog.hDC)
      compat::DeletePrinterDC(dialog.hDC);
    for (HGLOBAL block : {dialog.hDevMode, dialog.hDevNames})
      if (block)
        GlobalFree(block);
  }
  DestroyWindow(owner);
}
