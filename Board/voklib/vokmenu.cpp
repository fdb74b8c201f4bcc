/*
 * Builds, sizes, places and runs pop-up menus whose items form one column between two frame edges.
 * Build gets item ids and their records from the room, AddItem turns a record into an item, and
 * Layout picks one frame view for the whole menu, restacks the column and resizes the plane. The
 * order of the button list is the order on screen, so a change there needs a Layout. Events
 * outside a submenu go to its parent first, and actions given to AfterEvent wait in a queue shared
 * by all menus until the outermost HandleEvent ends.
 */
#include "voklib/vokmenu.h"
#include "platform/VApplication.h"
#include "platform/globals.h"
#include "platform/resman.h"
#include "platform/trace.h"
#include "platform/tsprite.h"
#include "voklib/vokevent.h"
#include "voklib/vokmenubutton.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokroom.h"
#include "voklib/vokshell.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
const int kSubmenuOffset = 5;      // a submenu's corner overlaps its item by this much
const int kFrameSlack = 10;        // the frame view must be this much wider than the text
const int kLabelLeftMargin = 10;
const int kSeparatorCel = 6;
const int kMainWidth = 640, kMainHeight = 480;
// Under the items, where a frame view's cel leaves a gap.

int gEventDepth = 0;
// Holds actions while gEventDepth, the count of nested HandleEvent calls in progress, is above 0.
std::vector<std::function<void()>> gAfterEvent;

vokPlane *MainPlane() { return gShell ? gShell->GetMainPlane() : nullptr; }

int CelWidth(int view) {
  ResourceManager *resources = gApplication ? gApplication->GetResourceManager() : nullptr;
  if (!resources || view <= 0)
    return 0;
  Resource *found = resources->GetResource(kResTEX, static_cast<uint32_t>(view));
  auto *sprite = dynamic_cast<TSprite *>(found);
  // Loop 0, cel 0 stands for the whole view, and anything but a sprite with such a cel counts as 0
  // wide. The width is read before the release because the sprite may not outlive it.
  const int width = sprite && sprite->GetNumLoops() > 0 && sprite->GetNumCels(0) > 0 ? sprite->GetWidth(0, 0) : 0;
  if (found)
    resources->ReleaseResource(found);
  return width;
}

int SingleLineWidth(const char *text, int font) {
  if (!text || !*text)
    return 0;
  vokText measure;
  measure.SetFont(font, -1, kDefaultTextColor);
  measure.SetText(text);
  return measure.GetSingleLineWidth();
}

int FrameViewAt(bool dropList, int n) {
  if (!gShell)
    return 0;
  return dropList ? gShell->GetDropListFrameView(n) : gShell->GetMenuFrameView(n);
}

vokView *NewArrow(vokPlane *menu) {
  auto *arrow = new vokView;
  arrow->SetPlane(menu);
  arrow->Init(gShell ? gShell->GetSubmenuArrowView() : 0, 0, 0, 2, -1);
  return arrow;
}

// The item's submenu, with the arrow that shows it; -1 for none.
void SetSubmenu(vokMenuItem *item, int submenuId, vokPlane *menu) {
  item->SetSubmenuId(submenuId);
  item->SetArrow(submenuId != -1 ? NewArrow(menu) : nullptr);
}

// A shortcut of 0 leaves the item's shortcut text as it was.
void SetShortcut(vokMenuItem *item, signed char shortcut) {
  if (shortcut == 0)
    return;
  char text[64];
  item->SetShortcutText(vokMenu::GetShortcutText(shortcut, text, sizeof text));
}

const char *TextOf(const char *key) {
  const char *text = key && gShell ? gShell->GetString(key) : nullptr;
  return text ? text : "";
}
} // namespace

vokMenu::vokMenu(bool dropList, bool modal, vokPlane *parent)
    : vokPlane(modal, parent, kMainWidth, kMainHeight), dropList_(dropList ? 1 : 0) {
  std::fill(std::begin(itemIds_), std::end(itemIds_), -1);
  SetDragBarHeight(-1);
}

vokMenu::~vokMenu() = default;

void vokMenu::AfterEvent(std::function<void()> action) {
  // Outside event handling there is nothing to wait for, so the action runs before this returns.
  if (gEventDepth > 0)
    gAfterEvent.push_back(std::move(action));
  else
    action();
}

// The room fills the list; its own report covers a menu it does not know, which then
// keeps id -1 and no items. Only the list's 100 slots are read, even without a -1 end.
void vokMenu::Build(int menuId) {
  vokMenuItemList list;
  list.menuId = -1;
  std::fill(std::begin(list.itemIds), std::end(list.itemIds), -1);
  if (gCurrentRoom && gCurrentRoom->GetMenuItems(menuId, &list)) {
    menuId_ = list.menuId;
    std::copy(std::begin(list.itemIds), std::end(list.itemIds), itemIds_);
  }
  const int frame = ChooseFrameView();
  AddView(nullptr, kTopEdge, frame, 0, 0, 1, 4, 255, false);
  for (int i = 0; i < kMenuItemSlots && itemIds_[i] != -1; ++i)
    AddItemById(itemIds_[i], frame, kAtEnd, true);
  AddView(nullptr, kBottomEdge, frame, 0, 0, 1, 5, 255, false);
  // The layouts made while items were added ran before the bottom edge existed; this one puts it
  // in place, and also sizes a menu that got no items.
  Layout();
}

// Appends the item first and then moves it to its position, because the position code works on the
// button list. A null record, the end record (id -1) or an unknown anchor adds nothing and gives
// false.
bool vokMenu::AddItem(const vokMenuItemRecord *record, int frameView, int position, bool withSubmenus) {
  if (!record || record->itemId == -1)
    return false;
  if (frameView == -1)
    frameView = ChooseFrameView();
  auto *item = new vokMenuItem(record->itemId, this);
  AddButton(item, record->itemId, frameView, 0, 0, 1, TextOf(record->textKey), gShell ? gShell->GetMenuFont() : 2,
            gShell ? gShell->GetMenuPressedFont() : 2, gShell ? gShell->GetMenuDisabledFont() : 2, -1, 0);
  if (item->IsSeparator()) {
    item->SetCels(kSeparatorCel, kSeparatorCel, kSeparatorCel, kSeparatorCel);
    item->SetCel(kSeparatorCel);
  }
  item->SetLabelMargins(kLabelLeftMargin, 0);
  item->SetLabelAlignment(kAlignLeft | kAlignMiddle);
  // An entry is one line; a second one would fall below the item, out of sight.
  if (vokText *label = item->GetLabel())
    label->SetSingleLine(true);
  if (withSubmenus)
    SetSubmenu(item, record->submenuId, this);
  SetShortcut(item, record->shortcut);
  if (!Place(item, position)) {
    // The item was already appended, so a refused position has to take it out again.
    RemoveButton(item);
    return false;
  }
  // The submenu is prepared only once the item has its place, so a refused item prepares none.
  if (withSubmenus && record->submenuId != -1 && gCurrentRoom)
    gCurrentRoom->PrepareMenu(record->submenuId, false, true);
  Layout();
  return true;
}

// The new item is last in the button list; it moves to its place there.
bool vokMenu::Place(vokMenuItem *item, int position) {
  if (position == kAtEnd)
    return true;
  vokList &items = GetControls(kControlButtons);
  if (position == kAtTop) {
    items.Remove(item);
    items.AddToFront(item);
    return true;
  }
  // With duplicate ids the first match is the anchor. If the new item is the only one with that
  // id, it finds itself and is refused.
  vokMenuItem *anchor = GetItem(position > 0 ? position : -position);
  if (!anchor || anchor == item)
    return false;
  items.Remove(item);
  // The index is taken after the removal, so it is the anchor's place in the list without the new
  // item. An anchor at 0 has no predecessor to insert after, hence the separate front case.
  const int at = items.IndexOf(anchor);
  if (position > 0)
    items.InsertAfter(anchor, item);
  else if (at == 0)
    items.AddToFront(item);
  else
    items.InsertAfter(items.At(at - 1), item);
  return true;
}

bool vokMenu::AddItemById(int itemId, int frameView, int position, bool withSubmenus) {
  vokMenuItemRecord record{};
  if (!gCurrentRoom || !gCurrentRoom->GetMenuItemRecord(itemId, &record))
    return false;
  return AddItem(&record, frameView, position, withSubmenus);
}

// Reads records up to the one with id -1. Items added before a failure stay in the menu.
bool vokMenu::AddItems(const vokMenuItemRecord *records, int frameView, int position, bool withSubmenus) {
  if (!records)
    return false;
  for (const vokMenuItemRecord *r = records; r->itemId != -1; ++r) {
    if (!AddItem(r, frameView, position, withSubmenus))
      return false;
    // Each further record goes after the one just added: ids 11 and 12 at position -7 give 11, 12,
    // 7.
    position = r->itemId;
  }
  return true;
}

bool vokMenu::RemoveItem(int itemId, int occurrence) {
  // Occurrences count from 1, and 0 or less means the first.
  const int wanted = std::max(occurrence, 1);
  for (int i = 0, seen = 0; i < GetItemCount(); ++i) {
    vokMenuItem *item = GetItemAt(i);
    // The counter moves only on a matching id, so with occurrence 2 the first match is passed over
    // and the second removed.
    if (item->GetItemId() != itemId || ++seen < wanted)
      continue;
    RemoveButton(item);
    Layout();
    return true;
  }
  return false;
}

// Keeps a separator only between two ordinary items: separator, A, separator, separator, B,
// separator becomes A, separator, B.
void vokMenu::DropStraySeparators() {
  bool dropped = false;
  vokMenuItem *kept = nullptr;
  for (int i = 0; i < GetItemCount();) {
    vokMenuItem *item = GetItemAt(i);
    if (item->IsSeparator() && (!kept || kept->IsSeparator())) {
      RemoveButton(item);
      dropped = true;
      // The next item has moved into this index, so i must not advance.
      continue;
    }
    kept = item;
    ++i;
  }
  // Whether a separator is the last item is known only after the loop, so a trailing one goes
  // here.
  if (kept && kept->IsSeparator()) {
    RemoveButton(kept);
    dropped = true;
  }
  if (dropped)
    Layout();
}

void vokMenu::UpdateItem(int newItemId, int itemId) {
  vokMenuItem *item = GetItem(itemId);
  vokMenuItemRecord record{};
  // Without a record for the new id the room has made its report; the item stays as it was.
  if (!item || !gCurrentRoom || !gCurrentRoom->GetMenuItemRecord(newItemId, &record))
    return;
  item->SetItemId(newItemId);
  item->SetLabelText(TextOf(record.textKey));
  SetSubmenu(item, record.submenuId, this);
  SetShortcut(item, record.shortcut);
  // The new text may need a wider or narrower frame.
  Layout();
}

// The views come first, since Stack and the plane's size both use heights and widths that depend
// on them.
void vokMenu::Layout() {
  const int frame = ChooseFrameView();
  for (int i = 0; i < GetItemCount(); ++i)
    GetItemAt(i)->SetView(frame);
  for (int edge : {kTopEdge, kBottomEdge})
    if (vokView *view = GetView(edge))
      view->SetView(frame);
  Stack();
  SetSize(GetWidth(), GetHeight());
}

void vokMenu::Stack() {
  int h = 0;
  if (vokView *top = GetView(kTopEdge)) {
    top->SetPosition(0, 0);
    h += top->GetHeight();
  }
  for (int i = 0; i < GetItemCount(); ++i) {
    vokMenuItem *item = GetItemAt(i);
    item->SetPosition(0, h);
    item->PlaceDecorations();
    h += item->GetHeight();
  }
  if (vokView *bottom = GetView(kBottomEdge))
    bottom->SetPosition(0, h);
}

// Direction 1 takes y as the menu's lower end: y 460 with a height of 120 gives 340. A menu that
// would pass the main plane's bottom is moved up, so y 400 with a height of 200 in a plane 480
// high becomes 280. The height comes from the current views, so the menu must have been laid out.
void vokMenu::Place(int x, int y, int direction) {
  if (parentMenu_) {
    x -= kSubmenuOffset;
    y -= kSubmenuOffset;
  }
  if (direction == 1)
    y -= GetHeight();
  vokPlane *main = MainPlane();
  if (main && y + GetHeight() > main->GetHeight())
    y = main->GetHeight() - GetHeight();
  MoveTo(x, y);
  Stack();
}

// Kept inside the main plane on the right and at the bottom; there is no clamp at the
// left or top, where the frame buffer's clipping takes what lies outside.
void vokMenu::Open() {
  if (vokPlane *main = MainPlane()) {
    int x = GetLeft(), y = GetTop();
    if (x + GetWidth() > main->GetWidth())
      x = main->GetWidth() - GetWidth();
    if (y + GetHeight() > main->GetHeight())
      y = main->GetHeight() - GetHeight();
    MoveTo(x, y);
  }
  Show();
  for (int i = 0; i < GetItemCount(); ++i)
    GetItemAt(i)->Show();
}

// Items close their submenus as they hide; a table whose submenus lead back to this menu
// must not come back here while it is closing.
void vokMenu::Close() {
  if (closing_)
    return;
  // Set before any item hides, because hiding is what can lead back here.
  closing_ = true;
  for (int i = 0; i < GetItemCount(); ++i)
    GetItemAt(i)->Hide();
  Hide();
  closing_ = false;
}

void vokMenu::CloseItemSubmenus() {
  for (int i = 0; i < GetItemCount(); ++i)
    GetItemAt(i)->CloseSubmenu();
}

// Resets the parent's items before highlighting the one whose submenu is open, so that no other
// enabled item stays lit. Disabled items keep their state in the first pass.
void vokMenu::KeepParentItemHighlighted() {
  if (!parentMenu_)
    return;
  for (int i = 0; i < parentMenu_->GetItemCount(); ++i) {
    vokMenuItem *item = parentMenu_->GetItemAt(i);
    item->SetScript(nullptr);
    if (item->IsEnabled())
      item->SetState(vokButton::kNormal);
  }
  if (parentMenu_->openItemId_ != -1)
    if (vokMenuItem *open = parentMenu_->GetItem(parentMenu_->openItemId_))
      open->SetState(vokButton::kHighlighted);
}

// Takes the first frame view in the shell's order that fits, not the narrowest. With a widest
// entry of 90, 100 is wanted, so views 80, 120 and 110 wide give the 120 one.
int vokMenu::ChooseFrameView() {
  int widest = 0;
  for (int i = 0; i < GetItemCount(); ++i) {
    vokMenuItem *item = GetItemAt(i);
    if (item->IsSeparator())
      continue;
    vokText *shortcut = item->GetShortcutText();
    widest = std::max(widest, MeasureItemWidth(item->GetLabelText(), shortcut ? shortcut->GetText() : ""));
  }
  const int wanted = widest + kFrameSlack;
  int last = 0;
  // View 0 ends the shell's list; without a shell the loop ends at once and the result is 0.
  for (int n = 0; int view = FrameViewAt(IsDropList(), n); ++n) {
    if (CelWidth(view) >= wanted)
      return view;
    last = view;
  }
  if (gFramework.sampleEdition)
    DebugPrintf("ALERT! ALERT! A menu item button view that assures every text will fit on the button was not "
                "found.\n");
  // Nothing was wide enough, so the last view listed is used and long texts may not fit.
  return last;
}

int vokMenu::MeasureItemWidth(const char *label, const char *shortcut) {
  if (!label || !*label || !gShell)
    return 0;
  const int font = gShell->GetMenuFont();
  // Room for the check mark and the submenu arrow is counted for an item that shows neither. A
  // label of 60, a shortcut of 20, a check mark of 12 and an arrow of 8 make 100.
  return SingleLineWidth(label, font) + SingleLineWidth(shortcut, font) + CelWidth(gShell->GetCheckMarkView()) +
         CelWidth(gShell->GetSubmenuArrowView());
}

int vokMenu::MeasureRecordWidth(const char *textKey, signed char shortcut) {
  char text[64];
  return MeasureItemWidth(TextOf(textKey), GetShortcutText(shortcut, text, sizeof text));
}

// Characters below '0', negative ones included, are shown by the shell's key name and the rest as
// themselves: 'A' gives "A", a space its key name. The result is cut to the buffer and terminated,
// and 0 gives an empty text.
char *vokMenu::GetShortcutText(signed char character, char *buffer, int size) {
  if (!buffer || size <= 0)
    return buffer;
  const char *name = "";
  if (character != 0 && character < '0' && gShell)
    name = gShell->GetKeyName(character);
  if (character == 0 || character < '0')
    std::snprintf(buffer, static_cast<size_t>(size), "%s", name ? name : "");
  else
    std::snprintf(buffer, static_cast<size_t>(size), "%c", character);
  return buffer;
}

int vokMenu::GetItemCount() const { return GetControls(kControlButtons).Size(); }

// Callers use the result unchecked, so a menu's buttons must all be vokMenuItem objects.
vokMenuItem *vokMenu::GetItemAt(int index) const {
  return dynamic_cast<vokMenuItem *>(GetControls(kControlButtons).At(index));
}

vokMenuItem *vokMenu::GetItem(int itemId) const {
  for (int i = 0; i < GetItemCount(); ++i)
    if (GetItemAt(i)->GetItemId() == itemId)
      return GetItemAt(i);
  return nullptr;
}

// All items share one frame view, so the first speaks for the column.
int vokMenu::GetWidth() const { return GetItemCount() > 0 ? GetItemAt(0)->GetWidth() : 0; }

int vokMenu::GetHeight() const {
  int h = 0;
  for (int i = 0; i < GetItemCount(); ++i)
    h += GetItemAt(i)->GetHeight();
  for (int edge : {kTopEdge, kBottomEdge})
    if (vokView *view = GetView(edge))
      h += view->GetHeight();
  return h;
}

bool vokMenu::SetParentMenu(vokMenu *parent) {
  // HasAncestor counts the menu itself, so a menu cannot become its own parent either. Null
  // detaches the menu.
  if (parent && parent->HasAncestor(this))
    return false;
  parentMenu_ = parent;
  return true;
}

bool vokMenu::HasAncestor(const vokMenu *menu) const {
  // The walk ends because SetParentMenu refuses a parent that would close a loop.
  for (const vokMenu *m = this; m; m = m->parentMenu_)
    if (m == menu)
      return true;
  return false;
}

bool vokMenu::EdgeUnder(const vokEvent *e) const {
  for (int edge : {kTopEdge, kBottomEdge})
    if (vokView *view = GetView(edge); view && view->IsShown() && view->OnMe(e))
      return true;
  return false;
}

void vokMenu::HandleEvent(vokEvent *e) {
  if (e->claimed)
    return;
  // The frame edges swallow the event, so a press there neither chooses an item nor closes the
  // menu.
  if (EdgeUnder(e)) {
    e->claimed = true;
    return;
  }
  ++gEventDepth;
  vokEvent copy = *e;
  // The copy is in the coordinates the menu's own position uses, while e stays relative to the
  // menu. With the menu at (100, 50) and its parent at (20, 30), a point (5, 7) becomes (105, 57)
  // here and (85, 27) for the parent.
  copy.x += GetLeft();
  copy.y += GetTop();
  vokMenuButton *bar = gCurrentRoom ? gCurrentRoom->FindMenuButton(menuId_) : nullptr;
  if (parentMenu_ && !OnMe(&copy)) {
    vokEvent up = copy;
    up.x -= parentMenu_->GetLeft();
    up.y -= parentMenu_->GetTop();
    parentMenu_->HandleEvent(&up);
    // If the parent claims the event, the code below sees it as claimed and does not close this
    // menu for the press.
    e->claimed = up.claimed;
  }
  vokPlane::HandleEvent(e);
  const bool move = e->type == kEventMouseMoved;
  if (!IsDropList() && bar) { // a bar button implies the current room
    // The bar sees mouse moves even when an item has claimed them, and its answer then replaces
    // the claim.
    if (!e->claimed || move) {
      gCurrentRoom->HandleMenuBarEvent(&copy);
      e->claimed = copy.claimed;
      if (!e->claimed && e->type == kEventMousePressed)
        gCurrentRoom->CloseAllMenus();
      else if (!e->claimed)
        bar->SetState(vokButton::kHighlighted);
    } else {
      bar->SetState(vokButton::kHighlighted);
    }
  }
  // Reached unclaimed by a press that neither the items, the parent nor the bar wanted.
  if (!e->claimed && e->type == kEventMousePressed)
    Close();
  // A parent's nested call only lowers the count; the outermost call runs the actions.
  if (--gEventDepth == 0) {
    std::vector<std::function<void()>> actions;
    // The queue is emptied first, so an action that causes new events can queue more without
    // disturbing this loop. An action may delete this menu, so no member may be used after it.
    actions.swap(gAfterEvent);
    for (auto &action : actions)
      action();
  }
}

void vokMenu::Doit() {
  // The recursion reaches the outermost menu first, so parents run before their submenus.
  if (parentMenu_)
    parentMenu_->Doit();
  vokPlane::Doit();
}
