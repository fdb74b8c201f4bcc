/*
 * Reads back what a window shows through its device context, either one pixel or the whole client
 * area saved as a PNG. Both ways first need the Win32 handle behind the VWindow.
 */
#include "screenpixels.h"
#include "platform/WinOS/Window.h"
#include "png.h"
#include "win32/gdi.h"

#include <vector>

namespace {
// A null window and one that is not a Window both give null.
HWND HandleOf(VWindow *window) {
  auto *win32 = dynamic_cast<Window *>(window);
  return win32 ? win32->GetHandle() : nullptr;
}
} // namespace

uint32_t WindowScreenPixel(VWindow *window, int x, int y) {
  HWND handle = HandleOf(window);
  if (!handle)
    return 0;
  HDC dc = GetDC(handle);
  COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(handle, dc);
  return colour;
}

std::string SaveWindowScreen(VWindow *window, const std::string &name) {
  std::string path = TestPicturePath(name);
  HWND handle = HandleOf(window);
  RECT client{};
  // The path is returned even when nothing could be saved. A client rectangle starts at (0, 0), so
  // right and bottom are its size.
  if (!handle || !GetClientRect(handle, &client))
    return path;
  const int width = client.right, height = client.bottom;
  std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
  HDC dc = GetDC(handle);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      uint8_t *p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
      // The picture wants blue first, while a COLORREF has red lowest: 0x00332211 is stored as 33
      // 22 11, and the fourth byte stays 0.
      p[0] = GetBValue(c), p[1] = GetGValue(c), p[2] = GetRValue(c);
    }
  ReleaseDC(handle, dc);
  WritePng(path, width, height, pixels.data(), long(width) * 4);
  return path;
}
