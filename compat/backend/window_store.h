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
  WNDPROC proc = nullptr;
  DWORD style = 0, exStyle = 0;
  RECT rect{}; // screen coordinates; the client area is the whole window
  std::string title;
  HWND parent = nullptr;
  LONG_PTR userData = 0;
  HINSTANCE instance = nullptr;
  bool visible = false;
  bool destroying = false;
  SDL_Window *sdl = nullptr; // only while visible (or once shown, while hidden)
};

WindowRecord *FindWindowRecord(HWND window);
// Top-level windows in creation order.
std::vector<HWND> TopLevelWindows();
SDL_Window *SdlWindowOf(HWND window);
HWND WindowOfSdl(uint32_t sdlWindowId);
// The window that input without a window goes to: the foreground window, else the
// first visible top-level window, else null.
HWND InputWindow();
void SetForeground(HWND window);
void DestroyAllWindows(); // without messages
// True when the handle stands for a window of another running copy (the handheld's
// single-instance rule), after asking that copy to come to the front.
bool BringOtherCopyForward(HWND window);
} // namespace compat
