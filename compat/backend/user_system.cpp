// The system colours and the program's module handle.
#include "backend/window_store.h"
#include "win32/user.h"

#include <algorithm>
#include <cstring>

namespace {
// A plain grey desktop scheme.
const struct {
  int index;
  // Red is in the low byte: RGB(58, 110, 165) is stored as 0x00A56E3A.
  COLORREF colour;
} kSystemColours[] = {
    {COLOR_SCROLLBAR, RGB(222, 222, 222)},      {COLOR_BACKGROUND, RGB(58, 110, 165)},
    {COLOR_ACTIVECAPTION, RGB(10, 36, 106)},    {COLOR_INACTIVECAPTION, RGB(128, 128, 128)},
    {COLOR_MENU, RGB(208, 208, 208)},           {COLOR_WINDOW, RGB(255, 255, 255)},
    {COLOR_WINDOWFRAME, RGB(0, 0, 0)},          {COLOR_MENUTEXT, RGB(0, 0, 0)},
    {COLOR_WINDOWTEXT, RGB(0, 0, 0)},           {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},
    {COLOR_HIGHLIGHT, RGB(8, 36, 107)},         {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
    {COLOR_3DFACE, RGB(208, 208, 208)},         {COLOR_3DSHADOW, RGB(132, 132, 132)},
    {COLOR_GRAYTEXT, RGB(132, 132, 132)},       {COLOR_BTNTEXT, RGB(0, 0, 0)},
    {COLOR_3DHILIGHT, RGB(255, 255, 255)},      {COLOR_3DDKSHADOW, RGB(0, 0, 0)},
    {COLOR_INFOTEXT, RGB(0, 0, 0)},             {COLOR_INFOBK, RGB(255, 255, 221)},
};
} // namespace

// An index outside the table gives 0, which is also black, so a caller cannot tell the two apart.
DWORD GetSysColor(int index) {
  for (const auto &c : kSystemColours)
    if (c.index == index)
      return c.colour;
  return 0;
}

// Any name gives null, even the program's own; only a null name gets the handle.
HMODULE GetModuleHandleA(LPCSTR name) {
  // Only the program's own module is known; its handle is the traditional image base.
  return name ? nullptr : reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x400000));
}

int GetClassNameA(HWND window, LPSTR buffer, int size) {
  compat::WindowRecord *w = compat::FindWindowRecord(window);
  // A size of 0 must stop here: size - 1 below would turn into a huge size_t and lift the limit on
  // the copy.
  if (!w || !buffer || size <= 0)
    return 0;
  // One byte is left for the zero. "Button" with a size of 5 becomes "Butt", and 4 is returned.
  size_t n = std::min(w->className.size(), size_t(size - 1));
  std::memcpy(buffer, w->className.data(), n);
  buffer[n] = 0;
  return int(n);
}
