/*
 * Runs the program's one Win32 window: it opens it captioned, as a bare pop-up or in DirectDraw
 * exclusive mode, copies the frame buffer into it and turns window messages into framework events.
 * WindowProc finds the object through the window's user data and passes messages to Handle, which
 * sends mouse input on to HandleMouse. Changing size or mode destroys the native window and
 * creates another, so handle_ and dc_ change while the object lives on. The picture sits centred
 * in the client area at gameRect_, and both drawing and mouse positions are shifted by that
 * offset.
 */
#include "platform/WinOS/Window.h"
#include "platform/FrameBuffer.h"
#include "platform/FrameworkHost.h"
#include "platform/WinOS/SoundManager.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/cliprect.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "platform/trace.h"
#include "win32/ddraw.h"
#include "win32/dib.h"
#include "win32/errortext.h"
#include "win32/handles.h"
#include "win32/help.h"
#include "win32/input.h"
#include "win32/process.h"
#include "win32/system.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
const DWORD kCaptionedStyle = 0x00CB0000u; // caption, system menu, minimise and maximise boxes
const int kProgramIcon = 99;
const UINT kSoundLibraryNotice = 0xA000;

// What the one window of the program keeps beside it.
struct WindowState {
  LPDIRECTDRAW directDraw = nullptr;
  // Set by a temporary leave of full screen; the next activation clears it and goes back.
  bool returnToFullScreen = false;
  bool applicationActive = false;
  // Set when a click activates the window, so that this click is not also taken as input to the
  // game.
  bool swallowNextClick = false;
  bool leftCaptured = false, rightCaptured = false;
  bool handlingMouseMove = false;
  bool headerReady = false;
  // colorTable must follow directly: for an 8-bit image GDI reads 256 colours from bmiColors on,
  // which runs past info's single entry.
  BITMAPINFO info{};
  RGBQUAD colorTable[255]{}; // with info's one entry, 256
} state;

// Tried in order until one is accepted. With gameSize the window's own size is used, so an 800 by
// 600 picture tries 800x600 at 24 and 16 bits before the 640x480 modes.
const struct {
  DWORD width, height, bits;
  bool gameSize;
} kDisplayModes[] = {{0, 0, 24, true}, {0, 0, 16, true}, {640, 480, 24, false}, {640, 480, 16, false},
                     {640, 480, 8, false}};

MenuCommandHandler menuCommandHandler = nullptr;

void SendMenuCommand(int itemId) {
  if (menuCommandHandler)
    menuCommandHandler(itemId);
}

// Null before the application exists; reads then give their fallback and writes are dropped.
VIniFile *Settings() { return gApplication ? gApplication->GetIniFile() : nullptr; }

void WriteSetting(const char *key, bool value) {
  if (VIniFile *ini = Settings())
    ini->WriteBool(key, value);
}

bool ReadSetting(const char *key, bool fallback) {
  VIniFile *ini = Settings();
  return ini ? ini->GetBool(key, fallback) : fallback;
}

void ReleaseDirectDraw() {
  if (!state.directDraw)
    return;
  // The display mode is restored while this object still holds the exclusive level, and the
  // pointer is cleared last so that a second call does nothing.
  state.directDraw->RestoreDisplayMode();
  state.directDraw->SetCooperativeLevel(nullptr, DDSCL_NORMAL);
  state.directDraw->Release();
  state.directDraw = nullptr;
}

// Fills the fields that stay the same for every copy; BlitRect sets width, height and bit depth
// each time.
void PrepareHeader() {
  if (state.headerReady)
    return;
  std::memset(&state.info, 0, sizeof state.info);
  state.info.bmiHeader.biSize = 40;
  state.info.bmiHeader.biPlanes = 1;
  state.info.bmiHeader.biCompression = BI_RGB;
  state.info.bmiHeader.biXPelsPerMeter = state.info.bmiHeader.biYPelsPerMeter = 2835;
  state.headerReady = true;
}

// Set once the help viewer has been asked for a topic, so the end tells it to quit.
bool helpViewerAsked = false;

// Keys such as the arrows, Home, End and Delete, which bring no WM_CHAR. The space bar (0x20) lies
// inside the range but does bring one, so it is left out.
bool IsNavigationKey(WPARAM k) { return (k >= 0x1C && k <= 0x28 && k != 0x20) || k == 0x2E; }
} // namespace

Window::Window() = default;

Window::~Window() {
  // Detaches the object first, so messages sent while the window is being destroyed go to
  // DefWindowProcA and not to an object in destruction.
  if (handle_)
    SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
  if (helpViewerAsked && gFramework.helpFilePath[0]) // a viewer never asked for has nothing to quit
    WinHelpA(handle_, gFramework.helpFilePath, HELP_QUIT, 0);
  helpViewerAsked = false;
  Destroy();
  std::free(className_);
}

bool Window::Create(int width, int height) {
  VWindow::Create(width, height);
  gFramework.fullScreen = ReadSetting("FullScreen", true);
  const char *title = title_ ? title_ : "";
  std::free(className_);
  // Seven extra bytes hold " Class", six characters, and the terminating zero.
  className_ = static_cast<char *>(std::malloc(std::strlen(title) + 7));
  std::sprintf(className_, "%s Class", title);
  windowClass_ = {};
  windowClass_.style = CS_OWNDC;
  windowClass_.lpfnWndProc = &Window::WindowProc;
  windowClass_.cbWndExtra = sizeof(Window *);
  windowClass_.hInstance = gFramework.instance;
  windowClass_.hIcon = LoadIconA(gFramework.instance, MAKEINTRESOURCEA(kProgramIcon));
  windowClass_.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass_.lpszClassName = className_;
  RegisterClassA(&windowClass_); // a class left by an earlier window of the same title serves as well
  // Either path may end in the other mode, so fullScreen_ tells the outcome, not the setting read
  // above.
  if (gFramework.fullScreen)
    OpenFullScreen();
  else
    OpenWindowed(true);
  EraseRect(gameRect_);
  PaintBorder();
  PrepareHeader();
  return handle_ != nullptr;
}

// A new size means a new native window: any handle or device context taken earlier is invalid
// afterwards.
bool Window::Resize(int width, int height) {
  if (width == GetWidth() && height == GetHeight())
    return true;
  Destroy();
  return Create(width, height);
}

// Passes this object as the creation parameter, which WindowProc picks up in WM_CREATE. On failure
// handle_ and dc_ are left alone.
bool Window::CreateHandle(DWORD style, int x, int y, int width, int height) {
  HWND h = CreateWindowA(className_, title_ ? title_ : "", style, x, y, width, height, nullptr, nullptr,
                         gFramework.instance, this);
  if (!h)
    return false;
  handle_ = h;
  dc_ = GetDC(handle_);
  return true;
}

void Window::OpenWindowed(bool permanent) {
  // The launcher on a screen no taller than its picture: full screen instead (which falls
  // back to the pop-up window when full screen cannot be had).
  if (gFramework.fullScreenOnLowScreen && !forcing_ && GetSystemMetrics(SM_CYSCREEN) <= GetHeight()) {
    // Guards against endless recursion: if full screen fails, OpenFullScreen calls back here, and
    // the set flag takes that call past this test to open a window.
    forcing_ = true;
    OpenFullScreen();
    forcing_ = false;
    forcedFullScreen_ = fullScreen_;
    return;
  }
  int width = GetOuterWidth(), height = GetOuterHeight();
  RECT work;
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0))
    work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // A caption is used only when the screen is taller than the picture; otherwise there is no room
  // for one.
  DWORD style = GetSystemMetrics(SM_CYSCREEN) > GetHeight() ? kCaptionedStyle : WS_POPUP;
  int x = (work.right - work.left - width) / 2, y = (work.bottom - work.top - height) / 2;
  if (CreateHandle(style, x, y, width, height)) {
    GetClientRect(handle_, &clientRect_);
    gameRect_ = clientRect_;
    GetWindowRect(handle_, &windowRect_);
  }
  fullScreen_ = false;
  if (gFramework.showWindowOnCreate)
    Show();
  // Only a permanent change touches the saved setting. After a temporary one gFramework.fullScreen
  // keeps its value while fullScreen_ is false.
  if (permanent) {
    gFramework.fullScreen = false;
    WriteSetting("FullScreen", false);
  }
  // Set after Show, because showing activates the window, and WM_ACTIVATE would otherwise switch
  // straight back to full screen.
  state.returnToFullScreen = !permanent;
}

// Creates the window, takes the exclusive level, then looks for a display mode. If any step fails,
// everything is undone and an ordinary window is opened instead, so callers must check
// fullScreen_.
void Window::OpenFullScreen() {
  bool ok = CreateHandle(WS_POPUP, 0, 0, GetWidth(), GetHeight());
  if (ok) {
    if (gFramework.showWindowOnCreate)
      Show();
    fullScreen_ = true;
    ok = DirectDrawCreate(nullptr, &state.directDraw, nullptr) == DD_OK &&
         state.directDraw->SetCooperativeLevel(handle_, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN) == DD_OK;
  }
  if (ok) {
    ok = false;
    for (const auto &m : kDisplayModes)
      if (!ok)
        ok = state.directDraw->SetDisplayMode(m.gameSize ? GetWidth() : m.width, m.gameSize ? GetHeight() : m.height,
                                              m.bits) == DD_OK;
  }
  if (ok) {
    gFramework.fullScreen = true;
    // The class has CS_OWNDC, so this is the same device context that CreateHandle got, not a
    // second one to release.
    dc_ = GetDC(handle_);
    state.applicationActive = true;
  } else {
    ReleaseDirectDraw();
    fullScreen_ = false;
    gFramework.fullScreen = false;
    Destroy();
    OpenWindowed(true);
  }
  WriteSetting("FullScreen", gFramework.fullScreen);
}

void Window::Show() {
  if (!handle_)
    return;
  if (IsIconic(handle_))
    ShowWindow(handle_, SW_RESTORE);
  bool maximize = ReadSetting("MaximizeWindow", false) || GetSystemMetrics(SM_CYSCREEN) <= GetHeight();
  ShowWindow(handle_, maximize ? SW_MAXIMIZE : SW_SHOWNORMAL);
  // Set after ShowWindow, so the WM_SIZE of a first showing is not saved as "MaximizeWindow"; a
  // low screen may have forced that maximising.
  visible_ = true;
  SetForegroundWindow(handle_);
}

void Window::Hide() {
  if (handle_)
    ShowWindow(handle_, SW_HIDE);
  visible_ = false;
}

void Window::PaintBlack(const RECT &client) {
  int width = client.right - client.left, height = client.bottom - client.top;
  if (!dc_ || width <= 0 || height <= 0)
    return;
  std::vector<uint32_t> black(static_cast<size_t>(width) * height, 0);
  BITMAPINFO info{};
  // The negative height makes the image top-down; its rows are all zero, which is black.
  info.bmiHeader = {40, width, -height, 1, 32, BI_RGB, 0, 2835, 2835, 0, 0};
  SetDIBitsToDevice(dc_, client.left, client.top, width, height, 0, 0, 0, height, black.data(), &info,
                    DIB_RGB_COLORS);
}

void Window::EraseRect(const RECT &rect) {
  if (dc_ && blitting_)
    PaintBlack(rect);
}

// Blackens what surrounds the picture in four bands that do not overlap. With a 1000 by 700 client
// area and a 640 by 480 picture, the side bands are 180 wide and the top and bottom bands 110
// high. PaintBlack skips empty bands.
void Window::PaintBorder() {
  const RECT &c = clientRect_, &g = gameRect_;
  const RECT bands[] = {{c.left, c.top, c.right, g.top},
                        {c.left, g.top, g.left, g.bottom},
                        {c.left, g.bottom, c.right, c.bottom},
                        {g.right, g.top, c.right, g.bottom}};
  for (const RECT &band : bands)
    PaintBlack(band);
}

// Where the window's screen has the frame buffer's size, the frame buffer draws straight
// into it: the copy below then copies nothing and only tells what changed.
void Window::DrawInPlace() {
  if (!blitting_ || frameBuffer_->GetBytesPerPixel() != 4)
    return;
  // When no screen memory is lent, the frame buffer stays where it is and BlitRect copies as
  // usual.
  if (uint8_t *screen = compat::LendWindowPixels(handle_, frameBuffer_->GetWidth(), frameBuffer_->GetHeight()))
    frameBuffer_->MoveInto(screen, compat::GiveBackWindowPixels);
}

void Window::LeaveScreen() {
  if (frameBuffer_)
    frameBuffer_->MoveOut();
}

void Window::BlitRect(const RECT &rect) {
  if (!dc_ || !frameBuffer_)
    return;
  // Must come before the pitch and row pointers are read, since it can move the frame buffer's
  // pixels.
  DrawInPlace();
  const int fbWidth = frameBuffer_->GetWidth(), fbHeight = frameBuffer_->GetHeight();
  RECT source = rect, dest = rect;
  // Both rectangles are still in picture coordinates here; only after clipping is the target moved
  // to the picture's place in the window.
  if (!ClipBlitRects(dest, {0, 0, GetWidth(), GetHeight()}, source, {0, 0, fbWidth, fbHeight}))
    return;
  dest = OffsetRect(dest, gameRect_.left, gameRect_.top);
  BITMAPINFOHEADER &h = state.info.bmiHeader;
  PrepareHeader();
  h.biWidth = fbWidth;
  h.biBitCount = static_cast<WORD>(frameBuffer_->GetBytesPerPixel() * 8);
  const int lines = source.bottom - source.top;
  int copied = 0;
  if (frameBuffer_->GetPitch() > 0) { // top-down: the bits begin at row 0
    h.biHeight = -fbHeight;
    copied = SetDIBitsToDevice(dc_, dest.left, dest.top, source.right - source.left, lines, source.left, source.top, 0,
                               fbHeight, frameBuffer_->GetRow(0), &state.info, DIB_RGB_COLORS);
  } else { // bottom-up: the bits begin at the rectangle's bottom row
    h.biHeight = fbHeight;
    // Scan lines count from the bottom. For rows 100 to 149 of a 480-row buffer, firstScan is 330,
    // 50 lines are passed, and the data begins at row 149, the lowest of them in the picture.
    const int firstScan = fbHeight - source.bottom;
    copied = SetDIBitsToDevice(dc_, dest.left, dest.top, source.right - source.left, lines, source.left, firstScan,
                               firstScan, lines, frameBuffer_->GetRow(source.bottom - 1), &state.info, DIB_RGB_COLORS);
  }
  static bool shown = false;
  if (copied && !shown) {
    shown = true;
    DebugPrintf("First frame copied to the window.\r\n"); // what ./run bench times the start to
  }
  if (!copied) {
    char text[256] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, GetLastError(), 0, text, sizeof text, nullptr);
    DebugPrintf("Error returned by SetDIBitsToDevice: %s", text);
  }
}

// Leaves the class name as it was built in Create; only the kept title and the caption change.
void Window::SetTitle(const char *text) {
  if ((title_ && text && std::strcmp(title_, text) == 0) || (!title_ && !text))
    return;
  KeepTitle(text);
  if (handle_)
    SetWindowTextA(handle_, title_ ? title_ : "");
}

bool Window::EnterFullScreen() {
  if (fullScreen_)
    return true;
  Destroy();
  OpenFullScreen();
  // OpenFullScreen may have fallen back to a window, so the mode reached is the result.
  return fullScreen_;
}

// With permanent false the saved setting is kept and the next activation restores full screen.
bool Window::LeaveFullScreen(bool permanent) {
  if (!fullScreen_)
    return true;
  Destroy();
  OpenWindowed(permanent);
  return true;
}

bool Window::ToggleFullScreen() {
  if (fullScreen_ && !CanOpenWindowed())
    return false;
  if (fullScreen_)
    return LeaveFullScreen(true);
  // Tries the exclusive level on a throwaway object first, so the present window is not destroyed
  // when full screen cannot be had.
  LPDIRECTDRAW probe = nullptr;
  bool possible = DirectDrawCreate(nullptr, &probe, nullptr) == DD_OK &&
                  probe->SetCooperativeLevel(handle_, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN) == DD_OK;
  if (probe) {
    probe->SetCooperativeLevel(handle_, DDSCL_NORMAL);
    probe->Release();
  }
  return possible && EnterFullScreen();
}

// Can be called repeatedly. DirectDraw goes first, while the window it is tied to still exists.
void Window::Destroy() {
  if (fullScreen_) {
    ReleaseDirectDraw();
    fullScreen_ = false;
  }
  if (dc_)
    ReleaseDC(handle_, dc_);
  dc_ = nullptr;
  if (handle_) {
    HWND h = handle_;
    // Cleared before DestroyWindow, whose messages still reach Handle: UpdatePlacement and Show
    // then see no window and do nothing.
    handle_ = nullptr;
    DestroyWindow(h);
  }
}

// Adds the frame on both sides, so a 640-wide picture with a 3-pixel frame needs 646. Depends on
// fullScreen_ being up to date, which Destroy sees to before a window is reopened.
int Window::GetOuterWidth() const { return GetWidth() + (fullScreen_ ? 0 : 2 * GetSystemMetrics(SM_CXDLGFRAME)); }

int Window::GetOuterHeight() const {
  return GetHeight() + (fullScreen_ ? 0 : GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME));
}

void Window::UpdatePlacement() {
  if (!handle_)
    return;
  GetWindowRect(handle_, &windowRect_);
  GetClientRect(handle_, &clientRect_);
  InvalidateRect(handle_, nullptr, TRUE);
  const int width = GetWidth(), height = GetHeight();
  // A client area smaller than the picture would give a negative offset, 600 against 640 giving
  // -20; the picture then starts at 0 and is cut off at the far side.
  gameRect_.left = std::max(0L, static_cast<long>(GetClientWidth() - width) / 2);
  gameRect_.top = std::max(0L, static_cast<long>(GetClientHeight() - height) / 2);
  gameRect_.right = gameRect_.left + width;
  gameRect_.bottom = gameRect_.top + height;
}

void Window::MoveTo(int x, int y) {
  if (handle_)
    MoveWindow(handle_, x, y, GetWindowWidth(), GetWindowHeight(), TRUE);
}

// Points in the border come out negative or beyond the picture's size; they are not clamped.
POINT Window::GameAreaPoint(LPARAM lParam) const {
  return {GET_X_LPARAM(lParam) - gameRect_.left, GET_Y_LPARAM(lParam) - gameRect_.top};
}

LRESULT Window::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    auto *self = static_cast<Window *>(reinterpret_cast<CREATESTRUCTA *>(lParam)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    // Messages sent before CreateWindowA returns already need handle_, so it is set here as well
    // as in CreateHandle.
    if (self)
      self->handle_ = window;
    return 0;
  }
  auto *self = reinterpret_cast<Window *>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!self)
    return DefWindowProcA(window, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT Window::HandleMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  POINT p = GameAreaPoint(lParam);
  switch (message) {
  case WM_LBUTTONDOWN:
  case WM_RBUTTONDOWN:
    if (state.swallowNextClick) {
      state.swallowNextClick = false;
      // The activating click still moves the pointer, but no button event is posted for it.
      SendMessageA(handle_, WM_MOUSEMOVE, wParam, lParam);
      return 0;
    }
    SetCapture(handle_);
    (message == WM_LBUTTONDOWN ? state.leftCaptured : state.rightCaptured) = true;
    GetFrameworkHost().PostMouseButtonEvent(this, p.x, p.y, message == WM_RBUTTONDOWN, true);
    return 0;
  case WM_LBUTTONUP:
  case WM_RBUTTONUP: {
    bool right = message == WM_RBUTTONUP;
    // Capture is kept while the other button is still down, so its release outside the window is
    // not lost.
    if (!(right ? state.leftCaptured : state.rightCaptured))
      ReleaseCapture();
    (right ? state.rightCaptured : state.leftCaptured) = false;
    GetFrameworkHost().PostMouseButtonEvent(this, p.x, p.y, right, false);
    return 0;
  }
  default: // moves and wheel turns
    // A move or wheel turn that arrives while an earlier one is still being posted is dropped, as
    // is one that comes while the application is inactive and forwardMouseMoves_ is off.
    if (state.handlingMouseMove || !(forwardMouseMoves_ || state.applicationActive))
      return 0;
    state.handlingMouseMove = true;
    if (message == WM_MOUSEMOVE) {
      GetFrameworkHost().PostMouseMoveEvent(p.x, p.y);
    } else {
      // Wheel messages carry screen coordinates, unlike the other mouse messages, so p is of no
      // use here. The turn is signed: a high word of 0xFF88 means -120.
      POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ScreenToClient(handle_, &screen);
      GetFrameworkHost().PostMouseWheelEvent(this, screen.x - gameRect_.left, screen.y - gameRect_.top,
                                             static_cast<SHORT>(HIWORD(wParam)));
    }
    state.handlingMouseMove = false;
    return 0;
  }
}

// Cases that break go on to DefWindowProcA; those that return have dealt with the message
// themselves.
LRESULT Window::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_MOVE:
    UpdatePlacement();
    break;
  case WM_SIZE:
    if (visible_ && (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED))
      WriteSetting("MaximizeWindow", wParam == SIZE_MAXIMIZED);
    UpdatePlacement();
    break;
  case WM_ACTIVATE:
    // The cast gives null for any other kind of sound manager, and the sound steps are skipped.
    if (auto *sounds = gApplication ? dynamic_cast<SoundManager *>(gApplication->GetSoundManager()) : nullptr) {
      if (LOWORD(wParam) != WA_INACTIVE) {
        sounds->Resume();
        sounds->UnmuteSong();
      } else {
        sounds->Pause();
        sounds->MuteSong();
      }
    }
    if (LOWORD(wParam) != WA_INACTIVE) {
      if (LOWORD(wParam) == WA_CLICKACTIVE && !forwardMouseMoves_)
        state.swallowNextClick = true;
      if (state.returnToFullScreen) {
        // Cleared first, since EnterFullScreen shows a new window and so brings another
        // WM_ACTIVATE.
        state.returnToFullScreen = false;
        EnterFullScreen();
      }
    }
    break;
  case WM_PAINT: {
    PAINTSTRUCT paint;
    BeginPaint(handle_, &paint);
    // The paint rectangle is in client coordinates and is shifted back to picture coordinates, the
    // reverse of the shift in BlitRect.
    VWindow::RedrawRect(OffsetRect(paint.rcPaint, -gameRect_.left, -gameRect_.top));
    EndPaint(handle_, &paint);
    return 0;
  }
  case WM_CLOSE:
  case WM_QUIT:
    ConfirmQuit();
    // Returning here keeps DefWindowProcA from destroying the window on WM_CLOSE.
    return 0;
  case WM_ENDSESSION:
    if (wParam)
      EndSession();
    return 0;
  case WM_ERASEBKGND:
    // Paints only around the picture, so the picture is not wiped before each repaint.
    PaintBorder();
    return 0;
  case WM_ACTIVATEAPP:
    if (wParam) {
      InvalidateAll();
      FlushDirtyRects();
    }
    state.applicationActive = wParam != 0;
    break;
  case WM_DISPLAYCHANGE:
    if (handleDisplayChange_) {
      gFramework.screenBitsPerPixel = static_cast<uint8_t>(wParam);
      InvalidateAll();
      FlushDirtyRects();
    }
    break;
  case WM_NCHITTEST: {
    LRESULT r = DefWindowProcA(handle_, message, wParam, lParam);
    // While a modal dialog is open, the caption, frame and their buttons do not react to the
    // mouse.
    if (r != HTCLIENT && IsModalDialogOpen())
      return HTERROR;
    // Keeps the window from being dragged by its caption in full screen or when the picture fills
    // the screen's height.
    if (r == HTCAPTION && (fullScreen_ || GetSystemMetrics(SM_CYSCREEN) == GetHeight()))
      return HTNOWHERE;
    return r;
  }
  case WM_KEYDOWN:
    // With no WM_CHAR to follow, these keys get here the event that WM_CHAR posts for other
    // special keys.
    if (IsNavigationKey(wParam))
      GetFrameworkHost().PostSpecialKeyEvent(this, static_cast<int>(wParam), false, false);
    GetFrameworkHost().PostSpecialKeyEvent(this, static_cast<int>(wParam), true, false);
    return 0;
  case WM_KEYUP:
    GetFrameworkHost().PostKeyEvent(this, LOBYTE(wParam), false, true);
    return 0;
  case WM_CHAR:
    // Bit 24 marks an extended key. Enter (13) is a plain key even from the keypad, where that bit
    // is set, while Backspace (8) is posted as a special key.
    if ((!(lParam & (1L << 24)) && wParam != 8) || wParam == 13)
      GetFrameworkHost().PostKeyEvent(this, static_cast<int>(wParam), false, false);
    else
      GetFrameworkHost().PostSpecialKeyEvent(this, static_cast<int>(wParam), false, false);
    return 0;
  case WM_SYSKEYDOWN:
    if (wParam == VK_RETURN && CanToggleFullScreen())
      SendMenuCommand(-100);
    break;
  case WM_COMMAND:
    SendMenuCommand(static_cast<int>(wParam));
    return 0;
  case WM_SYSCOMMAND:
    // The system uses the low four bits of the command itself, so they are masked off before
    // comparing.
    if ((wParam & 0xFFF0) == SC_KEYMENU && IsModalDialogOpen())
      return 0;
    break;
  case WM_MOUSEMOVE:
  case WM_MOUSEWHEEL:
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_RBUTTONDOWN:
  case WM_RBUTTONUP:
    return HandleMouse(message, wParam, lParam);
  case WM_PALETTECHANGED:
    if (reinterpret_cast<HWND>(wParam) != handle_) {
      InvalidateAll();
      FlushDirtyRects();
    }
    break;
  case WM_DEVICECHANGE:
    return HandleDeviceChange(wParam, lParam);
  case WM_ENTERMENULOOP:
  case WM_EXITMENULOOP:
  case kSoundLibraryNotice:
    return 0;
  default:
    break;
  }
  return DefWindowProcA(handle_, message, wParam, lParam);
}

void SetMenuCommandHandler(MenuCommandHandler handler) { menuCommandHandler = handler; }

void ShowHelpTopic(unsigned long contextId) {
  auto *window = gApplication ? dynamic_cast<Window *>(gApplication->GetWindow()) : nullptr;
  // The viewer could not be seen over exclusive full screen, so the window leaves it temporarily
  // and returns when next activated.
  if (window && window->IsFullScreen())
    window->LeaveFullScreen(false);
  helpViewerAsked = true;
  WinHelpA(window ? window->GetHandle() : nullptr, gFramework.helpFilePath, HELP_CONTEXT, contextId);
}
