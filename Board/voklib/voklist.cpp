/*
 * Keeps object pointers in one array, with the used entries at the front and null in the spare
 * ones. Insertions grow the array when it is full, and removals close the gap.
 */
#include "voklib/voklist.h"

// The 32 must match the initial capacity_, which Grow relies on.
vokList::vokList() : items_(new vokObject *[32]()) {}

vokList::~vokList() {
  // Only drops the pointers; an owner that wants the objects destroyed calls DeleteAll first.
  Clear();
  delete[] items_;
}

void vokList::Grow() {
  int bigger = capacity_ * 2;
  vokObject **grown = new vokObject *[bigger]();
  for (int i = 0; i < count_; ++i)
    grown[i] = items_[i];
  delete[] items_;
  items_ = grown;
  capacity_ = bigger;
}

void vokList::InsertAt(int index, vokObject *item) {
  if (count_ == capacity_)
    Grow();
  // Moves from the end down, so no pointer is overwritten before it is copied.
  for (int i = count_; i > index; --i)
    items_[i] = items_[i - 1];
  items_[index] = item;
  ++count_;
}

void vokList::AddToEnd(vokObject *item) { InsertAt(count_, item); }
void vokList::AddToFront(vokObject *item) { InsertAt(0, item); }

void vokList::InsertAfter(vokObject *existing, vokObject *item) {
  int index = IndexOf(existing);
  if (index >= 0)
    InsertAt(index + 1, item);
}

void vokList::Remove(vokObject *item) {
  int index = IndexOf(item);
  if (index < 0)
    return;
  for (int i = index; i < count_ - 1; ++i)
    items_[i] = items_[i + 1];
  items_[--count_] = nullptr;
}

int vokList::IndexOf(const vokObject *item) const {
  for (int i = 0; i < count_; ++i)
    if (items_[i] == item)
      return i;
  return -1;
}

vokObject *vokList::At(int index) const { return index >= 0 && index < count_ ? items_[index] : nullptr; }

void vokList::SetAt(int index, vokObject *item) {
  if (index < 0)
    return;
  while (index >= capacity_)
    Grow();
  items_[index] = item;
  // Writing past the end extends the list, and skipped entries read as null: SetAt(5, p) on 2
  // items gives a size of 6.
  if (index >= count_)
    count_ = index + 1;
}

void vokList::Clear() {
  for (int i = 0; i < count_; ++i)
    items_[i] = nullptr;
  count_ = 0;
}

bool vokList::DeleteAll() {
  for (int i = 0; i < count_; ++i) {
    delete items_[i];
    items_[i] = nullptr;
  }
  count_ = 0;
  return true;
}

void vokList::Sort(int (*compare)(vokObject *, vokObject *)) {
  for (int pass = 0; pass < count_; ++pass)
    for (int i = 0; i <= count_ - 2 - pass; ++i) {
      vokObject *a = At(i), *b = At(i + 1);
      // Swaps only on a strictly greater result, so equal items keep their order.
      if (compare(a, b) > 0) {
        SetAt(i, b);
        SetAt(i + 1, a);
      }
    }
}
