/*
 * Connects a toolkit window to a native one. Open registers a class and creates the window;
 * WindowProc ties the handle to the object on the first creation message and passes later messages
 * to HandleMessage. That turns them into toolkit events, posts them and, on most paths, has the
 * window manager process them before returning. Painting goes into a back buffer that OnPaint
 * copies to the screen. The object and the handle are parted in the destructor, in Closed or on
 * WM_DESTROY, and window_ is null from then on.
 */
#include "ZANAPI/GUI/MSWindow.h"
#include "ZANAPI/GUI/DisplayContext.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/MSCursor.h"
#include "ZANAPI/GUI/MSFont.h"
#include "ZANAPI/GUI/MSNativeImage.h"
#include "ZANAPI/GUI/MSWindowManager.h"
#include "ZANAPI/GUI/RootContainer.h"
#include "ZANAPI/GUI/WindowEvents.h"
#include "ZANAPI/GUI/WindowManager.h"
#include "win32/input.h"
#include "win32/process.h"
#include "win32/system.h"

#include <algorithm>
#include <cstdio>

namespace ZANAPI {
namespace {
int classCounter = 0; // each window registers a class of its own

const struct {
  uint32_t flag;
  DWORD removed;
} kRemovedStyles[] = {{Window::NoSystemMenu, WS_SYSMENU},
                      {Window::NoMinimizeBox, WS_MINIMIZEBOX},
                      {Window::NotResizable, WS_THICKFRAME | WS_MAXIMIZEBOX}};

// Mouse messages: event type and button.
const struct {
  UINT message;
  int type, button;
} kMouseMessages[] = {
    {WM_MOUSEMOVE, WindowEventBase::MouseMove, 0},       {WM_LBUTTONDOWN, WindowEventBase::MouseDown, 0},
    {WM_LBUTTONUP, WindowEventBase::MouseUp, 0},         {WM_LBUTTONDBLCLK, WindowEventBase::MouseDoubleClick, 0},
    {WM_RBUTTONDOWN, WindowEventBase::MouseDown, 2},     {WM_RBUTTONUP, WindowEventBase::MouseUp, 2},
    {WM_RBUTTONDBLCLK, WindowEventBase::MouseDoubleClick, 2}, {WM_MBUTTONDOWN, WindowEventBase::MouseDown, 1},
    {WM_MBUTTONUP, WindowEventBase::MouseUp, 1},         {WM_MBUTTONDBLCLK, WindowEventBase::MouseDoubleClick, 1}};

const UINT kFrameClicks[] = {WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK, WM_NCRBUTTONDOWN,
                             WM_NCRBUTTONDBLCLK, WM_NCMBUTTONDOWN, WM_NCMBUTTONDBLCLK};

// Positions are signed 16-bit halves: 0xFFF6 means -10, as happens left of or above the client
// area while the mouse is captured.
int Signed16(uintptr_t value) { return int(int16_t(uint16_t(value & 0xFFFF))); }

MSWindowManager *Manager() { return dynamic_cast<MSWindowManager *>(WindowManager::Get()); }

RECT ToRECT(const Rect &r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }
} // namespace

MSWindow::MSWindow() = default;

MSWindow::~MSWindow() {
  if (window_) {
    // DestroyWindow sends messages while it runs. With the link cleared first they get the default
    // handling instead of reaching an object that is being destroyed.
    SetWindowLongPtrA(window_, GWL_USERDATA, 0);
    HWND window = window_;
    window_ = nullptr;
    DestroyWindow(window);
  }
}

SmartPtr<Font> MSWindow::CreateFont(const FontDescriptor &descriptor) {
  return new MSFont(GetDisplayContext(), descriptor);
}

bool MSWindow::Refresh() {
  bool open = Window::Refresh();
  RootContainer *root = GetRootContainer();
  // This only marks the region; the painting itself happens when WM_PAINT arrives.
  if (window_ && root->GetPaintState() != 0) {
    RECT region = ToRECT(root->GetPaintRegion());
    InvalidateRect(window_, &region, FALSE);
  }
  return open;
}

void MSWindow::Tick(uint32_t elapsed) {
  Window::Tick(elapsed);
  if (!IsPointerInside() || !window_)
    return;
  // Leaving without any mouse message to this window is noticed here.
  POINT p{};
  GetCursorPos(&p);
  HWND under = WindowFromPoint(p);
  ScreenToClient(window_, &p);
  // Both tests are needed: another window may cover this one at the pointer, or the pointer may be
  // over this window's frame, outside the root container.
  if (under != window_ || !GetRootContainer()->ContainsPoint(p.x, p.y))
    PostEvent(new InputEvent(WindowEventBase::PointerLeft));
}

void MSWindow::ApplyTitle() {
  if (window_)
    SetWindowTextA(window_, GetTitle().ToStdString().c_str());
}

void MSWindow::ApplyIcon() {
  // No icon, or one of another kind, sends null and so removes the window's small icon.
  auto *icon = dynamic_cast<MSNativeIcon *>(GetIcon());
  if (window_)
    SendMessageA(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon ? icon->GetIcon() : nullptr));
}

void MSWindow::SetNativeCursor(Cursor *cursor) {
  auto *native = dynamic_cast<MSCursor *>(cursor);
  SetCursor(native ? native->GetHandle() : nullptr);
}

void MSWindow::ShowSystemCursor(bool on) {
  if (!on)
    SetCursor(nullptr);
}

void MSWindow::ShowNative(bool on) {
  if (window_)
    ShowWindow(window_, on ? SW_SHOW : SW_HIDE);
}

void MSWindow::Closed() {
  Window::Closed();
  if (HWND window = window_) {
    // WM_DESTROY arrives inside DestroyWindow, so window_ is cleared beforehand and nothing called
    // from there uses the dying handle.
    window_ = nullptr;
    DestroyWindow(window);
  }
}

void MSWindow::Open(const Rect &rect) {
  Window::Open(rect);
  MSWindowManager *manager = Manager();
  HINSTANCE module = manager ? manager->GetModule() : GetModuleHandleA(nullptr);
  char className[32];
  std::snprintf(className, sizeof className, "WndClass%d", classCounter++);
  // CS_DBLCLKS is needed for the double-click messages in kMouseMessages. The class has no
  // background brush, so the platform does not erase the window before it is painted from the back
  // buffer.
  WNDCLASSA windowClass{CS_OWNDC | CS_DBLCLKS, &MSWindow::WindowProc, 0, 0, module, LoadIconA(nullptr, IDI_APPLICATION),
                        nullptr, nullptr, nullptr, className};
  RegisterClassA(&windowClass);

  auto *owner = dynamic_cast<MSWindow *>(GetParentWindow());
  HWND parent = owner ? owner->GetHandle() : nullptr;
  DWORD style = WS_OVERLAPPEDWINDOW | (parent ? WS_POPUP : 0);
  // A bare popup replaces the whole style, parent or not; the removals below then work on
  // whichever style was chosen.
  if (GetStyle() & BarePopup)
    style = WS_POPUP;
  for (const auto &r : kRemovedStyles)
    if (GetStyle() & r.flag)
      style &= ~r.removed;
  bool platformPlace = GetStyle() & PlatformPosition;
  // The returned handle is not used: WindowProc has already set window_ from the last argument,
  // and OnCreate has run, before this call returns. If creation fails early, window_ stays null
  // and the steps below skip the native window.
  CreateWindowExA(0, className, GetTitle().ToStdString().c_str(), style, platformPlace ? CW_USEDEFAULT : rect.x,
                  platformPlace ? CW_USEDEFAULT : rect.y, rect.width, rect.height, parent, nullptr, module, this);
  // The window was created with rect as its outer size, so it now grows by what the frame takes.
  // For a wanted width of 300 and a client width of 284, the new outer width is 300 - 284 + 300 =
  // 316.
  if (window_ && (GetStyle() & ClientSize) && !(GetStyle() & BarePopup)) {
    RECT client{}, outer{};
    GetClientRect(window_, &client);
    GetWindowRect(window_, &outer);
    MoveWindow(window_, outer.left, outer.top, rect.width - client.right + (outer.right - outer.left),
               rect.height - client.bottom + (outer.bottom - outer.top), TRUE);
  }
  if (GetStyle() & CenterOnScreenStyle)
    CenterOnScreen();
  if (!(GetStyle() & HiddenAtCreation))
    ShowNative(true);
  if (GetIcon())
    ApplyIcon();
}

void MSWindow::SetNativePosSize(int x, int y, int width, int height) {
  RECT outer{};
  if (!window_ || !GetWindowRect(window_, &outer))
    return;
  // A -1 in either one keeps both present sizes, so the call only moves the window.
  if (width == -1 || height == -1)
    width = outer.right - outer.left, height = outer.bottom - outer.top;
  MoveWindow(window_, x, y, width, height, TRUE);
}

void MSWindow::GetNativeRect(Rect &out, bool client) {
  RECT r{};
  if (client) {
    // A client rectangle always starts at 0, 0, so its place on the screen has to come from
    // ClientToScreen.
    POINT origin{0, 0};
    GetClientRect(window_, &r);
    ClientToScreen(window_, &origin);
    out = Rect(origin.x, origin.y, r.right - r.left, r.bottom - r.top);
    return;
  }
  GetWindowRect(window_, &r);
  out = Rect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void MSWindow::Activate() { SetFocus(window_); }

void MSWindow::SetCapture(bool on) {
  if (on)
    ::SetCapture(window_);
  else
    ReleaseCapture();
}

void MSWindow::OnCreate() {
  // This runs inside CreateWindowExA, during WM_CREATE, when window_ has just been set.
  SetDisplayContext(new DisplayContext(GetDC(window_))); // CS_OWNDC: kept for the window's life
  RootContainer *root = GetRootContainer();
  SetBackBuffer(CreateImage(root->GetWidth(), root->GetHeight()).Get());
  // The timer message carries no work of its own. It leads HandleMessage to ProcessEvents about
  // every 50 milliseconds, so posted events are handled even without input.
  SetTimer(window_, 0, 50, nullptr);
}

void MSWindow::OnPaint() {
  RootContainer *root = GetRootContainer();
  bool changes = root->GetPaintState() != 0;
  // The paint context only reaches the update area, but restored backgrounds and a paint
  // region beyond it change the back buffer too: when anything changes, the whole window
  // is opened to the copy so that it shows the whole back buffer.
  if (changes)
    InvalidateRect(window_, nullptr, FALSE);
  // BeginPaint fixes the area that can be drawn and clears the pending update, so the invalidation
  // above has to come before it.
  PAINTSTRUCT paint;
  BeginPaint(window_, &paint);
  Graphics *g = GetBackBufferGraphics();
  // When nothing has changed, as when another window has moved away, the copy from the back buffer
  // is enough.
  if (changes && g) {
    root->RestoreBackground(*g);
    root->Paint(*g);
  }
  if (NativeImage *back = GetBackBuffer())
    back->Draw(GetDisplayContext(), 0, 0);
  EndPaint(window_, &paint);
}

void MSWindow::PostMouseEvent(int type, int buttonOrAmount, LPARAM position) {
  // The low half of the position is x and the high half is y.
  PostEvent(new MouseEvent(type, Signed16(uintptr_t(position)), Signed16(uintptr_t(position) >> 16), presentModifiers_,
                           buttonOrAmount));
}

void MSWindow::ReadModifiers() {
  // The high bit of GetKeyState tells whether the key is down; the low bit is only its toggle
  // state.
  presentModifiers_ = ((GetKeyState(VK_SHIFT) & 0x8000) ? WindowEventBase::Shift : 0) |
                      ((GetKeyState(VK_MENU) & 0x8000) ? WindowEventBase::Alt : 0) |
                      ((GetKeyState(VK_CONTROL) & 0x8000) ? WindowEventBase::Ctrl : 0);
}

void MSWindow::Maximize() {
  // The platform maximises first, so the window is in its maximised state even when it is made
  // smaller below.
  DefWindowProcA(window_, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  if (GetMaxWidth() >= GetSystemMetrics(SM_CXMAXIMIZED) && GetMaxHeight() >= GetSystemMetrics(SM_CYMAXIMIZED))
    return;
  // Maximised no larger than the window may be, centred on the screen.
  int width = std::min(GetMaxWidth(), GetSystemMetrics(SM_CXSCREEN));
  int height = std::min(GetMaxHeight(), GetSystemMetrics(SM_CYSCREEN));
  // A window limited to 800 by 600 on a 1920 by 1080 screen goes to x 560, y 240; a side as long
  // as the screen starts at 0.
  int x = width < GetSystemMetrics(SM_CXSCREEN) ? (GetSystemMetrics(SM_CXSCREEN) - width) / 2 : 0;
  int y = height < GetSystemMetrics(SM_CYSCREEN) ? (GetSystemMetrics(SM_CYSCREEN) - height) / 2 : 0;
  SetWindowPos(window_, nullptr, x, y, width, height, SWP_NOZORDER);
}

LRESULT MSWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto *self = reinterpret_cast<MSWindow *>(GetWindowLongPtrA(window, GWL_USERDATA));
  // The object arrives as the creation parameter. Messages sent before WM_NCCREATE, such as
  // WM_GETMINMAXINFO, find no object yet and get the default handling, as do those after
  // WM_DESTROY has cleared the link.
  if (!self && (message == WM_NCCREATE || message == WM_CREATE) && lParam) {
    self = static_cast<MSWindow *>(reinterpret_cast<CREATESTRUCTA *>(lParam)->lpCreateParams);
    SetWindowLongPtrA(window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(self));
    if (self)
      self->window_ = window;
  }
  if (!self)
    return DefWindowProcA(window, message, wParam, lParam);
  SmartPtr<MSWindow> hold(self); // the processing may close and release it
  return self->HandleMessage(message, wParam, lParam);
}

LRESULT MSWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  WindowManager *manager = GetWindowManager();
  bool blocked = manager && manager->IsBlockedByModal(this);
  LRESULT result = 1;
  // The handle is kept in a local because window_ may be cleared while the message is handled.
  HWND window = window_;
  // Mouse events are posted here from the table; their cases in the switch only keep them from the
  // default handling.
  for (const auto &m : kMouseMessages)
    if (m.message == message)
      PostMouseEvent(m.type, m.button, lParam);
  // While a modal window blocks this one, clicks on its frame are dropped, so it cannot be moved,
  // resized or closed by mouse. These messages return without processing events.
  for (UINT click : kFrameClicks)
    if (click == message)
      return blocked ? 0 : DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
  case WM_MOUSEMOVE:
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_LBUTTONDBLCLK:
  case WM_RBUTTONDOWN:
  case WM_RBUTTONUP:
  case WM_RBUTTONDBLCLK:
  case WM_MBUTTONDOWN:
  case WM_MBUTTONUP:
  case WM_MBUTTONDBLCLK:
  case WM_SYSCOLORCHANGE:
  case WM_TIMER:
    break;
  case WM_CREATE:
    OnCreate();
    break;
  case WM_DESTROY:
    // Cutting the link first sends the messages that still follow, such as WM_NCDESTROY, to the
    // default handling.
    SetWindowLongPtrA(window, GWL_USERDATA, 0);
    window_ = nullptr;
    Close();
    break;
  case WM_MOVE:
    // Each of the two size messages fills in only its own pair of values and passes -1 for the
    // other.
    PostEvent(new SizeEvent(Signed16(uintptr_t(lParam)), Signed16(uintptr_t(lParam) >> 16), -1, -1));
    break;
  case WM_SIZE:
    // Minimising is left out, as it would otherwise post a client size of 0 by 0.
    if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)
      PostEvent(new SizeEvent(-1, -1, LOWORD(lParam), HIWORD(lParam)));
    break;
  case WM_ACTIVATE:
    // Activating a blocked window brings up the modal window instead.
    if (LOWORD(wParam) != WA_INACTIVE && blocked) {
      manager->GetModalWindow()->ShowNative(true);
      result = 0;
    } else {
      result = DefWindowProcA(window, message, wParam, lParam);
    }
    break;
  case WM_SETFOCUS:
    ReadModifiers();
    PostEvent(new InputEvent(WindowEventBase::FocusGained));
    break;
  case WM_KILLFOCUS:
    PostEvent(new InputEvent(WindowEventBase::FocusLost));
    break;
  case WM_PAINT:
    OnPaint();
    break;
  case WM_CLOSE:
    Close(); // asks; the native window stays until the close is agreed and handled
    return 1;
  case WM_KEYDOWN:
  case WM_KEYUP:
    ReadModifiers();
    PostEvent(new KeyEvent(message == WM_KEYDOWN ? WindowEventBase::KeyDown : WindowEventBase::KeyUp, int(wParam),
                           presentModifiers_));
    break;
  case WM_CHAR:
    // The modifiers are those read at the last key or focus message; the key press that leads to a
    // character comes before it.
    PostEvent(new KeyEvent(WindowEventBase::KeyChar, int(wParam), presentModifiers_));
    break;
  case WM_SYSCOMMAND:
    // The platform uses the low four bits of the command itself, so 0xF032 has to count as
    // SC_MAXIMIZE, 0xF030.
    if ((wParam & 0xFFF0) == SC_MAXIMIZE)
      Maximize();
    else
      result = DefWindowProcA(window, message, wParam, lParam);
    break;
  case WM_MOUSEWHEEL: {
    // The platform gives the wheel's position on the screen; the toolkit wants the client's.
    POINT p{Signed16(uintptr_t(lParam)), Signed16(uintptr_t(lParam) >> 16)};
    ScreenToClient(window, &p);
    // The position is packed again because PostMouseEvent unpacks it like that of any other mouse
    // message; negative values survive this.
    PostMouseEvent(WindowEventBase::MouseWheel, GET_WHEEL_DELTA_WPARAM(wParam), MAKELPARAM(p.x, p.y));
    break;
  }
  case WM_SIZING:
    if (auto *r = reinterpret_cast<RECT *>(lParam)) {
      // The left and top edges stay and the opposite ones give way: with a minimum width of 200, a
      // drag to left 100 and right 250 ends at right 300.
      r->right = r->left + std::clamp<LONG>(r->right - r->left, GetMinWidth(), GetMaxWidth());
      r->bottom = r->top + std::clamp<LONG>(r->bottom - r->top, GetMinHeight(), GetMaxHeight());
    }
    break;
  default:
    // Messages not listed above return here without processing events.
    return DefWindowProcA(window, message, wParam, lParam);
  }
  if (manager)
    manager->ProcessEvents();
  return result;
}

SmartPtr<MSWindow> MSWindow::OpenDialog(Window *parent, const GUIString &title, int width, int height) {
  SmartPtr<MSWindow> window = new MSWindow;
  window->SetParentWindow(parent);
  window->SetTitle(title);
  // ClientSize makes width and height the room for the content; Open adds the frame around it.
  window->SetStyle(Window::ClientSize | Window::NotResizable | Window::NoMinimizeBox);
  Rect reference;
  if (parent)
    parent->GetNativeRect(reference, false);
  else if (WindowManager *manager = WindowManager::Get())
    manager->GetScreenRect(reference);
  // For a parent at x 100 with a width of 800, a dialog of 300 starts at 100 + 250 = 350. The
  // content size is what gets centred, and the frame then extends the window to the right and
  // downwards.
  window->Open(Rect(reference.x + (reference.width - width) / 2, reference.y + (reference.height - height) / 2, width,
                    height));
  return window;
}
} // namespace ZANAPI
