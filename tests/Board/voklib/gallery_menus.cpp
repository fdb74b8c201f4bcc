/*
 * Answers the shell's menu questions from plain tables and records the commands that come back. A
 * bar record leads by menu id to a list of item ids, and each item id to a record that may name a
 * submenu, which is looked up the same way. The other functions fill these tables with the
 * gallery's menus and build the room, the bar and a drop list that reads its entries from the same
 * tables.
 */
#include "gallery_menus.h"
#include "platform/VWindow.h"
#include "tests/testshell/testshell.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"

#include <algorithm>

bool MenuTableRoom::GetMenuBarInfo(int *x, int *y, const vokMenuBarRecord **records) {
  records_ = bar;
  // The caller gets a bare pointer and no count, so the list ends with a menu id of -1. It is
  // built in a member to outlive the call, and the next call replaces it.
  records_.push_back({-1, 0, 0});
  *x = barX;
  *y = barY;
  *records = records_.data();
  return true;
}

bool MenuTableRoom::GetMenuInfo(int menuId, vokMenuBarRecord *record) {
  for (const vokMenuBarRecord &r : bar)
    if (r.menuId == menuId) {
      *record = r;
      return true;
    }
  return false;
}

void MenuTableRoom::HandleMenuCommand(int itemId, int menuId) {
  commands.push_back({itemId, menuId});
  vokPlane *main = gShell ? gShell->GetMainPlane() : nullptr;
  // Records -1 where there is no plane or window to ask, which keeps that apart from a true count
  // of 0.
  dirtyAtCommand.push_back(main && main->GetWindow() ? main->GetWindow()->GetDirtyRectCount() : -1);
}

bool MenuTableRoom::GetMenuItems(int menuId, vokMenuItemList *list) {
  auto found = menus.find(menuId);
  if (found == menus.end())
    return false;
  list->menuId = menuId;
  // Slots past the last item stay -1 and mark the end. A list that fills all the slots has no such
  // mark, so a reader must also stop at the slot count.
  std::fill(std::begin(list->itemIds), std::end(list->itemIds), -1);
  const size_t n = std::min(found->second.size(), static_cast<size_t>(kMenuItemSlots));
  std::copy_n(found->second.begin(), n, list->itemIds);
  return true;
}

// The record's key points into the map's own string and holds only while that item stays in the
// table unchanged.
bool MenuTableRoom::GetMenuItemRecord(int itemId, vokMenuItemRecord *record) {
  auto found = items.find(itemId);
  if (found == items.end())
    return false;
  *record = {itemId, found->second.key.c_str(), found->second.submenu, found->second.shortcut};
  return true;
}

bool MenuTableRoom::AdjustMenuItemEnabled(int itemId, bool enabled) {
  auto found = enabledOverride.find(itemId);
  return found == enabledOverride.end() ? enabled : found->second;
}

void UseGalleryMenuLook(TestShellOptions &options) {
  options.menuFrameViews = {3300005, 3300006, 3300007, 3300008};
  options.dropListFrameViews = {3300005};
  options.strings["SID_SHELL_ESC"] = "Esc";
}

void AddGalleryMenus(MenuTableRoom *room, int barX, int barY) {
  room->barX = barX;
  room->barY = barY;
  room->bar = {{kGalleryFileMenu, 3300000, 90}, {kGalleryOptionsMenu, 3300001, 90}};
  // The -2 is looked up like any other id, so it needs its own entry with an empty key in the
  // items below.
  room->menus[kGalleryFileMenu] = {101, 102, -2, 103, 104};
  room->menus[kGalleryOptionsMenu] = {201, 202};
  room->menus[kGalleryRecentMenu] = {301, 302};
  room->menus[kGallerySpeedMenu] = {401, 402, 403};
  room->menus[kGalleryColourList] = {501, 502, 503};
  room->items = {
      {101, {"New", -1, 'N'}},          {102, {"Open", -1, 'O'}},     {-2, {"", -1, 0}},
      {103, {"Recent", kGalleryRecentMenu, 0}}, {104, {"Quit", -1, 27}},
      {201, {"Sound", -1, 0}},          {202, {"Speed", kGallerySpeedMenu, 0}},
      {301, {"Backgammon", -1, 0}},     {302, {"Chess", -1, 0}},
      {401, {"Slow", -1, 0}},           {402, {"Normal", -1, 0}},     {403, {"Fast", -1, 0}},
      {501, {"Red", -1, 0}},            {502, {"Green", -1, 0}},      {503, {"Blue", -1, 0}},
  };
  // The tables must be full by now, since the bar is set up from the room's answers.
  room->SetUpMenuBar();
  room->CheckMenuItem(201);
}

MenuTableRoom *NewGalleryRoom(int barY) {
  auto *room = new MenuTableRoom;
  room->SetBackgroundColor(40, 60, 90);
  AddGalleryMenus(room, 10, barY);
  return room;
}

vokDropListButton *AddMenusToGallery(vokPlane *plane, int x, int y) {
  const int font = gShell ? gShell->GetMenuFont() : 2;
  vokDropListButton *list = plane->AddDropListButton(nullptr, kGalleryDropListId, 3300291, x, y, 5,
                                                     kGalleryColourList, true, "Colour", font, -1, -1, -1);
  // Index 0 is "Red", the first entry of the colour list.
  list->SelectIndex(0, false);
  return list;
}
