/*
 * Implements the Win32 window calls over a table of window records, with SDL windows for those
 * that are not children. Creating a window stores a hidden record and sends the creation messages;
 * the first show makes the SDL window, and destruction releases it before the record is erased.
 * Foreground and focus are handles kept beside the table, and activation moves both. Window
 * procedures run inside SendMessageA and may destroy windows, so code that still needs a record
 * after a send looks its handle up again.
 */
#include "backend/gdi_objects.h"
#include "backend/window_store.h"
#include "backend/cp1252.h"
#include "backend/message_queue.h"
#include "backend/sdl_host.h"
#include "backend/x11_shared_frame.h"
#include "win32/handles.h"
#include "win32/process.h"
#include "win32/dib.h"
#include "win32/input.h"
#include "win32/sysmenu.h"
#include "win32/user.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>

namespace {
constexpr WPARAM kF4 = 0x73;
constexpr LPARAM kAltContext = LPARAM(1) << 29;
#define ERROR_CLASS_ALREADY_EXISTS 1410
#define ERROR_CANNOT_FIND_WND_CLASS 1407
#define ERROR_INVALID_WINDOW_HANDLE 1400

struct WindowClass {
  WNDCLASSA info;
  std::string name;
  ATOM atom;
};

std::map<std::string, WindowClass> classes; // by upper-cased name
ATOM nextAtom = 0xC000;
// Owns the records. A pointer from FindWindowRecord holds until Forget or DestroyAllWindows erases
// the entry.
std::map<HWND, std::unique_ptr<compat::WindowRecord>> windows;
// Oldest first; the window lists and the search for children follow this order.
std::vector<HWND> creationOrder;
uintptr_t nextWindow = 0x20000;
HWND foreground = nullptr;
HWND focus = nullptr;

// A null name gives an empty key. The cast to unsigned char is needed because toupper is undefined
// for negative values, which characters above 0x7F can be.
std::string Upper(const char *name) {
  std::string s = name ? name : "";
  for (auto &c : s)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Does nothing for a window that already has an SDL window, or for a child.
void CreateSdlWindow(compat::WindowRecord &w) {
  if (w.sdl || (w.style & WS_CHILD) || !compat::EnsureSdlVideo())
    return;
  // An empty or inverted rectangle still gives a window of at least 1 by 1.
  int width = std::max(1L, static_cast<long>(w.rect.right - w.rect.left));
  int height = std::max(1L, static_cast<long>(w.rect.bottom - w.rect.top));
  // WS_CAPTION is made of two bits, so both are compared: a style with WS_BORDER alone stays
  // borderless.
  Uint32 flags = SDL_WINDOW_SHOWN | ((w.style & WS_CAPTION) == WS_CAPTION ? 0 : SDL_WINDOW_BORDERLESS);
  // Worked out before w.sdl is set, or this window would count itself and never be the first.
  const bool first = std::none_of(windows.begin(), windows.end(), [](const auto &entry) { return entry.second->sdl; });
  w.sdl = SDL_CreateWindow(compat::Cp1252ToUtf8(w.title).c_str(), w.rect.left, w.rect.top, width, height, flags);
  if (w.sdl) {
    // No input for this window can have come yet: a key down now was pressed for another.
    if (first)
      compat::HoldKeysPressedElsewhere(compat::HostHeldKeys(w.sdl));
    compat::NoteHostWindow(w.handle, w.sdl);
    compat::ApplyHostIcon(w);
    if (w.takeDisplayOnShow) {
      // Cleared before the call, so the request is served once and not again if the window is
      // later given a new SDL window.
      w.takeDisplayOnShow = false;
      compat::TakeDisplay(w);
    }
    SDL_StartTextInput();
  }
}

// An owned window: a box or dialog over its program's window, not a child drawn inside it.
bool IsOwnedPopup(const compat::WindowRecord &w) { return w.parent && !(w.style & WS_CHILD); }

// Climbs parents only while the window is a child, so an owned box is its own top level. A missing
// record on the way gives null, and the depth limit ends the walk even if parents form a ring.
HWND TopLevelOf(HWND window) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  for (int depth = 0; w && (w->style & WS_CHILD) && w->parent && depth < 64; ++depth)
    w = compat::FindWindowRecord(w->parent);
  return w ? w->handle : nullptr;
}

// The focus moves as the system moves it: the window losing it hears first, then the one
// gaining it. Posted, so that the windows hear of it from their own loop.
void MoveFocus(HWND to) {
  if (to == focus)
    return;
  HWND from = focus;
  focus = to;
  if (from && compat::FindWindowRecord(from))
    compat::QueueMessage(from, WM_KILLFOCUS, reinterpret_cast<WPARAM>(to), 0);
  if (to)
    compat::QueueMessage(to, WM_SETFOCUS, reinterpret_cast<WPARAM>(from), 0);
}

// The host's keyboard follows: without it a box that went leaves the keys with nobody.
void GiveHostFocus(HWND window) {
  compat::WindowRecord *w = compat::FindWindowRecord(TopLevelOf(window));
  if (w && w->sdl && w->visible && !w->destroying) {
    SDL_RaiseWindow(w->sdl);
    SDL_SetWindowInputFocus(w->sdl);
  }
}

// Activation inside the running program, which stays the active one. Posted like the focus:
// a box shows and goes in the middle of its program's event handling, which must not run
// again inside the show or the destroy.
void ActivateWithin(HWND window) {
  // The old foreground window has to be read before SetForeground overwrites it.
  HWND previous = GetForegroundWindow();
  compat::SetForeground(window);
  if (previous == window)
    return;
  if (previous)
    compat::QueueMessage(previous, WM_ACTIVATE, WA_INACTIVE, 0);
  if (IsWindow(window))
    compat::QueueMessage(window, WM_ACTIVATE, WA_ACTIVE, 0);
}

// A box that shows takes the keyboard; it keeps the window that had it for its return.
void ActivateShownPopup(compat::WindowRecord &w) {
  HWND window = w.handle;
  HWND before = TopLevelOf(focus ? focus : foreground);
  // If the keyboard was already inside this window there is nothing to come back to, so null is
  // kept and ReturnTarget falls to the owner.
  w.focusBefore = before != window ? focus : nullptr;
  ActivateWithin(window);
  GiveHostFocus(window);
}

// A box that goes, while it or a window inside it had the keyboard, hands it back to the
// window that had it before (else to its owner).
HWND ReturnTarget(HWND before, HWND owner) {
  for (HWND candidate : {before, owner}) {
    compat::WindowRecord *c = compat::FindWindowRecord(candidate);
    compat::WindowRecord *top = compat::FindWindowRecord(TopLevelOf(candidate));
    // A candidate inside a hidden or closing top-level window is passed over, even if its own
    // record still exists.
    if (c && top && top->visible && !c->destroying && !top->destroying)
      return candidate;
  }
  return nullptr;
}

// With two null handles, as DestroyWindow passes for a window that did not hold the keyboard, this
// does nothing.
void ReturnFocus(HWND before, HWND owner) {
  HWND target = ReturnTarget(before, owner);
  if (!target)
    return;
  ActivateWithin(TopLevelOf(target));
  MoveFocus(target);
  GiveHostFocus(target);
}

bool HoldsKeyboard(HWND window) {
  return window && (foreground == window || (focus && TopLevelOf(focus) == window));
}

// The shared frame is looked up by the SDL window, so it is dropped before that is destroyed.
// Clearing w.sdl lets a later call skip the host window.
void ReleaseSdlWindow(compat::WindowRecord &w) {
  compat::DropScreenOf(w.handle);
  if (w.sdl) {
    compat::ForgetSharedFrame(w.sdl);
    SDL_DestroyWindow(w.sdl);
  }
  if (w.sdl)
    compat::ForgetHostWindow(w.handle);
  w.sdl = nullptr;
}

// Clears foreground and focus without sending messages, as the handle is about to go. The last
// step frees the record, so no pointer to it may be used afterwards.
void Forget(HWND window) {
  compat::ReleaseKeysOf(window);
  std::erase(creationOrder, window);
  if (foreground == window)
    foreground = nullptr;
  if (focus == window)
    focus = nullptr;
  compat::DropFrameBuffer(window);
  windows.erase(window);
}

// Runs the procedure at once on the caller's stack. A window that is gone or has no procedure
// answers 0.
LRESULT Call(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  if (!w || !w->proc)
    return 0;
  return w->proc(window, message, wParam, lParam);
}
} // namespace

namespace compat {
WindowRecord *FindWindowRecord(HWND window) {
  auto it = windows.find(window);
  return it == windows.end() ? nullptr : it->second.get();
}

// Returns a copy, so a caller may destroy windows while going through it. Windows with a parent,
// both children and owned boxes, are left out.
std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> out;
  for (HWND h : creationOrder)
    if (auto *w = FindWindowRecord(h); w && !w->parent)
      out.push_back(h);
  return out;
}

std::vector<HWND> OwnedWindows() {
  std::vector<HWND> out;
  for (HWND h : creationOrder)
    if (auto *w = FindWindowRecord(h); w && IsOwnedPopup(*w))
      out.push_back(h);
  return out;
}

SDL_Window *SdlWindowOf(HWND window) {
  WindowRecord *w = FindWindowRecord(window);
  return w ? w->sdl : nullptr;
}

HWND WindowOfSdl(uint32_t sdlWindowId) {
  for (auto &[handle, w] : windows)
    if (w->sdl && SDL_GetWindowID(w->sdl) == sdlWindowId)
      return handle;
  return nullptr;
}

// Falls back to the oldest visible top-level window. An owned box is returned only while it is the
// foreground window.
HWND InputWindow() {
  if (foreground && FindWindowRecord(foreground))
    return foreground;
  for (HWND h : TopLevelWindows())
    if (FindWindowRecord(h)->visible)
      return h;
  return nullptr;
}

// The focus stays with a window inside the one that becomes active.
void SetForeground(HWND window) {
  foreground = window;
  if (!focus || TopLevelOf(focus) != window)
    MoveFocus(window);
}

// Sends no WM_DESTROY. The handle and atom counters are not reset, so values given out earlier do
// not come round again at once.
void DestroyAllWindows() {
  for (auto &[handle, w] : windows)
    ReleaseSdlWindow(*w);
  DropAllScreens();
  windows.clear();
  creationOrder.clear();
  foreground = focus = nullptr;
  classes.clear();
}
} // namespace compat

ATOM RegisterClassA(const WNDCLASSA *windowClass) {
  if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // "Main" and "MAIN" give the same key, so the second registration fails.
  std::string key = Upper(windowClass->lpszClassName);
  if (classes.count(key)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  WindowClass &c = classes[key];
  c.info = *windowClass;
  c.name = windowClass->lpszClassName;
  // Points at the stored copy, since the caller's text may not last. Map entries do not move, so
  // the pointer holds until the class is erased.
  c.info.lpszClassName = c.name.c_str();
  c.info.lpszMenuName = nullptr;
  c.atom = nextAtom++;
  return c.atom;
}

// Windows already created keep working, because they hold their own copies of the class name,
// style, procedure and icon.
BOOL UnregisterClassA(LPCSTR className, HINSTANCE) { return classes.erase(Upper(className)) ? TRUE : FALSE; }

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  auto cls = classes.find(Upper(className));
  if (cls == classes.end()) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  // A default x also sets y to 0, and a default width also sets the height, whatever was passed
  // for them.
  if (x == CW_USEDEFAULT)
    x = y = 0;
  if (width == CW_USEDEFAULT)
    width = 640, height = 480;
  auto record = std::make_unique<compat::WindowRecord>();
  HWND handle = reinterpret_cast<HWND>(nextWindow);
  // Handles run 0x20000, 0x20010 and so on. Their lowest bit has to stay clear, because
  // SetForegroundWindow masks it off.
  nextWindow += 0x10;
  record->handle = handle;
  record->className = cls->second.name;
  record->classStyle = cls->second.info.style;
  record->proc = cls->second.info.lpfnWndProc;
  record->icon = cls->second.info.hIcon;
  // Visibility lives in the record's visible flag; GetWindowLongPtrA adds WS_VISIBLE back from it.
  record->style = style & ~WS_VISIBLE;
  record->exStyle = exStyle;
  record->rect = {x, y, x + width, y + height};
  record->title = windowName ? windowName : "";
  record->parent = parent;
  record->instance = instance;
  // The record has to be in the table before the first message, since SendMessageA finds the
  // procedure through it.
  windows[handle] = std::move(record);
  creationOrder.push_back(handle);

  CREATESTRUCTA cs{param, instance, menu, parent, height, width, y, x, static_cast<LONG>(style),
                   windowName, className, exStyle};
  LPARAM lp = reinterpret_cast<LPARAM>(&cs);
  // WM_CREATE is sent only if WM_NCCREATE answered nonzero. A 0 from the first or -1 from the
  // second undoes the creation.
  if (!SendMessageA(handle, WM_NCCREATE, 0, lp) || SendMessageA(handle, WM_CREATE, 0, lp) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  // The procedure may have destroyed the window while handling WM_CREATE.
  if ((style & WS_VISIBLE) && IsWindow(handle))
    ShowWindow(handle, SW_SHOW);
  return handle;
}

HWND CreateWindowA(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                   HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  return CreateWindowExA(0, className, windowName, style, x, y, width, height, parent, menu, instance, param);
}

BOOL DestroyWindow(HWND window) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // A procedure that calls DestroyWindow again from its WM_DESTROY ends here, without a second
  // round of messages.
  if (w->destroying)
    return TRUE;
  w->destroying = true;
  SendMessageA(window, WM_DESTROY, 0, 0);
  // Collected first because each nested DestroyWindow erases from creationOrder. Owned boxes have
  // this window as parent too and go with it; they go after its WM_DESTROY and before its
  // WM_NCDESTROY.
  std::vector<HWND> children;
  for (HWND h : creationOrder)
    if (auto *c = compat::FindWindowRecord(h); c && c->parent == window)
      children.push_back(h);
  for (HWND child : children)
    DestroyWindow(child);
  compat::DropTimersOf(window);
  SendMessageA(window, WM_NCDESTROY, 0, 0);
  HWND before = nullptr, owner = nullptr;
  if ((w = compat::FindWindowRecord(window))) {
    // Asked before Forget, which clears the foreground and focus that HoldsKeyboard checks.
    if (IsOwnedPopup(*w) && HoldsKeyboard(window))
      before = w->focusBefore, owner = w->parent;
    ReleaseSdlWindow(*w);
  }
  Forget(window);
  // Comes after Forget, so the destroyed window is not queued a message about losing activation or
  // focus.
  ReturnFocus(before, owner);
  return TRUE;
}

BOOL IsWindow(HWND window) { return compat::FindWindowRecord(window) ? TRUE : FALSE; }

BOOL IsWindowVisible(HWND window) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  return w && w->visible ? TRUE : FALSE;
}

// Returns whether the window was visible before, not whether the call worked.
BOOL ShowWindow(HWND window, int command) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  if (!w)
    return FALSE;
  bool was = w->visible;
  if (command == SW_HIDE) {
    if (!was)
      return FALSE;
    w->visible = false;
    if (w->sdl)
      SDL_HideWindow(w->sdl);
    if (IsOwnedPopup(*w) && HoldsKeyboard(window)) {
      // With foreground empty, ActivateWithin finds no previous window and queues no WA_INACTIVE
      // for the hidden box. If no target can take over, foreground stays empty.
      if (foreground == window)
        foreground = nullptr;
      ReturnFocus(w->focusBefore, w->parent);
    }
    SendMessageA(window, WM_SHOWWINDOW, FALSE, 0);
    return TRUE;
  }
  if (!was) {
    w->visible = true;
    InvalidateRect(window, nullptr, TRUE);
    if (w->sdl)
      SDL_ShowWindow(w->sdl);
    else
      CreateSdlWindow(*w);
    SendMessageA(window, WM_SHOWWINDOW, TRUE, 0);
    // WM_SHOWWINDOW may have destroyed or hidden the window, so its state is checked anew. A
    // window without a parent comes to the front only when no other is there; an owned box takes
    // over unless it is shown minimized.
    if (IsWindow(window) && !w->parent && !compat::FindWindowRecord(foreground))
      SetForegroundWindow(window);
    else if ((w = compat::FindWindowRecord(window)) && IsOwnedPopup(*w) && w->visible && command != SW_MINIMIZE)
      ActivateShownPopup(*w);
  }
  if ((w = compat::FindWindowRecord(window)))
    compat::ApplyShowCommand(*w, command);
  return was ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND window) { return IsWindow(window); }

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_NCCREATE:
    return TRUE;
  case WM_SETICON:
    if (compat::WindowRecord *w = compat::FindWindowRecord(window)) {
      // The answer to WM_SETICON is the icon that was set before.
      HICON previous = w->icon;
      w->icon = reinterpret_cast<HICON>(lParam);
      compat::ApplyHostIcon(*w);
      return reinterpret_cast<LRESULT>(previous);
    }
    return 0;
  case WM_CLOSE:
    DestroyWindow(window);
    return 0;
  case WM_ENDSESSION:
    // wParam is nonzero only when the session really ends.
    if (wParam)
      SendMessageA(window, WM_CLOSE, 0, 0);
    return 0;
  case WM_SYSKEYDOWN:
    // Alt+Space opens the window's menu, Alt+F4 closes the window; the message's context code
    // says whether Alt was down with the key.
    if (wParam == VK_SPACE && (lParam & kAltContext))
      SendMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, ' ');
    else if (wParam == kF4 && (lParam & kAltContext))
      SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
  case WM_SYSCOMMAND:
    // The low four bits of the command are reserved for the system, so 0xF063 still counts as
    // SC_CLOSE, 0xF060.
    switch (wParam & 0xFFF0) {
    case SC_CLOSE:
      SendMessageA(window, WM_CLOSE, 0, 0);
      break;
    case SC_KEYMENU:
      if (lParam == ' ')
        compat::TrackSystemMenu(window);
      break;
    case SC_MINIMIZE:
      ShowWindow(window, SW_MINIMIZE);
      break;
    case SC_MAXIMIZE:
      ShowWindow(window, SW_MAXIMIZE);
      break;
    case SC_RESTORE:
      ShowWindow(window, SW_RESTORE);
      break;
    }
    return 0;
  case WM_NCHITTEST:
    return HTCLIENT;
  case WM_ERASEBKGND:
    return 1;
  case WM_PAINT: {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    return 0;
  }
  case WM_SETTEXT:
    return SetWindowTextA(window, reinterpret_cast<LPCSTR>(lParam));
  default:
    return 0;
  }
}

LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(window, message, wParam, lParam) : 0;
}

LONG_PTR GetWindowLongPtrA(HWND window, int index) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  if (!w)
    return 0;
  switch (index) {
  case GWLP_USERDATA:
    return w->userData;
  case GWLP_WNDPROC:
    return reinterpret_cast<LONG_PTR>(w->proc);
  case GWLP_HINSTANCE:
    return reinterpret_cast<LONG_PTR>(w->instance);
  case GWL_STYLE:
    return static_cast<LONG_PTR>(w->style | (w->visible ? WS_VISIBLE : 0));
  case GWL_EXSTYLE:
    return static_cast<LONG_PTR>(w->exStyle);
  default:
    return 0;
  }
}

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  if (!w)
    return 0;
  // Read before the change. An index that cannot be set returns 0 and changes nothing;
  // GWLP_HINSTANCE can be read but not set.
  LONG_PTR previous = GetWindowLongPtrA(window, index);
  switch (index) {
  case GWLP_USERDATA:
    w->userData = value;
    break;
  case GWLP_WNDPROC:
    w->proc = reinterpret_cast<WNDPROC>(value);
    break;
  case GWL_STYLE:
    // Passing WS_VISIBLE here does not show the window; the bit is dropped.
    w->style = static_cast<DWORD>(value) & ~WS_VISIBLE;
    break;
  case GWL_EXSTYLE:
    w->exStyle = static_cast<DWORD>(value);
    break;
  default:
    return 0;
  }
  return previous;
}

HWND GetParent(HWND window) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  return w ? w->parent : nullptr;
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  if (!w)
    return FALSE;
  w->title = text ? text : "";
  if (w->sdl)
    SDL_SetWindowTitle(w->sdl, compat::Cp1252ToUtf8(w->title).c_str());
  return TRUE;
}

int GetWindowTextA(HWND window, LPSTR buffer, int size) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  if (!w || !buffer || size <= 0)
    return 0;
  // One byte is kept for the closing zero: a size of 5 turns "Notepad" into "Note" and returns 4.
  size_t n = std::min(w->title.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, w->title.data(), n);
  buffer[n] = 0;
  return static_cast<int>(n);
}

BOOL GetWindowRect(HWND window, RECT *rect) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  if (!w || !rect)
    return FALSE;
  *rect = w->rect;
  return TRUE;
}

// No frame is taken off, so the client area is as large as the window: {10, 20, 330, 260} gives
// {0, 0, 320, 240}.
BOOL GetClientRect(HWND window, RECT *rect) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  if (!w || !rect)
    return FALSE;
  *rect = {0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  if (!w)
    return FALSE;
  // The record keeps the size as given, even 0, while SDL gets at least 1 by 1.
  w->rect = {x, y, x + width, y + height};
  if (w->sdl) {
    SDL_SetWindowPosition(w->sdl, x, y);
    SDL_SetWindowSize(w->sdl, std::max(1, width), std::max(1, height));
  }
  SendMessageA(window, WM_MOVE, 0, MAKELPARAM(x, y));
  SendMessageA(window, WM_SIZE, 0, MAKELPARAM(width, height));
  return TRUE;
}

HWND GetForegroundWindow() { return compat::FindWindowRecord(foreground) ? foreground : nullptr; }

// Activation is announced as the system does: the program becomes active, then the window.
BOOL SetForegroundWindow(HWND window) {
  // Windows CE programs set the lowest bit to bring a window's owned windows forward too.
  window = reinterpret_cast<HWND>(reinterpret_cast<uintptr_t>(window) & ~uintptr_t(1));
  // Asked before IsWindow, so a handle without a record here can still succeed.
  if (compat::BringOtherCopyForward(window))
    return TRUE;
  if (!IsWindow(window))
    return FALSE;
  HWND previous = GetForegroundWindow();
  compat::SetForeground(window);
  if (previous == window)
    return TRUE;
  // With no earlier foreground window the program itself becomes active, so WM_ACTIVATEAPP goes
  // out in place of the other window's WA_INACTIVE.
  if (previous)
    SendMessageA(previous, WM_ACTIVATE, WA_INACTIVE, 0);
  else
    SendMessageA(window, WM_ACTIVATEAPP, TRUE, 0);
  // The message before this one may have destroyed the window.
  if (IsWindow(window))
    SendMessageA(window, WM_ACTIVATE, WA_ACTIVE, 0);
  return TRUE;
}

HWND GetActiveWindow() { return GetForegroundWindow(); }
HWND GetFocus() { return compat::FindWindowRecord(focus) ? focus : nullptr; }

// A window inside another top-level window than the active one makes that one active.
HWND SetFocus(HWND window) {
  HWND previous = GetFocus();
  // A null or dead handle leaves the focus where it is.
  if (!IsWindow(window))
    return previous;
  HWND top = TopLevelOf(window);
  if (top != GetForegroundWindow()) {
    ActivateWithin(top);
    GiveHostFocus(top);
  }
  // Activation may have put the focus on the top-level window, so it is now moved to the window
  // asked for.
  if (IsWindow(window))
    MoveFocus(window);
  return previous;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Call(window, message, wParam, lParam);
}
