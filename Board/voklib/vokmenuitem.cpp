/*
 * Runs one menu entry, working through its menu and the current room. Hovering over an item with a
 * submenu attaches a delay script, which OpenSubmenu, CloseSubmenu or leaving the item clears
 * again. A click picks a drop list entry, opens a submenu or closes the menus and sends the room a
 * command. The check mark, arrow and shortcut are separate features owned here, so position,
 * visibility and enabled state have to be passed on to them by hand.
 */
#include "voklib/vokmenuitem.h"
#include "platform/VWindow.h"
#include "voklib/vokevent.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenubutton.h"
#include "voklib/vokmenudelayscript.h"
#include "voklib/vokroom.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <algorithm>

namespace {
const int kCheckMarkX = 1, kCheckMarkY = 5;
const int kRightInset = 10;
const int kSubmenuDirection = 2;
constexpr uint32_t kShortcutAlignment = kAlignRight | kAlignMiddle;

// The pointer is taken by reference and left null, which IsChecked and the null tests elsewhere
// rely on.
template <class F> void HideAndDelete(F *&feature) {
  if (!feature)
    return;
  feature->Hide();
  delete feature;
  feature = nullptr;
}

template <class F> void ShowWith(F *feature, bool shown) {
  if (feature)
    shown ? feature->Show() : feature->Hide();
}
} // namespace

vokMenuItem::vokMenuItem(int itemId, vokMenu *menu)
    : vokRolloverButton(gShell ? gShell->GetMenuSelectSound() : 0, 0, 0), itemId_(itemId), menu_(menu) {
  SetPlane(menu);
}

vokMenuItem::~vokMenuItem() {
  HideAndDelete(arrow_);
  HideAndDelete(checkMark_);
  HideAndDelete(shortcut_);
}

void vokMenuItem::SetItemId(int id) {
  itemId_ = id;
  SetID(id);
}

void vokMenuItem::SetArrow(vokView *arrow) {
  HideAndDelete(arrow_);
  arrow_ = arrow;
  if (arrow_) {
    // Cel 0 is the enabled look and 2 the disabled one; a new arrow has missed earlier Enable and
    // Disable calls.
    arrow_->SetCel(enabled_ ? 0 : 2);
    PlaceDecorations();
    ShowWith(arrow_, IsShown());
  }
}

void vokMenuItem::OnMouseMove(vokEvent *e) {
  vokButton::OnMouseMove(e);
  if (IsSeparator())
    return;
  if (OnMe(e)) {
    menu_->KeepParentItemHighlighted();
    if (submenuId_ != -1) {
      const bool open = gCurrentRoom && gCurrentRoom->IsMenuOpen(submenuId_);
      // An attached script means a delay is already pending, so further moves over the item do not
      // start it again.
      if (enabled_ && !open && !GetScript())
        SetScript(new vokMenuDelayScript(this));
    } else {
      menu_->CloseItemSubmenus();
    }
    return;
  }
  // With its submenu open the item stays lit once the pointer is off the whole menu, for instance
  // on its way into the submenu.
  if (submenuId_ != -1 && gCurrentRoom && gCurrentRoom->IsMenuOpen(submenuId_) && IsPointerOutsideMenu(e))
    SetState(kHighlighted);
  SetScript(nullptr);
}

// Tests the items and the two edge views one by one; an edge view the menu does not have is
// skipped.
bool vokMenuItem::IsPointerOutsideMenu(const vokEvent *e) const {
  for (int i = 0; i < menu_->GetItemCount(); ++i)
    if (menu_->GetItemAt(i)->OnMe(e))
      return false;
  for (int edge : {vokMenu::kTopEdge, vokMenu::kBottomEdge})
    if (vokView *view = menu_->GetView(edge); view && view->OnMe(e))
      return false;
  return true;
}

void vokMenuItem::OpenSubmenu() {
  if (submenuId_ == -1 || !gCurrentRoom) {
    SetScript(nullptr);
    return;
  }
  menu_->CloseItemSubmenus();
  // The position passed is the item's right edge: with the menu at 100, x_ 4 and a width of 120 it
  // is 224.
  gCurrentRoom->OpenMenu(submenuId_, menu_->GetLeft() + x_ + GetWidth(), menu_->GetTop() + y_, kSubmenuDirection,
                         menu_, false);
  menu_->SetOpenItemId(itemId_);
  SetScript(nullptr);
}

void vokMenuItem::CloseSubmenu() {
  if (submenuId_ != -1 && gCurrentRoom)
    gCurrentRoom->CloseMenu(submenuId_);
  SetScript(nullptr);
}

// A click in the room's code may delete the menus, so it runs once the event is done.
void vokMenuItem::DoClick() {
  if (IsSeparator())
    return;
  // Copied to a local so that the deferred calls capture the number and not this item, which may
  // be gone by then.
  const int itemId = itemId_;
  if (menu_->IsDropList()) {
    if (vokMenuButton *button = menu_->GetDropListButton())
      vokMenu::AfterEvent([button, itemId] { button->SelectItem(itemId, true); });
    return;
  }
  if (submenuId_ != -1) {
    OpenSubmenu();
    return;
  }
  // Read before CloseAllMenus for the same reason; nothing after that call touches the menu.
  const int menuId = menu_->GetMenuId();
  if (gCurrentRoom)
    gCurrentRoom->CloseAllMenus();
  vokMenu::AfterEvent([itemId, menuId] {
    // The closed menus leave the screen first: a command may show a box that waits for an
    // answer before the next frame is drawn.
    if (vokPlane *main = gShell ? gShell->GetMainPlane() : nullptr)
      if (VWindow *window = main->GetWindow())
        window->RedrawAll();
    if (gCurrentRoom)
      gCurrentRoom->HandleMenuCommand(itemId, menuId);
  });
}

void vokMenuItem::Show() {
  if (gCurrentRoom) {
    // The room may override the enabled state at each showing. Enable or Disable runs only on a
    // difference and updates the decorations too.
    const bool enabled = gCurrentRoom->AdjustMenuItemEnabled(itemId_, enabled_);
    if (enabled != enabled_)
      enabled ? Enable() : Disable();
  }
  vokButton::Show();
  if (IsSeparator()) {
    SetSounds(0, 0, 0);
    return;
  }
  PlaceDecorations();
  ShowWith(checkMark_, true);
  ShowWith(arrow_, true);
  ShowWith(shortcut_, true);
}

void vokMenuItem::PlaceDecorations() {
  if (checkMark_)
    checkMark_->SetPosition(x_, y_);
  // With the item's right edge at 200 and an arrow 8 wide, the arrow starts at 200 - 10 - 8 = 182.
  if (arrow_)
    arrow_->SetPosition(GetRect().right - kRightInset - arrow_->GetWidth(), GetTop() - 1);
  PlaceShortcut();
}

// Placed as the arrow is: the right-aligned text ends 10 pixels inside the item's right
// edge, a pixel above its top, and keeps the label's size.
void vokMenuItem::PlaceShortcut() {
  if (!shortcut_ || !label_)
    return;
  shortcut_->SetWidth(label_->GetWidth());
  shortcut_->SetHeight(label_->GetHeight());
  shortcut_->SetPosition(GetRect().right - kRightInset - label_->GetWidth(), GetTop() - 1);
}

void vokMenuItem::Hide() {
  vokButton::Hide();
  // A submenu must not stay open after the item it hangs from is hidden.
  if (submenuId_ != -1 && gCurrentRoom)
    gCurrentRoom->CloseMenu(submenuId_);
  ShowWith(checkMark_, false);
  ShowWith(arrow_, false);
  ShowWith(shortcut_, false);
}

void vokMenuItem::Enable() {
  if (enabled_)
    return;
  vokButton::Enable();
  SetDecorationCels(0);
}

void vokMenuItem::Disable() {
  if (!enabled_)
    return;
  vokButton::Disable();
  SetDecorationCels(2);
}

// Cel 0 is normal, 1 highlighted and 2 disabled. The shortcut is text, so FollowLabelFont handles
// it instead.
void vokMenuItem::SetDecorationCels(int cel) {
  if (arrow_)
    arrow_->SetCel(cel);
  if (checkMark_)
    checkMark_->SetCel(cel);
}

void vokMenuItem::FollowLabelFont() {
  if (shortcut_)
    shortcut_->SetFont(GetLabelFont(), -1, kDefaultTextColor);
}

// Leaving the item (state 0) cancels a pending submenu.
void vokMenuItem::UpdateCels() {
  if (IsSeparator())
    return;
  vokButton::UpdateCels();
  switch (state_) {
  case kNormal:
    // A disabled item keeps the cel 2 set by Disable even when its state becomes normal.
    if (enabled_) {
      SetDecorationCels(0);
      FollowLabelFont();
    }
    SetScript(nullptr);
    break;
  case kDisabled:
    FollowLabelFont();
    break;
  case kHighlighted:
    if (enabled_) {
      SetDecorationCels(1);
      FollowLabelFont();
    }
    break;
  default:
    break;
  }
}

void vokMenuItem::Check() {
  if (checkMark_)
    return;
  checkMark_ = new vokView;
  checkMark_->SetPlane(plane_);
  // One priority above the item, so the mark is drawn over it.
  checkMark_->Init(gShell ? gShell->GetCheckMarkView() : 0, x_ + kCheckMarkX, y_ + kCheckMarkY, priority_ + 1, -1);
  checkMark_->SetCel(enabled_ ? 0 : 2);
  ShowWith(checkMark_, IsShown());
}

void vokMenuItem::Uncheck() {
  HideAndDelete(checkMark_);
}

void vokMenuItem::SetShortcutText(const char *text) {
  if (!shortcut_) {
    shortcut_ = new vokText;
    shortcut_->SetPlane(plane_);
    const int font = gShell ? gShell->GetMenuFont() : 2;
    if (label_)
      shortcut_->Init("", font, label_->GetWidth(), label_->GetHeight(),
                      label_->GetLeft(), label_->GetTop(),
                      label_->GetPriority() + 1, kShortcutAlignment, -1);
    else
      shortcut_->Init("", font, GetWidth(), GetHeight(), GetLeft(), GetTop(), priority_ + 2, kShortcutAlignment, -1);
    // Made on a shown item (a room sets its own), it stands where showing puts it.
    if (IsShown() && !IsSeparator())
      PlaceShortcut();
    ShowWith(shortcut_, IsShown());
  }
  // Null empties the text but keeps the object, so later calls skip the setup above.
  shortcut_->SetText(text ? text : "");
}
