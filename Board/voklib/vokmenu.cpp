#include "vokmenu.h"
#include "vokshell.h"

vokMenu::vokMenu(bool dropList, bool modal)
    : vokPlane(modal, gShell ? gShell->GetMainPlane() : nullptr, 0, 0), dropList_(dropList), modalMenu_(modal) {}

bool vokMenu::Build(int menuId) {
  menuId_ = menuId;
  return true;
}

void vokMenu::Place(int x, int y, int direction) { MoveTo(x, direction == 1 ? y - GetHeight() : y); }

// Kept inside the main plane on the right and at the bottom; there is no clamp at the
// left or top, where the frame buffer's clipping takes what lies outside.
void vokMenu::Open() {
  if (vokPlane *main = gShell ? gShell->GetMainPlane() : nullptr) {
    int x = GetLeft(), y = GetTop();
    if (x + GetWidth() > main->GetWidth())
      x = main->GetWidth() - GetWidth();
    if (y + GetHeight() > main->GetHeight())
      y = main->GetHeight() - GetHeight();
    MoveTo(x, y);
  }
  Show();
}
