/*
 * Keeps the items in one contiguous array that grows by copying, with separate positions for
 * forward and backward walks. Lookups by object use the forward walk itself, so Remove,
 * InsertAfter and MoveToFront shift the place that Next continues from.
 */
#include "platform/List.h"

List::List() : items_(new Object *[10]()) {}

List::~List() {
  DeleteAll();
  delete[] items_;
}

void List::Grow() {
  Object **grown = new Object *[capacity_ + 10]();
  for (int i = 0; i < count_; ++i)
    grown[i] = items_[i];
  delete[] items_;
  items_ = grown;
  capacity_ += 10;
  cursor_ = nullptr;
}

void List::Add(Object *item) { Insert(item, count_); }

// An index equal to count_ appends; one outside 0 to count_ is ignored and the item stays with the
// caller.
void List::Insert(Object *item, int index) {
  if (index < 0 || index > count_)
    return;
  if (count_ == capacity_)
    Grow();
  for (int i = count_; i > index; --i)
    items_[i] = items_[i - 1];
  items_[index] = item;
  ++count_;
}

int List::Find(Object *item) {
  for (Object *o = First(); cursorPosition_ > 0; o = Next()) {
    // The position tells where the walk is, since a stored null looks like the end. Next does not
    // advance past the last item, so the check below ends the loop.
    if (o == item)
      return cursorPosition_ - 1;
    if (cursorPosition_ >= count_)
      break;
  }
  return -1;
}

void List::InsertAfter(Object *item, Object *existing) {
  int index = Find(existing);
  if (index >= 0)
    Insert(item, index + 1);
}

void List::Remove(Object *item) {
  int index = Find(item);
  if (index >= 0)
    RemoveAt(index);
}

// Only closes the gap; the object is not deleted and belongs to the caller again.
void List::RemoveAt(int index) {
  if (index < 0 || index >= count_)
    return;
  for (int i = index; i < count_ - 1; ++i)
    items_[i] = items_[i + 1];
  items_[--count_] = nullptr;
}

// An item that was not in the list is simply added at the front.
void List::MoveToFront(Object *item) {
  Remove(item);
  Insert(item, 0);
}

Object *List::First() {
  cursorPosition_ = count_ > 0 ? 1 : 0;
  cursor_ = count_ > 0 ? &items_[0] : nullptr;
  return cursor_ ? *cursor_ : nullptr;
}

Object *List::Next() {
  if (cursorPosition_ >= count_)
    return nullptr;
  cursor_ = &items_[cursorPosition_++];
  return *cursor_;
}

Object *List::Last() {
  reverseIndex_ = count_ - 1;
  cursor_ = count_ > 0 ? &items_[reverseIndex_] : nullptr;
  if (!cursor_)
    reverseIndex_ = 0;
  return cursor_ ? *cursor_ : nullptr;
}

Object *List::Previous() {
  if (reverseIndex_ <= 0 || reverseIndex_ > count_)
    return nullptr;
  cursor_ = &items_[--reverseIndex_];
  return *cursor_;
}

Object *List::At(int index) const { return index >= 0 && index < count_ ? items_[index] : nullptr; }

void List::DeleteAll() {
  for (int i = count_ - 1; i >= 0; --i) {
    delete items_[i];
    items_[i] = nullptr;
  }
  count_ = 0;
  cursor_ = nullptr;
}
