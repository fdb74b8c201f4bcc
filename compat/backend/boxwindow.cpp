/*
 * Measures, draws and runs a modal message box. RunBoxWindow lays the box out, ties a BoxState on
 * its own stack to the window and pumps messages until an answer is set. BoxProc finds that state
 * through the window's user data, paints from it and records the answer; the loop alone ends the
 * box. The layout's window rectangle is in screen coordinates, the others count from the box's
 * corner.
 */
#include "backend/boxwindow.h"
#include "backend/utf16.h"
#include "backend/cp1252.h"
#include "backend/window_store.h"
#include "win32/gdi.h"
#include "win32/input.h"
#include "win32/msgbox.h"
#include "win32/process.h"
#include "win32/system.h"
#include "win32/user.h"
#include "win32/window.h"

#include <SDL.h>

#include <algorithm>
#include <unistd.h>

namespace {
const char kClass[] = "compat.MessageBox";
const int kMargin = 14, kCaptionHeight = 24, kButtonWidth = 84, kButtonHeight = 26, kButtonGap = 10;
const UINT kKeyLast = 0x0109; // WM_KEYDOWN up to WM_UNICHAR: keys and typed characters
const int kTextEm = 13, kMinWidth = 260, kMaxTextWidth = 600;
const COLORREF kFace = RGB(236, 233, 226), kEdge = RGB(64, 64, 64), kCaptionFace = RGB(40, 70, 130),
               kCaptionText = RGB(255, 255, 255), kText = RGB(0, 0, 0), kButtonFace = RGB(250, 250, 250),
               kFocusEdge = RGB(40, 70, 130);

// Both fonts are made on the first call and kept for later ones, so callers must not delete them.
HFONT BoxFont(bool bold) {
  static const WCHAR kFace[] = {'S', 'a', 'n', 's', 0};
  static HFONT plain = CreateFontW(-kTextEm, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, kFace);
  static HFONT heavy = CreateFontW(-kTextEm, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, kFace);
  return bold ? heavy : plain;
}

compat::WString Wide(const std::string &cp1252) { return compat::Utf8ToUtf16(compat::Cp1252ToUtf8(cp1252)); }

// The text's size laid out with words wrapped at the width.
SIZE Measure(HDC dc, const std::string &text, int width, bool bold) {
  SelectObject(dc, BoxFont(bold));
  compat::WString wide = Wide(text);
  RECT r{0, 0, width, 0};
  // DT_CALCRECT draws nothing and sets the rectangle to the text's size. DT_NOPREFIX must match
  // Write, or an ampersand would be measured differently from how it is drawn.
  DrawTextW(dc, wide.c_str(), int(wide.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  return {r.right - r.left, r.bottom - r.top};
}

// focus is an index into layout.buttons, while answer and cancelAnswer are button ids.
struct BoxState {
  compat::BoxLayout layout;
  std::string text, caption;
  int focus = 0, answer = 0, cancelAnswer = 0;
  bool done = false;
};

// Draws one-pixel rings from the outside inwards, so a thicker frame grows into the rectangle: at
// thickness 2 a button from 0 to 84 has columns 0, 1, 82 and 83 painted.
void Frame(HDC dc, const RECT &r, COLORREF colour, int thickness) {
  HBRUSH brush = CreateSolidBrush(colour);
  for (int i = 0; i < thickness; ++i) {
    RECT edges[] = {{r.left + i, r.top + i, r.right - i, r.top + i + 1},
                    {r.left + i, r.bottom - i - 1, r.right - i, r.bottom - i},
                    {r.left + i, r.top + i, r.left + i + 1, r.bottom - i},
                    {r.right - i - 1, r.top + i, r.right - i, r.bottom - i}};
    for (const RECT &e : edges)
      FillRect(dc, &e, brush);
  }
  DeleteObject(brush);
}

void Fill(HDC dc, const RECT &r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// The rectangle is taken by value because DrawTextW gets a pointer it may write through. The
// background is transparent, so the caller must fill the area first.
void Write(HDC dc, const std::string &text, RECT r, COLORREF colour, bool bold, UINT format) {
  SelectObject(dc, BoxFont(bold));
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  compat::WString wide = Wide(text);
  DrawTextW(dc, wide.c_str(), int(wide.size()), &r, format | DT_NOPREFIX);
}

void Paint(HWND window, const BoxState &box) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  const RECT &w = box.layout.window;
  // The window rectangle moved to 0, 0, as drawing happens in the box's own coordinates.
  const RECT all{0, 0, w.right - w.left, w.bottom - w.top};
  Fill(dc, all, kFace);
  Fill(dc, box.layout.caption, kCaptionFace);
  RECT title = box.layout.caption;
  title.left += kMargin / 2;
  Write(dc, box.caption, title, kCaptionText, true, DT_SINGLELINE | DT_VCENTER);
  Frame(dc, all, kEdge, 1);
  Write(dc, box.text, box.layout.text, kText, false, DT_WORDBREAK);
  for (size_t i = 0; i < box.layout.buttons.size(); ++i) {
    const compat::BoxButton &b = box.layout.buttons[i];
    Fill(dc, b.rect, kButtonFace);
    const bool focused = int(i) == box.focus;
    // The focused button differs by colour and by a second ring, so moving the focus needs a
    // repaint.
    Frame(dc, b.rect, focused ? kFocusEdge : kEdge, focused ? 2 : 1);
    Write(dc, b.label, b.rect, kText, false, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  }
  EndPaint(window, &paint);
}

// Only records the answer. The window stays up until RunBoxWindow's loop sees done, so BoxProc can
// go on using the state after this call.
void Answer(BoxState &box, int id) {
  box.answer = id;
  box.done = true;
}

LRESULT BoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The pointer is null while the window is being created and again once RunBoxWindow has cleared
  // it, so messages in those phases take the default path.
  auto *box = reinterpret_cast<BoxState *>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!box)
    return DefWindowProcA(window, message, wParam, lParam);
  const int count = int(box->layout.buttons.size());
  switch (message) {
  case WM_PAINT:
    Paint(window, *box);
    return 0;
  case WM_LBUTTONUP: {
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // Right and bottom edges are exclusive, as in FillRect, and the gaps between buttons answer
    // nothing.
    for (const auto &b : box->layout.buttons)
      if (p.x >= b.rect.left && p.x < b.rect.right && p.y >= b.rect.top && p.y < b.rect.bottom)
        Answer(*box, b.id);
    return 0;
  }
  case WM_KEYDOWN:
    if (wParam == VK_RETURN || wParam == VK_SPACE)
      Answer(*box, box->layout.buttons[size_t(box->focus)].id);
    else if (wParam == VK_ESCAPE)
      Answer(*box, box->cancelAnswer);
    else if (wParam == VK_TAB || wParam == VK_RIGHT || wParam == VK_LEFT) {
      // Going left adds count - 1 instead of subtracting, which keeps the value from going below
      // zero: with three buttons, left from 0 gives (0 + 2) % 3 = 2.
      box->focus = (box->focus + (wParam == VK_LEFT ? count - 1 : 1)) % count;
      InvalidateRect(window, nullptr, FALSE);
    }
    return 0;
  // Handled here because the default would destroy the window while the loop still uses it.
  case WM_CLOSE:
    Answer(*box, box->cancelAnswer);
    return 0;
  case WM_SYSCOMMAND:
    // The box has no window menu: Alt+Space over it (again while the menu's box is up, or
    // the repeats of a held one) opens no box over the box. Alt+F4 still cancels it.
    if ((wParam & 0xFFF0) == SC_KEYMENU)
      return 0;
    return DefWindowProcA(window, message, wParam, lParam);
  default:
    return DefWindowProcA(window, message, wParam, lParam);
  }
}

bool IsInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= kKeyLast) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

// An owner backed by an SDL window is measured through SDL; another one falls back to
// GetWindowRect.
RECT OwnerRect(HWND owner) {
  RECT r{};
  if (SDL_Window *sdl = compat::SdlWindowOf(owner)) {
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(sdl, &x, &y);
    SDL_GetWindowSize(sdl, &w, &h);
    return {x, y, x + w, y + h};
  }
  GetWindowRect(owner, &r);
  return r;
}

RECT ScreenRect(HWND owner) {
  SDL_Rect bounds;
  SDL_Window *sdl = compat::SdlWindowOf(owner);
  int display = sdl ? SDL_GetWindowDisplayIndex(sdl) : 0;
  // SDL's display number is negative on failure, and display 0 is used then. Without SDL video or
  // usable bounds the system metrics give a screen starting at 0, 0.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &bounds) == 0)
    return {bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h};
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}
} // namespace

namespace compat {
BoxLayout LayOutBox(const std::string &text, const std::string &caption,
                    const std::vector<std::pair<int, std::string>> &buttons, const RECT &owner,
                    const RECT &screen) {
  BoxLayout layout;
  const int screenWidth = screen.right - screen.left, screenHeight = screen.bottom - screen.top;
  // A screen 320 wide allows 320 - 28 - 16 = 276, a wide one 600, and a very narrow one still gets
  // 120.
  const int textLimit = std::max(120, std::min(kMaxTextWidth, screenWidth - 2 * kMargin - 16));
  HDC dc = CreateCompatibleDC(nullptr);
  const SIZE textSize = Measure(dc, text, textLimit, false);
  const SIZE captionSize = Measure(dc, caption, textLimit, true);
  DeleteDC(dc);
  // Counting at least one button keeps the gap term from turning negative for an empty list.
  const int count = int(std::max<size_t>(1, buttons.size()));
  const int buttonsWidth = count * kButtonWidth + (count - 1) * kButtonGap;
  // Two buttons need 2 * 84 + 10 = 178, so with short texts the minimum of 260 decides and the box
  // is 288 wide.
  const int width = std::max({kMinWidth, int(textSize.cx), int(captionSize.cx), buttonsWidth}) + 2 * kMargin;
  const int height = kCaptionHeight + kMargin + int(textSize.cy) + kMargin + kButtonHeight + kMargin;
  const int ownerWidth = owner.right - owner.left, ownerHeight = owner.bottom - owner.top;
  // Centred on the owner, then moved inside the screen (its left top corner first).
  int x = owner.left + (ownerWidth - width) / 2, y = owner.top + (ownerHeight - height) / 2;
  // The inner minimum comes first so that the left or top edge wins when the box is larger than
  // the screen: 288 on a screen from 0 to 200 gives -88, then 0.
  x = std::max(int(screen.left), std::min(x, int(screen.right) - width));
  y = std::max(int(screen.top), std::min(y, int(screen.bottom) - height));
  layout.window = {x, y, x + width, y + height};
  layout.caption = {0, 0, width, kCaptionHeight};
  layout.text = {kMargin, kCaptionHeight + kMargin, width - kMargin, kCaptionHeight + kMargin + int(textSize.cy)};
  // The row is centred as a whole: two buttons in a box of 288 start at (288 - 178) / 2 = 55.
  int left = (width - buttonsWidth) / 2;
  const int top = height - kMargin - kButtonHeight;
  for (const auto &[id, label] : buttons) {
    layout.buttons.push_back({id, label, {left, top, left + kButtonWidth, top + kButtonHeight}});
    left += kButtonWidth + kButtonGap;
  }
  // A single word wider than the limit can still widen the measured text, hence the check on the
  // text as well as on the box.
  layout.textWhole = width <= screenWidth && height <= screenHeight && textSize.cx <= textLimit;
  return layout;
}

int RunBoxWindow(HWND owner, const std::string &text, const std::string &caption,
                 const std::vector<std::pair<int, std::string>> &buttons, int defaultAnswer, int cancelAnswer) {
  // Windows belong to the program's main thread, whose number is the process's.
  if (buttons.empty() || gettid() != getpid() || !owner || !SdlWindowOf(owner))
    return 0;
  // Registered for each box (refused while it stands): the tests' reset of the windowing
  // forgets the classes, and without the class no box is made.
  WNDCLASSA c{};
  c.lpfnWndProc = BoxProc;
  c.lpszClassName = kClass;
  RegisterClassA(&c);
  BoxState box;
  box.text = text;
  box.caption = caption;
  box.cancelAnswer = cancelAnswer;
  box.layout = LayOutBox(text, caption, buttons, OwnerRect(owner), ScreenRect(owner));
  // Without a matching id the focus stays on the first button; if ids repeat, the last match gets
  // it.
  for (size_t i = 0; i < box.layout.buttons.size(); ++i)
    if (box.layout.buttons[i].id == defaultAnswer)
      box.focus = int(i);
  const RECT &r = box.layout.window;
  HWND window = CreateWindowExA(0, kClass, caption.c_str(), WS_POPUP, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, owner, nullptr, nullptr, nullptr);
  if (!window)
    return 0;
  // Set before the window is shown, so that the first paint already finds the state. The box must
  // outlive this link, which is cleared before the function returns.
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&box));
  ReleaseAllKeys(); // a key held before the box is not the box's: its repeats are dropped
  ShowWindow(window, SW_SHOWNORMAL);
  SetForegroundWindow(window);
  SetFocus(window);
  InvalidateRect(window, nullptr, FALSE);
  bool quit = false;
  int quitCode = 0;
  while (!box.done) {
    // Checked on each turn, so a steady flow of messages cannot hold off a termination request.
    if (TerminationRequested()) {
      box.answer = cancelAnswer;
      break;
    }
    MSG msg;
    // The box's own messages; input meant for other windows is dropped, as the owner is
    // disabled while its box is up; their other messages wait until the box is answered.
    if (PeekMessageA(&msg, window, 0, 0, PM_REMOVE)) {
      // The quit message has been taken off the queue here, so it is kept and posted again once
      // the box is gone; otherwise the program's own loop would not see it.
      if (msg.message == WM_QUIT) {
        quit = true, quitCode = int(msg.wParam), box.answer = cancelAnswer;
        break;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      continue;
    }
    bool dropped = false;
    // One pass for the keys and one for the mouse. Input for the box that arrived after the peek
    // above is still dispatched.
    for (UINT low : {UINT(WM_KEYFIRST), UINT(WM_MOUSEFIRST)})
      while (PeekMessageA(&msg, nullptr, low, low == WM_KEYFIRST ? kKeyLast : WM_MOUSELAST, PM_REMOVE)) {
        dropped = true;
        if (msg.hwnd == window && IsInput(msg.message)) {
          TranslateMessage(&msg);
          DispatchMessageA(&msg);
        }
      }
    // With nothing to do, waits up to 20 ms. The null argument leaves an SDL event in its queue,
    // and the timeout brings the loop back to the termination check.
    if (!dropped)
      SDL_WaitEventTimeout(nullptr, 20);
  }
  // Unlinked first, so messages sent during the destruction do not reach BoxProc's state.
  SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  DestroyWindow(window);
  SetForegroundWindow(owner);
  SetFocus(owner);
  InvalidateRect(owner, nullptr, FALSE);
  if (quit)
    PostQuitMessage(quitCode);
  return box.answer;
}
} // namespace compat
