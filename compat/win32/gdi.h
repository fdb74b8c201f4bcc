// GDI device contexts. So far only the desktop's context and its capabilities.
#pragma once
#include "win32/types.h"

typedef struct HDC__ *HDC;

#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14

HDC GetDC(HWND window); // null gives the desktop's context
int ReleaseDC(HWND window, HDC dc);
int GetDeviceCaps(HDC dc, int index);
