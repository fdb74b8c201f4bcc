/*
 * Ties a button to a menu of the current room, known only by its id. The constructor prepares the
 * menu, a click opens or closes it, and a choice goes through SelectItem, which stores the id,
 * updates the label, closes the list and then reports to the plane. The menu is looked up again
 * for each use, so no pointer to it is kept here.
 */
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokplane.h"
#include "voklib/vokroom.h"
#include "voklib/voktext.h"

namespace {
const int kLabelLeftMargin = 10;

vokMenu *ListOf(int menuId) { return gCurrentRoom ? gCurrentRoom->FindMenu(menuId) : nullptr; }
} // namespace

// The list exists, hidden, from the start.
vokDropListButton::vokDropListButton(int menuId, int direction, bool showsSelection)
    : vokMenuButton(menuId, direction), showsSelection_(showsSelection) {
  vokMenu *list = gCurrentRoom ? gCurrentRoom->PrepareMenu(menuId, true, true) : nullptr;
  // The first button to prepare a menu stays its drop-list button; a later one with the same id
  // does not replace it.
  if (list && !list->GetDropListButton())
    list->SetDropListButton(this);
}

vokDropListButton::~vokDropListButton() {
  if (gCurrentRoom)
    gCurrentRoom->DeleteMenu(menuId_);
}

void vokDropListButton::DoClick() {
  if (plane_)
    plane_->ButtonPressed(id_);
  if (!gCurrentRoom)
    return;
  if (gCurrentRoom->IsMenuOpen(menuId_)) {
    gCurrentRoom->CloseMenu(menuId_);
    return;
  }
  SetState(kNormal);
  RECT opaque{};
  GetOpaqueRect(opaque);
  const int left = plane_ ? plane_->GetLeft() : 0, top = plane_ ? plane_->GetTop() : 0;
  // Opens at the bottom of the button's opaque part, in room coordinates: a plane at 100, 50 with
  // x_ 20, y_ 30 and an opaque bottom of 24 gives 120, 104.
  gCurrentRoom->OpenMenu(menuId_, left + x_, top + y_ + opaque.bottom, direction_, nullptr, true);
}

void vokDropListButton::SetLabel(const char *text, int normalFont, int pressedFont, int disabledFont,
                                 int highlightedFont, int marginX, int marginY) {
  vokButton::SetLabel(text, normalFont, pressedFont, disabledFont, highlightedFont, marginX, marginY);
  // Set after the base call, which is given the caller's margins.
  SetLabelMargins(kLabelLeftMargin, 0);
  SetLabelAlignment(kAlignLeft | kAlignMiddle);
  if (label_)
    label_->SetSingleLine(true); // the chosen entry, on one line as in the list
}

void vokDropListButton::SelectItem(int itemId, bool notify) {
  // Choosing the shown entry again only closes the list, with no report even when notify is true.
  // Without showsSelection_ a repeated choice goes through and is reported again.
  if (showsSelection_ && itemId == selectedItemId_) {
    if (gCurrentRoom)
      gCurrentRoom->CloseMenu(menuId_);
    return;
  }
  selectedItemId_ = itemId;
  if (showsSelection_ && gCurrentRoom)
    if (vokMenuItem *item = gCurrentRoom->FindMenuItem(itemId))
      SetLabelText(item->GetLabelText());
  if (gCurrentRoom)
    gCurrentRoom->CloseMenu(menuId_);
  // Comes last, so a plane that asks for the selection during the report gets the new id.
  if (notify)
    NotifySelection(selectedItemId_);
}

void vokDropListButton::NotifySelection(int itemId) {
  if (plane_)
    plane_->DropListChanged(itemId, id_);
}

// An index outside the list selects nothing.
void vokDropListButton::SelectIndex(int index, bool notify) {
  vokMenu *list = ListOf(menuId_);
  if (vokMenuItem *item = list ? list->GetItemAt(index) : nullptr)
    SelectItem(item->GetItemId(), notify);
}

int vokDropListButton::GetSelectedIndex() const {
  vokMenu *list = ListOf(menuId_);
  // An id that is not in this list, such as the initial -1 before a choice, ends as index -1
  // unless an item carries it.
  vokMenuItem *item = list ? list->GetItem(selectedItemId_) : nullptr;
  return item ? list->GetControls(kControlButtons).IndexOf(item) : -1;
}

int vokDropListButton::GetItemIdAt(int index) const {
  vokMenu *list = ListOf(menuId_);
  vokMenuItem *item = list ? list->GetItemAt(index) : nullptr;
  return item ? item->GetItemId() : -1;
}
