// A window's system menu: the window's own items and those a program appends; choosing one
// sends WM_SYSCOMMAND with its number. Alt+Space opens it (DefWindowProcA), Alt+F4 closes.
#pragma once
#include "win32/types.h"

#include <functional>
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
// The menu as Alt+Space shows it: Restore, Minimize, Maximize as the window's style and state
// allow, Close, then the appended items (separators kept).
std::vector<SystemMenuItem> ShownSystemMenu(HWND window);
// Shows the menu over the window (a box of its items) and sends the chosen item's command;
// Escape chooses nothing. Without a screen nothing is shown and nothing chosen.
void TrackSystemMenu(HWND window);
// Picks from the shown items in place of the person (tests); 0 chooses none. Empty restores.
void SetSystemMenuChooser(std::function<UINT_PTR(HWND, const std::vector<SystemMenuItem> &)> chooser);
} // namespace compat
