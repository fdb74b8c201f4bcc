// Opens a menu item's submenu once the pointer has rested on the item for half a second.
#pragma once
#include "voklib/vokscript.h"

class vokMenuItem;

class vokMenuDelayScript : public vokScript {
public:
  static constexpr int kDelayTicks = 30;
  explicit vokMenuDelayScript(vokMenuItem *item, vokScript *caller = nullptr) : vokScript(caller), item_(item) {}
  void HandleState() override;

private:
  vokMenuItem *item_;
};
