// A window's system menu: the items a program appends; choosing one sends WM_SYSCOMMAND
// with its number.
#pragma once
#include "win32/types.h"

#include <string>
#include <vector>

#define MF_STRING 0x0000u
#define MF_SEPARATOR 0x0800u

HMENU GetSystemMenu(HWND window, BOOL revert);
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text);

namespace compat {
struct SystemMenuItem {
  UINT flags;
  UINT_PTR id;
  std::string text;
};
// The items appended to the window's system menu, in order.
std::vector<SystemMenuItem> SystemMenuItems(HWND window);
// What choosing an appended item does: WM_SYSCOMMAND with its number to the window.
BOOL ChooseSystemMenuItem(HWND window, UINT_PTR id);
} // namespace compat
