/*
 * Keeps the items a program adds to each window's system menu and lets the user choose from them
 * and the standard ones. GetSystemMenu creates a window's entry, AppendMenuA fills it, and
 * TrackSystemMenu shows the list from ShownSystemMenu through a set chooser or a box. A choice
 * reaches the window as WM_SYSCOMMAND. The stored menus and the chooser are guarded by menuLock,
 * which is released before a message is sent, since a window procedure may call back into these
 * functions.
 */
#include "win32/sysmenu.h"
#include "backend/boxwindow.h"
#include "backend/cp1252.h"
#include "backend/sdl_host.h"
#include "backend/window_store.h"
#include "win32/user.h"
#include "win32/window.h"

#include <SDL.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {
std::mutex menuLock;
std::function<UINT_PTR(HWND, const std::vector<compat::SystemMenuItem> &)> menuChooser;

constexpr int kCancelButton = -1;

// A box with one button per item, as the host has no menus of its own to open: the
// stand-in's own box over the window, or where that cannot be shown, the system's. A
// button's answer is its item's index plus one; Cancel answers kCancelButton.
UINT_PTR ShowMenuBox(HWND window, const std::vector<compat::SystemMenuItem> &items) {
  // Zero means that nothing was chosen, and TrackSystemMenu then sends no message.
  if (compat::IsHeadless() || !compat::EnsureSdlVideo())
    return 0;
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title);
  std::vector<std::pair<int, std::string>> choices;
  // Separators get no button but still count in the numbering: Restore, Minimize, a separator and
  // Close answer 1, 2 and 4.
  for (size_t i = 0; i < items.size(); ++i)
    if (!(items[i].flags & MF_SEPARATOR))
      choices.emplace_back(int(i) + 1, items[i].text);
  const int first = choices.empty() ? kCancelButton : choices.front().first;
  choices.emplace_back(kCancelButton, "Cancel");
  int answer = compat::RunBoxWindow(window, "Window menu", title, choices, first, kCancelButton);
  // Zero is neither an item's answer nor Cancel's, so it marks a box that could not be shown.
  if (answer == 0) {
    // All labels are stored before the buttons take pointers to them; adding a label later could
    // move the strings and leave those pointers dangling.
    std::vector<std::string> labels;
    for (const auto &choice : choices)
      labels.push_back(compat::Cp1252ToUtf8(choice.second));
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (size_t i = 0; i < choices.size(); ++i) {
      const Uint32 flags = choices[i].first == first           ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT
                           : choices[i].first == kCancelButton ? SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT
                                                               : 0;
      buttons.push_back({flags, choices[i].first, labels[i].c_str()});
    }
    const std::string caption = compat::Cp1252ToUtf8(title);
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, compat::SdlWindowOf(window), caption.c_str(), "Window menu",
                           int(buttons.size()), buttons.data(), nullptr};
    if (SDL_ShowMessageBox(&box, &answer) != 0)
      return 0;
  }
  // An answer of 4 picks items[3]. Cancel's -1 and anything past the end give 0.
  return answer > 0 && size_t(answer) <= items.size() ? items[size_t(answer) - 1].id : 0;
}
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
    // Reverting drops the added items and returns no handle; the next call without revert starts
    // an empty menu.
    Menus().erase(window);
    return nullptr;
  }
  // The lookup itself creates an empty entry if there is none, and keeps existing items.
  // AppendMenuA fails for a window without an entry.
  Menus()[window];
  return reinterpret_cast<HMENU>(window);
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text) {
  std::lock_guard<std::mutex> lock(menuLock);
  auto it = Menus().find(reinterpret_cast<HWND>(menu));
  if (it == Menus().end())
    return FALSE;
  // A null text has to be caught here, because a std::string cannot be built from one.
  it->second.push_back({flags, id, (flags & MF_SEPARATOR) || !text ? std::string() : std::string(text)});
  return TRUE;
}

namespace compat {
std::vector<SystemMenuItem> SystemMenuItems(HWND window) {
  std::lock_guard<std::mutex> lock(menuLock);
  auto it = Menus().find(window);
  // Returns a copy, so the caller can walk the items without holding menuLock.
  return it == Menus().end() ? std::vector<SystemMenuItem>() : it->second;
}

BOOL ChooseSystemMenuItem(HWND window, UINT_PTR id) {
  {
    // The lock covers only the search. SendMessageA runs after this block, as menuLock is not
    // recursive and a handler calling AppendMenuA would deadlock.
    std::lock_guard<std::mutex> lock(menuLock);
    auto it = Menus().find(window);
    if (it == Menus().end())
      return FALSE;
    bool found = false;
    // Only items added by the program are searched, so a standard id such as SC_CLOSE is refused
    // unless it was added too.
    for (const SystemMenuItem &item : it->second)
      found = found || (item.id == id && !(item.flags & MF_SEPARATOR));
    if (!found)
      return FALSE;
  }
  SendMessageA(window, WM_SYSCOMMAND, id, 0);
  return TRUE;
}

std::vector<SystemMenuItem> ShownSystemMenu(HWND window) {
  std::vector<SystemMenuItem> items;
  if (!IsWindow(window))
    return items;
  const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
  const bool changed = IsZoomed(window) || IsIconic(window);
  if (changed)
    items.push_back({MF_STRING, SC_RESTORE, "Restore"});
  if ((style & WS_MINIMIZEBOX) && !IsIconic(window))
    items.push_back({MF_STRING, SC_MINIMIZE, "Minimize"});
  if ((style & WS_MAXIMIZEBOX) && !IsZoomed(window))
    items.push_back({MF_STRING, SC_MAXIMIZE, "Maximize"});
  // The separator appears only if something stands above Close.
  if (!items.empty())
    items.push_back({MF_SEPARATOR, 0, ""});
  // Close is added for every window whatever its style, so an empty list means the window does not
  // exist.
  items.push_back({MF_STRING, SC_CLOSE, "Close"});
  for (const SystemMenuItem &item : SystemMenuItems(window))
    items.push_back(item);
  return items;
}

void TrackSystemMenu(HWND window) {
  std::vector<SystemMenuItem> items = ShownSystemMenu(window);
  if (items.empty())
    return;
  std::function<UINT_PTR(HWND, const std::vector<SystemMenuItem> &)> chooser;
  {
    std::lock_guard<std::mutex> lock(menuLock);
    // The chooser is copied and then called unlocked, so it may use the menu functions or replace
    // itself.
    chooser = menuChooser;
  }
  UINT_PTR id = chooser ? chooser(window, items) : ShowMenuBox(window, items);
  // The window may have been destroyed while the choice was open, hence the second check.
  if (id && IsWindow(window))
    SendMessageA(window, WM_SYSCOMMAND, id, 0);
}

void SetSystemMenuChooser(std::function<UINT_PTR(HWND, const std::vector<SystemMenuItem> &)> chooser) {
  std::lock_guard<std::mutex> lock(menuLock);
  menuChooser = std::move(chooser);
}
} // namespace compat
