// A memory context with a 32-bit bitmap selected, for the GDI tests.
#pragma once
#include "win32/gdi.h"

// A memory context with a 32-bit bitmap selected, freed at the end of the test.
struct Canvas {
  Canvas(const Canvas &) = delete;
  Canvas &operator=(const Canvas &) = delete;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap;
  HGDIOBJ previous;
  Canvas(int w, int h) : bitmap(CreateCompatibleBitmap(dc, w, h)), previous(SelectObject(dc, bitmap)) {}
  ~Canvas() {
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  void Fill(RECT r, COLORREF c) {
    HBRUSH brush = CreateSolidBrush(c);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
  int Count(COLORREF c, RECT r) const {
    int n = 0;
    for (LONG y = r.top; y < r.bottom; ++y)
      for (LONG x = r.left; x < r.right; ++x)
        n += GetPixel(dc, x, y) == c;
    return n;
  }
};

