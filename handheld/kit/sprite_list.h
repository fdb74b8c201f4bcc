// Intrusive doubly linked lists of the drawing engine: an element is in a list exactly
// when its link names that list.
#pragma once

namespace kit {

template <class T> struct ListLink {
  const void *owner = nullptr;
  T *previous = nullptr;
  T *next = nullptr;
};

template <class T, ListLink<T> T::*Link> struct IntrusiveList {
  T *first = nullptr;
  T *last = nullptr;

  bool Contains(const T *item) const { return (item->*Link).owner == this; }
  // After `position`; at the front when it is null.
  void InsertAfter(T *position, T *item) {
    ListLink<T> &link = item->*Link;
    link.owner = this;
    link.previous = position;
    link.next = position ? (position->*Link).next : first;
    (link.next ? (link.next->*Link).previous : last) = item;
    (position ? (position->*Link).next : first) = item;
  }
  void Append(T *item) { InsertAfter(last, item); }
  void Remove(T *item) {
    ListLink<T> &link = item->*Link;
    if (link.owner != this)
      return;
    (link.previous ? (link.previous->*Link).next : first) = link.next;
    (link.next ? (link.next->*Link).previous : last) = link.previous;
    link = {};
  }
  static T *Next(const T *item) { return (item->*Link).next; }
  static T *Previous(const T *item) { return (item->*Link).previous; }
  void Clear() {
    while (first)
      Remove(first);
  }
};
} // namespace kit
