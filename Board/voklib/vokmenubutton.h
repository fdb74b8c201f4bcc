// A button of the room's menu bar. So far only what the room's menu-bar protocol needs;
// buttons and menus fill it in.
#pragma once
#include "vokfeature.h"

class vokMenuButton : public vokFeature {
public:
  vokMenuButton(int menuId, int view) : menuId_(menuId), view_(view) {}
  int GetMenuId() const { return menuId_; }
  int GetView() const { return view_; }

private:
  int menuId_;
  int view_;
};
