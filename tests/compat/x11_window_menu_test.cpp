// Runs on a private X server only (the ctest compat_x11 starts one); elsewhere skipped.
#include "backend/sdl_host.h"
#include "backend/window_store.h"
#include "win32/input.h"
#include "win32/user.h"
#include "win32/window.h"

#include <gtest/gtest.h> // before the X headers, whose macros it would meet
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {
bool OnAnXServer() { return std::getenv("VOK_X11_ERROR_TESTS") && std::getenv("DISPLAY"); }

std::atomic<bool> menuReturned{false};
LRESULT MenuOwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU)
    menuReturned = true;
  return result;
}

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

Window FocusOf(Display *display) {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  return focus;
}

// xdotool with no window: the keys go through the server as a keyboard's do.
void Keys(const char *arguments) {
  std::system((std::string("xdotool ") + arguments + " >/dev/null 2>&1").c_str());
}
} // namespace

// Alt+Space again while the menu's box is up (a held key's repeats come so) reaches the box,
// which has no window menu of its own to open: one box stands until Escape.
TEST(X11Input, AltSpaceAgainOverTheMenuBoxOpensNoBoxOverIt) {
  if (!OnAnXServer())
    GTEST_SKIP() << "needs the private X server of the ctest compat_x11";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "needs xdotool";
  ASSERT_TRUE(compat::EnsureSdlVideo());
  WNDCLASSA wc{};
  wc.lpfnWndProc = MenuOwnerProc;
  wc.lpszClassName = "HeldAltSpace";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND owner = CreateWindowA("HeldAltSpace", "Held keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300,
                             nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(compat::SdlWindowOf(owner), &info));
  const Window xid = info.info.x11.window;
  Display *watch = XOpenDisplay(nullptr);
  ASSERT_NE(watch, nullptr);
  SetForegroundWindow(owner);
  for (int i = 0; i < 500 && FocusOf(watch) != xid; ++i) {
    Pump();
    SDL_Delay(10);
  }
  ASSERT_EQ(FocusOf(watch), xid);
  Pump();
  XSelectInput(watch, DefaultRootWindow(watch), SubstructureNotifyMask);
  XSync(watch, False);

  menuReturned = false;
  std::thread person([&] {
    Keys("keydown alt space");
    for (int i = 0; i < 500 && !menuReturned && (FocusOf(watch) == xid || FocusOf(watch) == None); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Space again with Alt still down, over the box: as the held key's repeats come.
    Keys("keyup space");
    for (int i = 0; i < 3; ++i)
      Keys("key space");
    Keys("keyup alt");
    // Escape until the menu has returned: one for each box that stands.
    for (int i = 0; i < 100 && !menuReturned; ++i) {
      Keys("key Escape");
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!menuReturned && std::chrono::steady_clock::now() < deadline) {
    Pump();
    SDL_Delay(5);
  }
  person.join();
  EXPECT_TRUE(menuReturned);

  int boxes = 0;
  XSync(watch, False);
  while (XPending(watch)) {
    XEvent event;
    XNextEvent(watch, &event);
    boxes += event.type == MapNotify && event.xmap.window != xid ? 1 : 0;
  }
  EXPECT_EQ(boxes, 1) << "Alt+Space over the menu's box opened boxes over the box";
  EXPECT_TRUE(IsWindow(owner)) << "Escape chose nothing";
  EXPECT_FALSE(GetAsyncKeyState(VK_MENU) & 0x8000);
  XCloseDisplay(watch);
  DestroyWindow(owner);
  Pump();
}

namespace {
std::atomic<int> escapesBeneath{0};
std::atomic<int> freshEscapesBeneath{0}; // presses with the previous-state bit clear
LRESULT PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if ((message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR) && wParam == VK_ESCAPE)
    ++escapesBeneath;
  if (message == WM_KEYDOWN && wParam == VK_ESCAPE && !(lParam & (1L << 30)))
    ++freshEscapesBeneath;
  return MenuOwnerProc(window, message, wParam, lParam);
}

// A page of the class, shown and holding the focus, with a second connection that watches
// the windows mapped on the screen.
struct FocusedPage {
  HWND window = nullptr;
  Window xid = None;
  Display *watch = nullptr;
};

bool OpenFocusedPage(const char *className, FocusedPage &page) {
  page.window = CreateWindowA(className, "Page", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300, nullptr,
                              nullptr, nullptr, nullptr);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!page.window || !SDL_GetWindowWMInfo(compat::SdlWindowOf(page.window), &info))
    return false;
  page.xid = info.info.x11.window;
  page.watch = XOpenDisplay(nullptr);
  if (!page.watch)
    return false;
  SetForegroundWindow(page.window);
  for (int i = 0; i < 500 && FocusOf(page.watch) != page.xid; ++i) {
    Pump();
    SDL_Delay(10);
  }
  if (FocusOf(page.watch) != page.xid)
    return false;
  Pump();
  XSelectInput(page.watch, DefaultRootWindow(page.watch), SubstructureNotifyMask);
  XSync(page.watch, False);
  return true;
}

void ClosePage(FocusedPage &page) {
  XCloseDisplay(page.watch);
  DestroyWindow(page.window);
  Pump();
}

// Alt+Space as a person types it, then the window menu's box once it is mapped and has the
// focus (on the person's thread, while the test's pumps the program).
Window OpenWindowMenuBox(const FocusedPage &page) {
  Keys("key alt+space");
  Window box = None;
  for (int i = 0; i < 500 && box == None; ++i) {
    while (XPending(page.watch)) {
      XEvent event;
      XNextEvent(page.watch, &event);
      if (event.type == MapNotify && event.xmap.window != page.xid)
        box = event.xmap.window;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  for (int i = 0; i < 200 && FocusOf(page.watch) != box; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  return box;
}

void PumpUntilTheMenuReturns() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!menuReturned && std::chrono::steady_clock::now() < deadline) {
    Pump();
    SDL_Delay(5);
  }
}

void PumpFor(std::chrono::milliseconds time) {
  const auto end = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < end) {
    Pump();
    SDL_Delay(5);
  }
}
} // namespace

// An Escape for the window menu's box acts on the box alone: neither its press (sent to the
// box's window, as a synthetic key is, or typed at the keyboard) nor its release nor what the
// host reports as the focus comes back reaches the window beneath, which would take it as
// its own cancel.
TEST(X11Input, AnEscapeForTheWindowMenuBoxLeavesTheWindowBeneathUntouched) {
  if (!OnAnXServer())
    GTEST_SKIP() << "needs the private X server of the ctest compat_x11";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "needs xdotool";
  ASSERT_TRUE(compat::EnsureSdlVideo());
  WNDCLASSA wc{};
  wc.lpfnWndProc = PageProc;
  wc.lpszClassName = "PageBeneath";
  ASSERT_NE(RegisterClassA(&wc), 0);
  for (bool toTheBox : {true, false}) {
    SCOPED_TRACE(toTheBox ? "sent to the box's window" : "typed");
    FocusedPage page;
    ASSERT_TRUE(OpenFocusedPage("PageBeneath", page));
    menuReturned = false;
    escapesBeneath = 0;
    std::thread person([&] {
      const Window box = OpenWindowMenuBox(page);
      Keys(toTheBox ? ("key --window " + std::to_string(box) + " Escape").c_str() : "key Escape");
    });
    PumpUntilTheMenuReturns();
    person.join();
    EXPECT_TRUE(menuReturned);
    // What comes after the box: its key's release, the host's report of the focus back.
    PumpFor(std::chrono::milliseconds(700));
    EXPECT_EQ(escapesBeneath, 0) << "the Escape reached the window beneath";
    EXPECT_TRUE(IsWindow(page.window)) << "Escape chose nothing";
    Keys("keyup Escape"); // a key sent to a window that is gone stays down on the server
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(escapesBeneath, 0) << "the release of the box's Escape reached the window beneath";
    ClosePage(page);
  }
}

// The box's Escape goes with the box; an Escape typed on the window beneath a moment later
// is a press of its own, neither dropped as the box's key still held nor sent as its repeat.
TEST(X11Input, AnEscapeTypedSoonAfterTheBoxsReachesTheWindowBeneath) {
  if (!OnAnXServer())
    GTEST_SKIP() << "needs the private X server of the ctest compat_x11";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "needs xdotool";
  ASSERT_TRUE(compat::EnsureSdlVideo());
  WNDCLASSA wc{};
  wc.lpfnWndProc = PageProc;
  wc.lpszClassName = "PageAfterBox";
  ASSERT_NE(RegisterClassA(&wc), 0);
  FocusedPage page;
  ASSERT_TRUE(OpenFocusedPage("PageAfterBox", page));
  menuReturned = false;
  escapesBeneath = 0;
  freshEscapesBeneath = 0;
  std::thread person([&] {
    OpenWindowMenuBox(page);
    Keys("key Escape");
  });
  PumpUntilTheMenuReturns();
  person.join();
  ASSERT_TRUE(menuReturned);
  PumpFor(std::chrono::milliseconds(300)); // a person's next key
  EXPECT_EQ(escapesBeneath, 0) << "the box's Escape reached the window beneath";
  Keys("key Escape");
  for (int i = 0; i < 100 && escapesBeneath == 0; ++i) {
    Pump();
    SDL_Delay(10);
  }
  EXPECT_EQ(freshEscapesBeneath, 1) << "the next Escape reached the page as a repeat, or not at all";
  ClosePage(page);
}

// A key the server has down as the program's first window appears was pressed before the
// program had one (here a key whose release never came, as a synthetic key's whose window
// went away, which the server keeps repeating): neither its repeats nor its release reach
// the window, which would take them as its own (the updater's page, cancelled at its start);
// the next press of it does.
TEST(X11Input, AKeyHeldBeforeTheFirstWindowIsNotItsOwn) {
  if (!OnAnXServer())
    GTEST_SKIP() << "needs the private X server of the ctest compat_x11";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "needs xdotool";
  ASSERT_TRUE(compat::EnsureSdlVideo());
  WNDCLASSA wc{};
  wc.lpfnWndProc = PageProc;
  wc.lpszClassName = "PageStarting";
  ASSERT_NE(RegisterClassA(&wc), 0);
  Keys("keydown Escape");
  escapesBeneath = 0;
  HWND page = CreateWindowA("PageStarting", "Page", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300, nullptr,
                            nullptr, nullptr, nullptr);
  ASSERT_NE(page, nullptr);
  SetForegroundWindow(page);
  const auto held = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500); // the server repeats
  while (std::chrono::steady_clock::now() < held) {
    Pump();
    SDL_Delay(5);
  }
  Keys("keyup Escape");
  for (int i = 0; i < 40; ++i) {
    Pump();
    SDL_Delay(5);
  }
  EXPECT_EQ(escapesBeneath, 0) << "the held key's repeats or release reached the window";
  Keys("key Escape");
  for (int i = 0; i < 100 && escapesBeneath == 0; ++i) {
    Pump();
    SDL_Delay(10);
  }
  EXPECT_GT(escapesBeneath, 0) << "a new press reaches it";
  DestroyWindow(page);
  Pump();
}
