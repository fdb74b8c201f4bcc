/*
 * Runs one screen on top of the shell's planes. Each tick goes to the room's script and then to
 * the planes, while an event is turned into coordinates shared by all planes and then handed to
 * the modal plane, the drag plane, the plane pressed or all shown planes of the window. Menus are
 * built on demand by PrepareMenu and kept in one list; the bar's buttons are kept in another,
 * while the main plane holds them as controls. Most calls about menus and items look the id up in
 * these lists and do nothing if it is not found.
 */
#include "voklib/vokroom.h"
#include "platform/blockalloc.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "voklib/vokdebugtexts.h"
#include "voklib/vokevent.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenubutton.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokplane.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"

#include <utility>

vokRoom *gCurrentRoom = nullptr;

namespace {
const int kMenuBarPriority = 10000;
const int kBarDirection = 1; // the bar's menus open upwards
const int kBeforeFirst = -1, kAfterLast = -2;

vokPlane *MainPlane() { return gShell ? gShell->GetMainPlane() : nullptr; }
vokMenu *MenuAt(const vokList &l, int i) { return static_cast<vokMenu *>(l.At(i)); }
vokMenuButton *ButtonAt(const vokList &l, int i) { return static_cast<vokMenuButton *>(l.At(i)); }
} // namespace

vokRoom::vokRoom() {
  gCurrentRoom = this;
  // The peak starts afresh here, so the figure the destructor prints belongs to the time since
  // this room was made.
  ResetPeakBytesInUse();
}

vokRoom::~vokRoom() {
  DebugPrintf("Max Memory used = %d.\n", static_cast<int>(GetMemoryStatistics().peakBytesInUse));
  while (vokObject *menu = menus_.At(0)) {
    menus_.Remove(menu);
    delete menu;
  }
  DeleteDebugTexts();
  if (gShell) {
    VOK_ASSERT_AS(gShell->GetPlaneAt(0) == gShell->GetMainPlane(),
                  "(vokPlane *)VOKshell->planes.At(0) == VOKshell->pMainPlane");
    // The main plane at index 0 stays, as it outlives the room. The loop ends only because a
    // deleted plane leaves the shell's list.
    while (gShell->GetPlanes().Size() > 1)
      delete gShell->GetPlaneAt(1);
    if (vokPlane *main = MainPlane())
      main->DeleteAllControls();
  }
  // The bar's list is only cleared: its buttons are controls of the main plane, which has just
  // deleted its controls.
  menuBar_.Clear();
  SetScript(nullptr);
  // A newer room may already have made itself current, and its pointer must stay.
  if (gCurrentRoom == this)
    gCurrentRoom = nullptr;
}

bool vokRoom::Init() {
  if (vokPlane *main = MainPlane()) {
    main->SetDragBarHeight(0);
    main->Show();
  }
  // Sends the stored number to the main plane again, which may not have existed when it was set.
  SetPicture(GetPicture());
  CreateDebugTexts();
  return true;
}

void vokRoom::Doit() {
  if (script_)
    script_->Doit();
  if (!gShell)
    return;
  // The size is read on every pass, since a plane's tick may add or remove planes.
  for (int i = 0; i < gShell->GetPlanes().Size(); ++i)
    gShell->GetPlaneAt(i)->Doit();
}

void vokRoom::HandleEvent(vokEvent *e) {
  if (!gShell)
    return;
  VWindow *window = nullptr;
  if (e->plane) {
    window = e->plane->GetWindow();
    // The event arrives relative to its plane and is made absolute here; deliver makes it relative
    // to each receiver and then undoes that. A press at 5, 7 in a plane at 100, 50 becomes 105,
    // 57, and a plane at 90, 40 sees it at 15, 17.
    e->x += e->plane->GetLeft();
    e->y += e->plane->GetTop();
  }
  if (e->claimed || !e->plane)
    return;
  // A menu command run by the event may delete the plane that took it.
  auto deliver = [e](vokPlane *plane) {
    const int left = plane->GetLeft(), top = plane->GetTop();
    e->plane = plane;
    e->x -= left;
    e->y -= top;
    plane->HandleEvent(e);
    e->x += left;
    e->y += top;
    return std::pair{left, top};
  };
  if (vokPlane *modal = gShell->GetModalPlane()) {
    const auto [left, top] = deliver(modal);
    // With a modal plane the event is left relative to that plane, using the offsets saved before
    // delivery because the plane may be gone by now.
    e->x -= left;
    e->y -= top;
    return;
  }
  if (vokPlane *drag = gShell->GetDragPlane()) {
    deliver(drag);
    if (e->claimed)
      return;
    // An event the drag plane did not claim goes on to whatever plane now lies under the pointer.
    e->plane = gShell->FindPlaneAt(e->x, e->y, window);
    if (!e->plane)
      return;
  }
  if (e->type == kEventMousePressed) {
    bool onBar = false;
    for (int i = 0; i < menuBar_.Size() && !onBar; ++i) {
      // The hit test works on a copy in the main plane's coordinates, so the event itself stays
      // absolute.
      vokEvent local = *e;
      vokPlane *main = MainPlane();
      local.x -= main ? main->GetLeft() : 0;
      local.y -= main ? main->GetTop() : 0;
      onBar = ButtonAt(menuBar_, i)->OnMe(&local);
    }
    // A press outside the bar and the menus closes every menu. One on a bar button does not, which
    // leaves the button to decide about its own menu.
    if (!onBar && !menus_.Contains(e->plane))
      CloseAllMenus();
    deliver(e->plane);
    return;
  }
  const vokList &planes = gShell->GetPlanes();
  // Events other than presses visit the planes from the last in the list to the first, and a claim
  // does not stop the loop.
  for (int i = planes.Size() - 1; i >= 0; --i) {
    vokPlane *plane = gShell->GetPlaneAt(i);
    if (plane->IsShown() && plane->GetWindow() == window)
      deliver(plane);
  }
}

void vokRoom::SetScript(vokScript *script) {
  delete script_;
  script_ = script;
  if (script_)
    script_->Init(this);
}

void vokRoom::SetPicture(int number) {
  picture_ = number;
  if (vokPlane *main = MainPlane())
    main->SetPicture(number, 0);
}

void vokRoom::SetBackgroundColor(uint8_t red, uint8_t green, uint8_t blue) {
  if (vokPlane *main = MainPlane())
    main->SetBackgroundColor(red, green, blue);
}

vokMenu *vokRoom::FindMenu(int menuId) const {
  for (int i = 0; i < menus_.Size(); ++i)
    if (MenuAt(menus_, i)->GetMenuId() == menuId)
      return MenuAt(menus_, i);
  return nullptr;
}

// A menu is built with its submenus; an item table whose submenus lead back to a menu
// still being built would build without end, so that submenu is left to be found later.
vokMenu *vokRoom::PrepareMenu(int menuId, bool dropList, bool modal) {
  vokMenu *menu = FindMenu(menuId);
  // A menu of the wanted kind is reused; one of another kind is deleted and built again below.
  if (menu && menu->IsDropList() == dropList && menu->IsModalMenu() == modal)
    return menu;
  // Tested before the old menu is deleted, so a refusal leaves that one intact. If menu 5 has
  // submenu 6 and that leads back to 5, building_ holds 5 and 6 and the second request for 5 gets
  // null. The depth limit is the size of building_.
  if (IsBeingBuilt(menuId) || buildDepth_ >= kMenuItemSlots)
    return nullptr;
  if (menu) {
    menus_.Remove(menu);
    delete menu;
  }
  menu = new vokMenu(dropList, modal, MainPlane());
  building_[buildDepth_++] = menuId;
  menu->Build(menuId);
  --buildDepth_;
  // Listed only once it is built, so until then FindMenu does not return it and building_ alone
  // knows of it.
  menus_.AddToEnd(menu);
  UpdateMenu(menu, menuId);
  if (gShell)
    gShell->UpdateMenu(menu, menuId);
  return menu;
}

bool vokRoom::IsBeingBuilt(int menuId) const {
  for (int i = 0; i < buildDepth_; ++i)
    if (building_[i] == menuId)
      return true;
  return false;
}

// A parent that leads back to the menu is refused: such a menu does not open.
vokMenu *vokRoom::OpenMenu(int menuId, int x, int y, int direction, vokMenu *parent, bool dropList) {
  vokMenu *menu = FindMenu(menuId);
  // The drop-list flag counts only when the menu must be built; an existing one opens as it is.
  if (!menu)
    menu = PrepareMenu(menuId, dropList, true);
  if (!menu || (parent && !menu->SetParentMenu(parent)))
    return nullptr;
  menu->DropStraySeparators(); // before its height places it
  menu->Place(x, y, direction);
  menu->Open();
  return menu;
}

void vokRoom::CloseMenu(int menuId) {
  if (vokMenu *menu = FindMenu(menuId))
    menu->Close();
}

void vokRoom::CloseAllMenus() {
  for (int i = 0; i < menus_.Size(); ++i)
    MenuAt(menus_, i)->Close();
}

void vokRoom::CloseSubmenus(int menuId) {
  if (vokMenu *menu = FindMenu(menuId))
    menu->CloseItemSubmenus();
}

bool vokRoom::IsMenuOpen(int menuId) const {
  vokMenu *menu = FindMenu(menuId);
  return menu && menu->IsShown();
}

void vokRoom::DeleteMenu(int menuId) {
  if (vokMenu *menu = FindMenu(menuId)) {
    menus_.Remove(menu);
    delete menu;
  }
}

void vokRoom::DeleteAllMenus() {
  vokPlane *main = MainPlane();
  while (vokObject *button = menuBar_.At(0)) {
    menuBar_.Remove(button);
    // A button that the main plane still lists must go through the plane, or the plane would keep
    // a pointer to a deleted control.
    if (main && main->GetControls(kControlButtons).Contains(button))
      main->RemoveButton(static_cast<vokFeature *>(button));
    else
      delete button;
  }
  while (vokObject *menu = menus_.At(0)) {
    menus_.Remove(menu);
    delete menu;
  }
}

vokMenuButton *vokRoom::NewBarButton(int menuId, int view, int x, int y) {
  auto *button = new vokMenuButton(menuId, kBarDirection);
  if (vokPlane *main = MainPlane())
    main->AddButton(button, menuId, view, x, y, kMenuBarPriority, "", -1, -1, -1, -1, 0);
  return button;
}

bool vokRoom::SetUpMenuBar() {
  DeleteAllMenus();
  if (!HasMenuBar())
    return true;
  int x = 0, y = 0;
  const vokMenuBarRecord *records = nullptr;
  GetMenuBarInfo(&x, &y, &records);
  // The old bar and menus are already gone when this fails.
  if (!records)
    return false;
  for (const vokMenuBarRecord *r = records; r->menuId != -1; ++r) {
    menuBar_.AddToEnd(NewBarButton(r->menuId, r->view, x, y));
    // The advance belongs to the button just placed: a start at 10 with advances of 60 and 50 puts
    // three buttons at 10, 70 and 120.
    x += r->advance;
    PrepareMenu(r->menuId, false, true);
  }
  BuildMenus();
  if (gShell)
    gShell->OnMenuBarBuilt();
  return true;
}

bool vokRoom::HandleMenuBarEvent(vokEvent *e) {
  for (int i = 0; i < menuBar_.Size(); ++i)
    ButtonAt(menuBar_, i)->HandleEvent(e);
  return true;
}

vokMenuButton *vokRoom::FindMenuButton(int menuId) const {
  for (int i = 0; i < menuBar_.Size(); ++i)
    if (ButtonAt(menuBar_, i)->GetMenuId() == menuId)
      return ButtonAt(menuBar_, i);
  return nullptr;
}

vokMenuButton *vokRoom::GetMenuBarButton(int index) const { return ButtonAt(menuBar_, index); }

// Position -1 puts the button first and -2 last. Any other positive value is the menu id of the
// button to follow, and a negative one that of the button to precede. The anchor is the index the
// new button comes after: with menus 10, 20 and 30 on the bar, position 20 gives anchor 1 and -20
// gives anchor 0. Menu ids 1 and 2 cannot be used in the negative form, as those values are taken.
bool vokRoom::AddMenuButton(int menuId, int advance, int position) {
  int anchor;
  if (position == kBeforeFirst) {
    anchor = -1;
  } else if (position == kAfterLast) {
    anchor = menuBar_.Size() - 1;
  } else {
    vokMenuButton *at = FindMenuButton(position > 0 ? position : -position);
    if (!at)
      return false;
    anchor = menuBar_.IndexOf(at) - (position > 0 ? 0 : 1);
  }
  vokMenuBarRecord record{};
  if (!GetMenuInfo(menuId, &record)) {
    VOK_ASSERT(false);
    return false;
  }
  // The place 0, 0 is provisional; each branch below sets the real one.
  vokMenuButton *button = NewBarButton(menuId, record.view, 0, 0);
  const int count = menuBar_.Size();
  if (count == 0) {
    // A bar without buttons: the new one starts it at the bar's starting point.
    int x = 0, y = 0;
    const vokMenuBarRecord *records = nullptr;
    GetMenuBarInfo(&x, &y, &records);
    button->SetPosition(x, y);
    menuBar_.AddToEnd(button);
  } else if (anchor == count - 1) {
    vokMenuButton *last = ButtonAt(menuBar_, count - 1);
    button->SetPosition(last->GetLeft() + advance, last->GetTop());
    menuBar_.AddToEnd(button);
  } else {
    if (anchor < 0)
      menuBar_.AddToFront(button);
    else
      menuBar_.InsertAfter(menuBar_.At(anchor), button);
    // From the new button on, each takes the place of the one after it; the last moves by the advance.
    const int from = anchor + 1, last = menuBar_.Size() - 1;
    vokMenuButton *lastButton = ButtonAt(menuBar_, last);
    const int lastX = lastButton->GetLeft() + advance, lastY = lastButton->GetTop();
    // Going upwards, each button reads its neighbour's place before that neighbour moves. With
    // buttons at 10, 70 and 120, a new one after the first and an advance of 50, the new one gets
    // 70, the next 120 and the last 170.
    for (int i = from; i < last; ++i)
      ButtonAt(menuBar_, i)->SetPosition(ButtonAt(menuBar_, i + 1)->GetLeft(), ButtonAt(menuBar_, i + 1)->GetTop());
    lastButton->SetPosition(lastX, lastY);
  }
  PrepareMenu(menuId, false, true);
  return true;
}

bool vokRoom::RemoveMenuButton(int menuId) {
  vokMenuButton *button = FindMenuButton(menuId);
  if (!button)
    return false;
  int index = menuBar_.IndexOf(button);
  int dx = 0, dy = 0;
  // The gap is measured while the button is still there. Removing the one at 70 from 10, 70 and
  // 120 gives dx = 50, so the last moves to 70. After the last button nothing needs to move, and
  // the gap stays 0.
  if (index < menuBar_.Size() - 1) {
    dx = ButtonAt(menuBar_, index + 1)->GetLeft() - button->GetLeft();
    dy = ButtonAt(menuBar_, index + 1)->GetTop() - button->GetTop();
  }
  menuBar_.Remove(button);
  // Only the button goes; its menu stays in menus_ and can still be opened by id.
  if (vokPlane *main = MainPlane())
    main->RemoveButton(button);
  for (int i = index; i < menuBar_.Size(); ++i) {
    vokMenuButton *b = ButtonAt(menuBar_, i);
    b->SetPosition(b->GetLeft() - dx, b->GetTop() - dy);
  }
  return true;
}

vokMenu *vokRoom::MenuWithItem(int itemId) const {
  // The first menu with the item wins, so if two menus share an item id, enabling, checking or
  // updating it reaches only one of them.
  for (int i = 0; i < menus_.Size(); ++i)
    if (MenuAt(menus_, i)->GetItem(itemId))
      return MenuAt(menus_, i);
  return nullptr;
}

vokMenuItem *vokRoom::FindMenuItem(int itemId) const {
  vokMenu *menu = MenuWithItem(itemId);
  return menu ? menu->GetItem(itemId) : nullptr;
}

void vokRoom::UpdateMenuItem(int newItemId, int itemId) {
  if (vokMenu *menu = MenuWithItem(itemId))
    menu->UpdateItem(newItemId, itemId);
}

void vokRoom::EnableMenuItem(int itemId, bool enabled) {
  if (vokMenuItem *item = FindMenuItem(itemId))
    enabled ? item->Enable() : item->Disable();
}

bool vokRoom::IsMenuItemEnabled(int itemId) const {
  vokMenuItem *item = FindMenuItem(itemId);
  // An item that is in no built menu counts as disabled.
  return item && item->IsEnabled();
}

void vokRoom::CheckMenuItem(int itemId) {
  if (vokMenuItem *item = FindMenuItem(itemId))
    item->Check();
}

void vokRoom::UncheckMenuItem(int itemId) {
  if (vokMenuItem *item = FindMenuItem(itemId))
    item->Uncheck();
}

void vokRoom::UncheckMenuItems(int menuId) {
  if (vokMenu *menu = FindMenu(menuId))
    for (int i = 0; i < menu->GetItemCount(); ++i)
      menu->GetItemAt(i)->Uncheck();
}

void vokRoom::HideMenuBar() {
  for (int i = 0; i < menuBar_.Size(); ++i)
    ButtonAt(menuBar_, i)->Hide();
}

void vokRoom::ShowMenuBar() {
  for (int i = 0; i < menuBar_.Size(); ++i)
    ButtonAt(menuBar_, i)->Show();
}

void vokRoom::SendMenuCommand(int itemId) {
  // Being static, this needs no room pointer from the caller. The command goes to the current room
  // with -1 in place of a menu id, and is dropped if there is no room.
  if (gCurrentRoom)
    gCurrentRoom->HandleMenuCommand(itemId, -1);
}
