// A modal pop-up plane of menu items. So far only what the room's menu protocol calls;
// the menus work builds the items, their looks and their tracking.
#pragma once
#include "vokplane.h"

class vokFeature;

class vokMenu : public vokPlane {
public:
  vokMenu(bool dropList, bool modal);
  virtual bool Build(int menuId); // the items from the room's tables
  int GetMenuId() const { return menuId_; }
  bool IsDropList() const { return dropList_; }
  bool IsModalMenu() const { return modalMenu_; }
  void SetParentMenu(vokMenu *parent) { parentMenu_ = parent; }
  vokMenu *GetParentMenu() const { return parentMenu_; }
  // Direction 1 opens upwards from (x, y).
  void Place(int x, int y, int direction);
  void Open();
  void Close() { Hide(); }
  virtual vokFeature *FindItem(int) { return nullptr; }
  virtual void CloseSubmenus() {}
  virtual bool UpdateItem(int /*newItemId*/, int /*itemId*/) { return false; }
  virtual void EnableItem(int /*itemId*/, bool /*enabled*/) {}
  virtual bool IsItemEnabled(int /*itemId*/) { return false; }
  virtual void CheckItem(int /*itemId*/, bool /*checked*/) {}
  virtual void UncheckItems() {}

private:
  int menuId_ = -1;
  bool dropList_;
  bool modalMenu_;
  vokMenu *parentMenu_ = nullptr;
};
