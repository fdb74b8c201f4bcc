// One screen: its script, its menus and menu bar, the main plane's picture, the planes
// run every tick and the choice of the plane that receives each event.
#pragma once
#include "voklib/voklist.h"
#include <cstdint>

class vokEvent;
class vokMenu;
class vokMenuButton;
class vokMenuItem;
class vokScript;

// One record of a room's menu-bar table; menu id -1 ends it.
struct vokMenuBarRecord {
  int32_t menuId;
  int32_t view;    // of the bar button
  int32_t advance; // from this button's left edge to the next one's
};

// What the room supplies for one menu item id.
struct vokMenuItemRecord {
  int32_t itemId;        // also the item's feature id; -1 ends a table of records, -2 a separator
  const char *textKey;   // the label is the shell's text of this key
  int32_t submenuId;     // -1 for none
  signed char shortcut;  // 0 for none
};

// A menu's item ids in display order, up to the first -1.
constexpr int kMenuItemSlots = 100;
struct vokMenuItemList {
  int32_t menuId;
  int32_t itemIds[kMenuItemSlots];
};

class vokRoom : public vokObject {
public:
  vokRoom(); // becomes the current room
  ~vokRoom() override;

  virtual bool Init();
  virtual void HandleEvent(vokEvent *event);
  // While a modal plane is open the shell calls this in place of HandleEvent: the base's
  // routing alone, which hands the event to the modal plane. Rooms do not override it.
  virtual void HandleEventUnderModal(vokEvent *event) { vokRoom::HandleEvent(event); }
  virtual void Doit();
  virtual void DoitWhileModal() {}
  virtual void ButtonPressed(int) {}
  virtual void ButtonRightPressed(int) {}
  virtual void CheckBoxChanged(int) {}
  virtual void ListSelectionChanged(int) {}
  virtual bool SetUpMenuBar();
  virtual bool HasMenuBar() { return false; }
  virtual bool BuildMenus() { return true; }
  virtual bool UpdateMenu(vokMenu *, int /*menuId*/) { return true; }
  virtual bool GetMenuBarInfo(int * /*x*/, int * /*y*/, const vokMenuBarRecord ** /*records*/) { return false; }
  virtual bool GetMenuInfo(int /*menuId*/, vokMenuBarRecord * /*record*/) { return false; }
  virtual bool HandleMenuBarEvent(vokEvent *event);
  virtual bool GetMenuItems(int /*menuId*/, vokMenuItemList * /*list*/) { return false; }
  virtual bool GetMenuItemRecord(int /*itemId*/, vokMenuItemRecord * /*record*/) { return false; }
  virtual void HandleMenuCommand(int /*itemId*/, int /*menuId*/) {}
  virtual bool AdjustMenuItemEnabled(int /*itemId*/, bool enabled) { return enabled; }

  void SetScript(vokScript *script);
  vokScript *GetScript() const { return script_; }
  void SetPicture(int number);
  int GetPicture() const { return picture_; }
  void SetBackgroundColor(uint8_t red, uint8_t green, uint8_t blue);

  vokMenu *FindMenu(int menuId) const;
  vokMenu *PrepareMenu(int menuId, bool dropList, bool modal);
  vokMenu *OpenMenu(int menuId, int x, int y, int direction, vokMenu *parent, bool dropList);
  void CloseMenu(int menuId);
  void CloseAllMenus();
  void CloseSubmenus(int menuId);
  bool IsMenuOpen(int menuId) const;
  void DeleteMenu(int menuId);
  void DeleteAllMenus();
  vokMenuButton *FindMenuButton(int menuId) const;
  bool AddMenuButton(int menuId, int advance, int position);
  bool RemoveMenuButton(int menuId);
  int GetMenuBarSize() const { return menuBar_.Size(); }
  vokMenuButton *GetMenuBarButton(int index) const;
  int GetMenuCount() const { return menus_.Size(); }
  vokMenuItem *FindMenuItem(int itemId) const;
  void UpdateMenuItem(int newItemId, int itemId);
  void EnableMenuItem(int itemId, bool enabled);
  void DisableMenuItem(int itemId) { EnableMenuItem(itemId, false); }
  bool IsMenuItemEnabled(int itemId) const;
  void CheckMenuItem(int itemId);
  void UncheckMenuItem(int itemId);
  void UncheckMenuItems(int menuId);
  void HideMenuBar();
  void ShowMenuBar();
  static void SendMenuCommand(int itemId);

private:
  vokMenuButton *NewBarButton(int menuId, int view, int x, int y);
  vokMenu *MenuWithItem(int itemId) const;
  bool IsBeingBuilt(int menuId) const;

  vokScript *script_ = nullptr;
  vokList menus_;
  vokList menuBar_;
  int32_t building_[kMenuItemSlots]; // ids of the menus whose items are being added, innermost last
  int buildDepth_ = 0;
  int32_t picture_ = 0;
};

extern vokRoom *gCurrentRoom;
