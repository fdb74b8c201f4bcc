/*
 * Shows a list of owned items through a fixed set of text rows that Init creates. UpdateRow copies
 * an item's text and style into a row, and RestyleRow finds the item again from the text a row
 * shows. The selection is held twice, as an index in the base class and as a flag on the item, and
 * SetSelection sets both. Adding, removing and sorting end in Refresh.
 */
#include "voklib/voklistbox.h"
#include "voklib/vokevent.h"
#include "voklib/voklistboxitem.h"
#include "voklib/voklistboxtext.h"
#include "voklib/vokplane.h"
#include "voklib/vokprop.h"
#include "voklib/vokscrollboxparts.h"
#include "voklib/vokshell.h"

#include <algorithm>
#include <cstring>

namespace {
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Byte order with the letters A to Z taken as a to z.
int CompareFolded(const char *a, const char *b) {
  for (;; ++a, ++b) {
    // The unsigned casts make bytes from 0x80 up sort after ASCII, whatever the sign of char.
    const auto x = static_cast<unsigned char>(FoldAscii(*a)), y = static_cast<unsigned char>(FoldAscii(*b));
    // Stops at the first difference or at the shared terminator: "Ab" against "aC" gives 'b' -
    // 'c', which is -1.
    if (x != y || x == 0)
      return x - y;
  }
}

vokListBoxItem *ItemOf(vokObject *object) { return static_cast<vokListBoxItem *>(object); }

int CompareItems(vokObject *a, vokObject *b) { return CompareFolded(ItemOf(a)->GetText(), ItemOf(b)->GetText()); }
} // namespace

vokListBox::~vokListBox() {
  items_.DeleteAll();
  for (int i = 0; i < rows_.Size(); ++i)
    delete rows_.At(i); // each row takes itself out of the list
  rows_.Clear();
}

void vokListBox::Init(int backgroundView, int x, int y, int priority, int orientation, int forwardView, int forwardX,
                      int forwardY, int backView, int backX, int backY, int thumbView, int thumbCrossOffset,
                      int travelStartOffset, int travelEndOffset, int trackX, int trackY, int trackWidth,
                      int trackHeight, int rowX, int rowY, int rowWidth, int rowHeight, int visibleRows,
                      int normalFont, int selectedFont, int disabledFont, uint8_t selectedRed, uint8_t selectedGreen,
                      uint8_t selectedBlue, int markerView, int id) {
  vokScrollBox::Init(backgroundView, x, y, priority, orientation, forwardView, forwardX, forwardY, backView, backX,
                     backY, thumbView, thumbCrossOffset, travelStartOffset, travelEndOffset, trackX, trackY,
                     trackWidth, trackHeight, id);
  rowX_ = rowX;
  rowY_ = rowY;
  rowWidth_ = rowWidth;
  rowHeight_ = rowHeight;
  // A negative count would otherwise reach the comparisons with the item count.
  visibleRows_ = std::max(visibleRows, 0);
  normalFont_ = normalFont;
  selectedFont_ = selectedFont;
  disabledFont_ = disabledFont;
  selectedColor_ = {selectedRed, selectedGreen, selectedBlue};
  SetSelectionMarker(markerView, 0);
  for (int i = 0; i < visibleRows_; ++i) {
    vokListBoxText *row = CreateRowText(this);
    row->SetPlane(plane_);
    // Rows are placed from the box's own position: with y 100, rowY 5 and rowHeight 16, row 2
    // starts at 137.
    row->Init("", normalFont, rowWidth, rowHeight, x + rowX, y + rowY + i * rowHeight, priority + 2,
              kAlignLeft | kAlignMiddle, -1);
    row->SetLeftTopMargins(rowMargin_, 0);
    rows_.AddToEnd(row);
  }
}

vokListBoxText *vokListBox::CreateRowText(vokListBox *owner) { return new vokListBoxText(owner); }

vokListBoxText *vokListBox::GetRow(int rowIndex) const { return static_cast<vokListBoxText *>(rows_.At(rowIndex)); }

// Leaves a null in the row's place instead of closing the gap, so the other rows keep their
// indexes and the destructor's loop reaches every one. Code that walks the rows must therefore
// check for null.
void vokListBox::ForgetRow(const vokListBoxText *row) {
  const int index = rows_.IndexOf(row);
  if (index >= 0)
    rows_.SetAt(index, nullptr);
}

// Gives null for an index out of range, including the -1 that stands for no selection.
vokListBoxItem *vokListBox::GetItem(int index) const { return ItemOf(items_.At(index)); }

bool vokListBox::WantsEvent(vokEvent *event) { return enabled_ && vokFeature::WantsEvent(event); }

// With wheel anywhere the list scrolls wherever the pointer is, unless another plane is modal.
void vokListBox::OnWheel(vokEvent *event) {
  const vokPlane *modal = gShell ? gShell->GetModalPlane() : nullptr;
  // When wheelAnywhere_ is off or another plane is modal, the list must be enabled and under the
  // pointer.
  if ((!wheelAnywhere_ || (modal && modal != plane_)) && (!OnMe(event) || !enabled_))
    return;
  Scroll(event->wheelDelta >= 0, 1);
  event->claimed = true;
}

void vokListBox::Show() {
  vokScrollBox::Show();
  // With no more items than rows there is nothing for the thumb to do. This follows the base Show
  // so that the thumb ends up hidden.
  if (GetItemCount() <= visibleRows_)
    thumb_->Hide();
  Refresh();
}

void vokListBox::Hide() {
  vokScrollBox::Hide();
  for (int i = 0; i < rows_.Size(); ++i)
    if (vokListBoxText *row = GetRow(i))
      row->Hide();
}

void vokListBox::SetRowFonts(int font) {
  for (int i = 0; i < rows_.Size(); ++i)
    if (vokListBoxText *row = GetRow(i))
      row->SetFont(font, -1, kDefaultTextColor);
}

void vokListBox::Enable() {
  vokScrollBox::Enable();
  SetRowFonts(normalFont_);
}

void vokListBox::Disable() {
  vokScrollBox::Disable();
  SetRowFonts(disabledFont_);
}

void vokListBox::ClearSelectedFlags() {
  // Needs no null check, because AddItem replaces a null item and AppendItem ignores one.
  for (int i = 0; i < items_.Size(); ++i)
    GetItem(i)->SetSelected(false);
}

void vokListBox::SetSelection(int index, bool scrollIntoView) {
  // The flags change before the base class is told, since StyleRow reads them and not the index.
  // An index out of range leaves no item flagged.
  ClearSelectedFlags();
  if (vokListBoxItem *item = GetItem(index))
    item->SetSelected(true);
  vokScrollBox::SetSelection(index, scrollIntoView);
}

void vokListBox::ClearSelection() {
  ClearSelectedFlags();
  vokScrollBox::ClearSelection();
}

// A list shrunk to exactly its rows while its window stood further down can still go back.
bool vokListBox::CanScroll() const {
  // Answers only for exactly as many items as rows; other counts give false here.
  if (GetItemCount() != visibleRows_)
    return false;
  if (rows_.Size() < visibleRows_)
    return true;
  // A missing or hidden row is the sign: with five rows and five items shown from index 1, the
  // last row has no item.
  for (int i = 0; i < visibleRows_; ++i)
    if (!GetRow(i) || GetRow(i)->IsHidden())
      return true;
  return false;
}

// The item's flag alone picks the font and colour; unselected text is black.
void vokListBox::StyleRow(vokListBoxText *row, const vokListBoxItem *item, const char *string) {
  if (item->IsSelected())
    row->SetRow(string, selectedFont_, selectedColor_, priority_ + 2, true);
  else
    row->SetRow(string, normalFont_, {0, 0, 0}, priority_ + 2, false);
}

void vokListBox::UpdateRow(int itemIndex, int rowIndex) {
  vokListBoxText *row = GetRow(rowIndex);
  const vokListBoxItem *item = GetItem(itemIndex);
  if (!row || !item)
    return;
  char shown[kRowTextLimit + 1];
  std::strncpy(shown, item->GetText(), kRowTextLimit);
  // strncpy writes no terminator when the text fills the limit, hence the extra byte in the
  // buffer.
  shown[kRowTextLimit] = 0;
  StyleRow(row, item, shown);
}

void vokListBox::ClearRow(int rowIndex) {
  if (vokListBoxText *row = GetRow(rowIndex))
    row->Hide();
}

void vokListBox::RestyleRow(int rowIndex) {
  vokListBoxText *row = GetRow(rowIndex);
  if (!row || !row->IsShown())
    return;
  // A row does not store its item's index, so the item is looked up by the text shown.
  const vokListBoxItem *item = GetItem(FindItem(row->GetText()));
  if (!item)
    return;
  // The copy is needed because the text belongs to the row that SetRow is about to change.
  char kept[kRowTextLimit + 1];
  std::strncpy(kept, row->GetText(), kRowTextLimit);
  kept[kRowTextLimit] = 0;
  StyleRow(row, item, kept);
}

// The list takes ownership of the item. A null item is replaced by a plain vokListBoxItem.
void vokListBox::AddItem(vokListBoxItem *item, const char *string) {
  if (!item)
    item = new vokListBoxItem;
  items_.AddToEnd(item);
  item->SetListId(id_);
  item->SetText(string);
  Refresh();
}

void vokListBox::AppendItem(vokListBoxItem *item) {
  if (!item)
    return;
  items_.AddToEnd(item);
  item->SetListId(id_);
  Refresh();
}

void vokListBox::RemoveItem(int index, const char *string) {
  // An index of -1 means removal by text. If nothing matches, the index stays -1 and no item is
  // removed.
  if (index == -1)
    index = FindItem(string);
  if (vokListBoxItem *item = GetItem(index)) {
    // The item leaves the list before it is deleted, so the list does not hold a dead pointer
    // while the selection changes.
    items_.Remove(item);
    delete item;
    // Removing the selected item selects the one before it: 3 becomes 2, and 0 becomes -1, which
    // is no selection.
    if (index == selection_)
      SetSelection(items_.IsEmpty() ? -1 : selection_ - 1, true);
  }
  Refresh();
}

void vokListBox::RemoveAllItems() {
  // Ends because items are never null, so each call really removes the first one.
  while (!items_.IsEmpty())
    RemoveItem(0, nullptr);
  SetSelection(-1, true);
  // Puts the window and the thumb back at the start, ready for new items.
  top_ = 0;
  thumb_->Hide();
  thumb_->SetAxis(thumb_->GetTravelStart());
}

void vokListBox::SortItems() {
  // Items that differ only in the case of A to Z compare equal and keep their order.
  items_.Sort(CompareItems);
  Refresh();
}

const char *vokListBox::GetItemTextAt(int index) const {
  const vokListBoxItem *item = GetItem(index);
  // Returns "" instead of null for a bad index, so GetItemText can measure the result without a
  // check.
  return item ? item->GetText() : "";
}

void vokListBox::GetItemText(int index, char *buffer, size_t size) const {
  if (!buffer || size == 0)
    return;
  const char *text = GetItemTextAt(index);
  // One byte is kept for the terminator: "Hello" into a buffer of 4 becomes "Hel".
  const size_t length = std::min(std::strlen(text), size - 1);
  std::memcpy(buffer, text, length);
  buffer[length] = 0;
}

// Matches exactly, case included, and returns the first match when several items have the same
// text.
int vokListBox::FindItem(const char *string) const {
  if (!string)
    return -1;
  for (int i = 0; i < items_.Size(); ++i)
    if (std::strcmp(GetItem(i)->GetText(), string) == 0)
      return i;
  return -1;
}

bool vokListBox::HasItem(const char *string, bool ignoreCase) const {
  if (!string)
    return false;
  for (int i = 0; i < items_.Size(); ++i) {
    const char *text = GetItem(i)->GetText();
    if (ignoreCase ? CompareFolded(text, string) == 0 : std::strcmp(text, string) == 0)
      return true;
  }
  return false;
}

// A row whose text matches no item passes -1 on, which clears the flags of all items.
void vokListBox::SelectMatchingText(const vokText *row) { SetSelection(FindItem(row->GetText()), true); }

bool vokListBox::IsItemSelected(int index) const {
  const vokListBoxItem *item = GetItem(index);
  return item && item->IsSelected();
}

bool vokListBox::IsSelectedItem(const vokListBoxItem *item) { return item && item->IsSelected(); }

void vokListBox::SetSelectionMarker(int view, int cel) {
  // The view is stored before the cel is set, because setting the cel calls Refresh.
  markerView_ = view;
  SetSelectionMarkerCel(cel);
}

void vokListBox::SetSelectionMarkerCel(int cel) {
  markerCel_ = cel;
  Refresh();
}
