#include "win32/sysmenu.h"
#include "win32/window.h"

#include <map>
#include <mutex>

namespace {
std::mutex menuLock;
// The menu handle is the window handle: one system menu per window.
std::map<HWND, std::vector<compat::SystemMenuItem>> &Menus() {
  static std::map<HWND, std::vector<compat::SystemMenuItem>> menus;
  return menus;
}
} // namespace

HMENU GetSystemMenu(HWND window, BOOL revert) {
  if (!IsWindow(window))
    return nullptr;
  std::lock_guard<std::mutex> lock(menuLock);
  if (revert) {
    Menus().erase(window);
    return nullptr;
  }
  Menus()[window];
  return reinterpret_cast<HMENU>(window);
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text) {
  std::lock_guard<std::mutex> lock(menuLock);
  auto it = Menus().find(reinterpret_cast<HWND>(menu));
  if (it == Menus().end())
    return FALSE;
  it->second.push_back({flags, id, (flags & MF_SEPARATOR) || !text ? std::string() : std::string(text)});
  return TRUE;
}

namespace compat {
std::vector<SystemMenuItem> SystemMenuItems(HWND window) {
  std::lock_guard<std::mutex> lock(menuLock);
  auto it = Menus().find(window);
  return it == Menus().end() ? std::vector<SystemMenuItem>() : it->second;
}

BOOL ChooseSystemMenuItem(HWND window, UINT_PTR id) {
  {
    std::lock_guard<std::mutex> lock(menuLock);
    auto it = Menus().find(window);
    if (it == Menus().end())
      return FALSE;
    bool found = false;
    for (const SystemMenuItem &item : it->second)
      found = found || (item.id == id && !(item.flags & MF_SEPARATOR));
    if (!found)
      return FALSE;
  }
  SendMessageA(window, WM_SYSCOMMAND, id, 0);
  return TRUE;
}
} // namespace compat
