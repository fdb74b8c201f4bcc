// Windows CE's UTF-16 window calls over the stand-in's windows and message queue, the
// paint cycle, beeps, and the single-instance rule. A top-level window created with
// CW_USEDEFAULT gets the handheld's application area: the 240 x 320 screen less the
// 26-pixel title bar above and the 26-pixel menu bar below.
#pragma once
#include "win32/gdi.h"
#include "win32/window.h"

#include <vector>

#define WM_SETTINGCHANGE 0x001A
#define WM_INITDIALOG 0x0110
#define DLGWINDOWEXTRA 30

struct WNDCLASSW {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  const WCHAR *lpszMenuName;
  const WCHAR *lpszClassName;
};

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};

constexpr int kHandheldScreenWidth = 240, kHandheldScreenHeight = 320, kHandheldBarHeight = 26;

ATOM RegisterClassW(const WNDCLASSW *windowClass);
// Knows the system's "Dialog" class (for its window extra bytes) and the classes registered here.
BOOL GetClassInfoW(HINSTANCE instance, const WCHAR *className, WNDCLASSW *info);
// The first top-level window takes the program's single-instance lock, named by its class.
HWND CreateWindowExW(DWORD exStyle, const WCHAR *className, const WCHAR *windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// Also finds the window of another running copy (by its lock): the answer then stands for
// that window, and SetForegroundWindow on it asks that copy to come to the front.
HWND FindWindowW(const WCHAR *className, const WCHAR *windowName);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL GetMessageW(LPMSG msg, HWND window, UINT filterMin, UINT filterMax);
BOOL PeekMessageW(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
LRESULT DispatchMessageW(const MSG *msg);
BOOL IsDialogMessageW(HWND dialog, LPMSG msg); // false: dialogs run their own loops here
BOOL InvalidateRect(HWND window, const RECT *rect, BOOL erase); // queues one WM_PAINT
HDC BeginPaint(HWND window, PAINTSTRUCT *paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT *paint);
BOOL MessageBeep(UINT type);
int MessageBoxW(HWND owner, const WCHAR *text, const WCHAR *caption, UINT type);

namespace compat {
std::vector<UINT> Beeps(); // since the last ClearBeeps
void ClearBeeps();
// Drops the single-instance locks and the W classes (for tests between cases).
void ResetHandheldWindowing();
std::string NarrowOf(const WCHAR *text); // Windows-1252
std::basic_string<WCHAR> WideOf(const char *text);
} // namespace compat
