// The stand-in's windows (internal). Used on the thread that creates windows.
#pragma once
#include "win32/window.h"
#include <cstdint>
#include <vector>

struct SDL_Window;

namespace compat {
struct WindowRecord {
  HWND handle = nullptr;
  std::string className;
  UINT classStyle = 0; // CS_ flags of its class
  WNDPROC proc = nullptr;
  DWORD style = 0, exStyle = 0;
  RECT rect{}; // screen coordinates; the client area is the whole window
  std::string title;
  HWND parent = nullptr;
  LONG_PTR userData = 0;
  HINSTANCE instance = nullptr;
  bool visible = false;
  bool destroying = false;
  bool maximized = false, minimized = false;
  RECT restoreRect{};   // the rectangle before maximising
  HWND focusBefore = nullptr; // an owned window: who had the keyboard before it showed
  SDL_Window *sdl = nullptr; // only while visible (or once shown, while hidden)
  HICON icon = nullptr;      // its class's, or the last WM_SETICON's
  // Full screen: the host window is the display, showing the client area scaled to it, so
  // its size is not the client's.
  bool scaledToHost = false;
  bool takeDisplayOnShow = false; // exclusive mode asked while hidden: full screen once shown
};

WindowRecord *FindWindowRecord(HWND window);
// Top-level windows in creation order.
std::vector<HWND> TopLevelWindows();
// Windows with an owner that are not its children (boxes, dialogs), in creation order.
std::vector<HWND> OwnedWindows();
SDL_Window *SdlWindowOf(HWND window);
HWND WindowOfSdl(uint32_t sdlWindowId);
// The window that input without a window goes to: the foreground window, else the
// first visible top-level window, else null.
HWND InputWindow();
void SetForeground(HWND window);
// Maximise, minimise or restore as ShowWindow's command says (placement.cpp).
void ApplyShowCommand(WindowRecord &w, int command);
// The client area of a window changed size on the host: rectangle and WM_SIZE follow.
void TakeHostResize(HWND window, int width, int height);
void DestroyAllWindows(); // without messages
// Full screen on the display for a window with a host window (ddraw.cpp).
bool TakeDisplay(WindowRecord &w);
// The window's icon on its host window, once that exists (window_icon.cpp).
void ApplyHostIcon(WindowRecord &w);
// True when the handle stands for a window of another running copy (the handheld's
// single-instance rule), after asking that copy to come to the front.
bool BringOtherCopyForward(HWND window);
// The screen behind a window's device context (dib.cpp).
void DropScreenOf(HWND window);
void DropAllScreens();
void PresentPendingScreens();
// A window's drawing is done: shown at the next pump of the queue (dib.cpp).
void MarkScreenPending(HWND window);
void MarkScreenChanged(HWND window, const RECT &changed); // only that rectangle
// The message of a button press: the double-click message when the window's class takes
// double clicks and the press completes one (user_input.cpp).
UINT PressMessage(HWND window, int button, POINT screen, UINT downMessage);
// The paint cycle (user_paint.cpp): a WM_PAINT for a window whose update area is waiting.
bool TakePaintMessage(MSG *out, HWND filter, UINT low, UINT high, bool remove);
void ResetPainting();
} // namespace compat
