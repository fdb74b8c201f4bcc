// A button of the room's menu bar: a click opens its menu (or closes it when it is open)
// instead of reporting to the plane. Drop lists derive from it.
#pragma once
#include "voklib/vokrolloverbutton.h"

class vokMenuButton : public vokRolloverButton {
public:
  vokMenuButton(int menuId, int direction); // direction 1 opens the menu upwards
  void DoClick() override;
  virtual void SelectItem(int /*itemId*/, bool /*notify*/) {}
  virtual void NotifySelection(int /*itemId*/) {}

  int GetMenuId() const { return menuId_; }
  int GetDirection() const { return direction_; }
  int GetScreenX() const; // the origin in window coordinates
  int GetScreenY() const;

protected:
  int32_t direction_;
  int32_t menuId_;
};
