// More of user32 for the desktop: the paint cycle with update areas, capture, the pointer
// position and the window under it, standard and created cursors, the system colours,
// placement, and the messages and constants that go with them. Windows have no frames
// here: the client area is the whole window.
#pragma once
#include "win32/gdi.h"
#include "win32/window.h"

// ---- Painting ----
struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};

// Adds the rectangle (null: the client area) to the window's update area; a WM_PAINT is
// queued while the area is not empty.
BOOL InvalidateRect(HWND window, const RECT *rect, BOOL erase);
BOOL GetUpdateRect(HWND window, RECT *rect, BOOL erase);
// rcPaint is the update area, which becomes empty; drawing on the context stays inside
// it until EndPaint, which shows the window's frame buffer.
HDC BeginPaint(HWND window, PAINTSTRUCT *paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT *paint);

// ---- Capture and the pointer ----
HWND SetCapture(HWND window); // gives the previous capture window
BOOL ReleaseCapture();
HWND GetCapture();
BOOL GetCursorPos(POINT *point); // screen coordinates
BOOL SetCursorPos(int x, int y);
// The visible top-level window at that screen point (the foreground window first).
HWND WindowFromPoint(POINT point);
BOOL ScreenToClient(HWND window, POINT *point);
BOOL ClientToScreen(HWND window, POINT *point);

// ---- Cursors and icons ----
#define IDC_IBEAM MAKEINTRESOURCEA(32513)
#define IDC_WAIT MAKEINTRESOURCEA(32514)
#define IDC_CROSS MAKEINTRESOURCEA(32515)
#define IDC_SIZENWSE MAKEINTRESOURCEA(32642)
#define IDC_SIZENESW MAKEINTRESOURCEA(32643)
#define IDC_SIZEWE MAKEINTRESOURCEA(32644)
#define IDC_SIZENS MAKEINTRESOURCEA(32645)
#define IDC_SIZEALL MAKEINTRESOURCEA(32646)
#define IDC_NO MAKEINTRESOURCEA(32648)
#define IDC_HAND MAKEINTRESOURCEA(32649)
#define IDI_APPLICATION MAKEINTRESOURCEA(32512)

// Only the system's cursors (null instance) are known.
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
// A monochrome cursor: screen = (screen AND andPlane) XOR xorPlane, rows padded to 16 bits.
HCURSOR CreateCursor(HINSTANCE instance, int hotX, int hotY, int width, int height, const void *andPlane,
                     const void *xorPlane);
BOOL DestroyCursor(HCURSOR cursor);
// Null hides the pointer. Gives the previous cursor.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// IDI_APPLICATION, or an icon by number of a module loaded as data (win32/library.h).
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
// By number, of a module loaded as data: a bitmap as 32-bit device-independent pixels, and
// a string in the ANSI code page (cut to size - 1 characters; the count copied, 0 if none).
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size);
HMODULE GetModuleHandleA(LPCSTR name);            // null: the program itself

// ---- System colours ----
#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_3DFACE 15
#define COLOR_3DSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_3DHILIGHT 20
#define COLOR_3DDKSHADOW 21
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24
DWORD GetSysColor(int index); // 0 for an unknown index

// ---- Placement ----
#define SWP_NOSIZE 0x0001u
#define SWP_NOMOVE 0x0002u
#define SWP_NOZORDER 0x0004u
#define SWP_NOACTIVATE 0x0010u
#define HWND_TOP ((HWND)0)
// Moves and sizes (a dialog of the handheld is drawn again).
BOOL SetWindowPos(HWND window, HWND after, int x, int y, int width, int height, UINT flags);

// ---- Messages and their values ----
#define WM_SYSCOLORCHANGE 0x0015
#define WM_SETICON 0x0080
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONDBLCLK 0x00A6
#define WM_NCMBUTTONDOWN 0x00A7
#define WM_NCMBUTTONDBLCLK 0x00A9
#define WM_MBUTTONDBLCLK 0x0209
#define WM_SIZING 0x0214
#define ICON_SMALL 0
#define ICON_BIG 1
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_RESTORE 0xF120
#define GWL_USERDATA GWLP_USERDATA

// ---- Classes ----
int GetClassNameA(HWND window, LPSTR buffer, int size);
