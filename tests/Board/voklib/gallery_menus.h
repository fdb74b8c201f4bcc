// The menu widgets of the widget gallery: a room whose menu tables are plain maps (a menu
// bar with submenus, a drop list's entries), and a helper that puts the drop list on a plane.
#pragma once
#include "voklib/vokroom.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class vokDropListButton;
class vokPlane;
struct TestShellOptions;

// A room that answers the menu protocol from its maps and records what reaches it.
class MenuTableRoom : public vokRoom {
public:
  struct Item {
    std::string key;
    int submenu = -1;
    signed char shortcut = 0;
  };
  bool HasMenuBar() override { return !bar.empty(); }
  bool GetMenuBarInfo(int *x, int *y, const vokMenuBarRecord **records) override;
  bool GetMenuInfo(int menuId, vokMenuBarRecord *record) override;
  bool GetMenuItems(int menuId, vokMenuItemList *list) override;
  bool GetMenuItemRecord(int itemId, vokMenuItemRecord *record) override;
  void HandleMenuCommand(int itemId, int menuId) override;
  bool AdjustMenuItemEnabled(int itemId, bool enabled) override;
  void ButtonPressed(int id) override { buttonsPressed.push_back(id); }

  int barX = 0, barY = 0;
  std::vector<vokMenuBarRecord> bar;           // without the -1 end
  std::map<int, std::vector<int>> menus;      // item ids; a list of 100 or more fills every slot
  std::map<int, Item> items;
  std::map<int, bool> enabledOverride;        // what AdjustMenuItemEnabled answers
  std::vector<std::pair<int, int>> commands;  // item id, menu id
  std::vector<int> dirtyAtCommand;            // the window's rectangles not yet redrawn as each command came
  std::vector<int> buttonsPressed;

private:
  std::vector<vokMenuBarRecord> records_;
};

// Gallery ids: bar menus 10 ("File") and 20 ("Options"), submenus 30 and 40, drop list 50.
constexpr int kGalleryFileMenu = 10, kGalleryOptionsMenu = 20, kGalleryRecentMenu = 30, kGallerySpeedMenu = 40,
              kGalleryColourList = 50, kGalleryDropListId = 60;
// The menus' look from the data set: its frame views, arrow and check mark.
void UseGalleryMenuLook(TestShellOptions &options);
// The bar at (barX, barY) of the main plane, with its menus and submenus.
void AddGalleryMenus(MenuTableRoom *room, int barX, int barY);
// The gallery's room (the current room from now on): its background and the bar at (10, barY).
MenuTableRoom *NewGalleryRoom(int barY);
// The drop list of colours at (x, y) of the plane, showing its choice; the room needs
// AddGalleryMenus first (its tables hold the list).
vokDropListButton *AddMenusToGallery(vokPlane *plane, int x, int y);
