// Drawing calls that only Windows CE has.
#pragma once
#include "win32/gdi.h"

// Copies a rectangle leaving out the source pixels of one colour. The source is a
// device context (or a bitmap); both rectangles must be the same size.
BOOL TransparentImage(HDC dest, LONG x, LONG y, LONG width, LONG height, HANDLE source, LONG sourceX,
                      LONG sourceY, LONG sourceWidth, LONG sourceHeight, COLORREF transparent);
