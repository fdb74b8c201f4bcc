// Opens every menu of the current room's bar as a person does: a click on its bar button
// through the window, then each of its submenus (and theirs), each drawn for a frame.
#pragma once
#include "win32/window.h"

#include <functional>

namespace menuwalk {
// The number of menus opened (bar menus and submenus).
int OpenEveryMenu(HWND window, const std::function<void()> &nextFrame);
} // namespace menuwalk
