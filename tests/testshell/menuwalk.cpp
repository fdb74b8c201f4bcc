/*
 * Walks the menu bar of the current room from left to right, clicking the middle of each shown
 * button and then descending depth first through its enabled submenu items. The caller's
 * `nextFrame` runs after each step so that the program can act on it, and gCurrentRoom is read
 * afresh afterwards because a frame may change it.
 */
#include "tests/testshell/menuwalk.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenubutton.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokroom.h"
#include "win32/input.h"

#include <set>

namespace menuwalk {
namespace {
void Click(HWND window, int x, int y) {
  compat::InjectMouseMove(window, x, y);
  compat::InjectMouseButton(window, x, y, 0, true);
  compat::InjectMouseButton(window, x, y, 0, false);
}

int OpenSubmenus(int menuId, std::set<int> &seen, const std::function<void()> &nextFrame) {
  vokMenu *menu = gCurrentRoom ? gCurrentRoom->FindMenu(menuId) : nullptr;
  // An id is walked once per bar button, so a submenu that leads back to an earlier menu ends the
  // recursion with 0.
  if (!menu || !seen.insert(menuId).second)
    return 0;
  int opened = 0;
  for (int i = 0; i < menu->GetItemCount(); ++i) {
    vokMenuItem *item = menu->GetItemAt(i);
    if (!item || item->GetSubmenuId() == -1 || !item->IsEnabled())
      continue;
    item->OpenSubmenu();
    nextFrame();
    // A bar menu with two submenus, one of which holds a further one, adds 1 + (1 + 1) + 1 = 4.
    if (gCurrentRoom && gCurrentRoom->IsMenuOpen(item->GetSubmenuId()))
      opened += 1 + OpenSubmenus(item->GetSubmenuId(), seen, nextFrame);
  }
  return opened;
}
} // namespace

int OpenEveryMenu(HWND window, const std::function<void()> &nextFrame) {
  int opened = 0;
  for (int i = 0; gCurrentRoom && i < gCurrentRoom->GetMenuBarSize(); ++i) {
    vokMenuButton *button = gCurrentRoom->GetMenuBarButton(i);
    if (!button || !button->IsShown())
      continue;
    Click(window, button->GetScreenX() + button->GetWidth() / 2, button->GetScreenY() + button->GetHeight() / 2);
    nextFrame();
    if (!gCurrentRoom || !gCurrentRoom->IsMenuOpen(button->GetMenuId()))
      continue;
    std::set<int> seen;
    opened += 1 + OpenSubmenus(button->GetMenuId(), seen, nextFrame);
    nextFrame();
    gCurrentRoom->CloseAllMenus();
    nextFrame();
  }
  return opened;
}
} // namespace menuwalk
