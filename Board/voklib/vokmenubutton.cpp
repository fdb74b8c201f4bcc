/*
 * Toggles a room menu from its bar button, with the room doing the opening and closing.
 */
#include "voklib/vokmenubutton.h"
#include "voklib/vokplane.h"
#include "voklib/vokroom.h"
#include "voklib/vokshell.h"

namespace {
// Called while the base class is being constructed, so it uses no member; without a shell the
// sound is 0.
int SoundOf(int (vokShell::*sound)()) { return gShell ? (gShell->*sound)() : 0; }
} // namespace

vokMenuButton::vokMenuButton(int menuId, int direction)
    : vokRolloverButton(SoundOf(&vokShell::GetMenuSelectSound), SoundOf(&vokShell::GetMenuHighlightSound),
                        SoundOf(&vokShell::GetMenuAltHighlightSound)),
      direction_(direction), menuId_(menuId) {}

void vokMenuButton::DoClick() {
  if (!gCurrentRoom)
    return;
  // Asked before CloseAllMenus, which would otherwise make an open menu look closed and open it
  // again.
  if (gCurrentRoom->IsMenuOpen(menuId_)) {
    gCurrentRoom->CloseMenu(menuId_);
    return;
  }
  gCurrentRoom->CloseAllMenus();
  gCurrentRoom->OpenMenu(menuId_, x_, y_, direction_, nullptr, false);
}

int vokMenuButton::GetScreenX() const { return x_ + (plane_ ? plane_->GetLeft() : 0); }
int vokMenuButton::GetScreenY() const { return y_ + (plane_ ? plane_->GetTop() : 0); }
