// Growable array of object pointers that does not own them: capacity 32, doubling.
#pragma once
#include "voklib/vokobject.h"

class vokList : public vokObject {
public:
  vokList();
  ~vokList() override;
  vokList(const vokList &) = delete;
  vokList &operator=(const vokList &) = delete;

  void AddToEnd(vokObject *item);
  void AddToFront(vokObject *item);
  void InsertAfter(vokObject *existing, vokObject *item);
  void Remove(vokObject *item);
  int IndexOf(const vokObject *item) const;
  bool Contains(const vokObject *item) const { return IndexOf(item) >= 0; }
  vokObject *At(int index) const;
  void SetAt(int index, vokObject *item);
  int Size() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }
  int Capacity() const { return capacity_; }
  void Clear();
  bool DeleteAll(); // deletes the items through their virtual destructors
  void Sort(int (*compare)(vokObject *a, vokObject *b));

private:
  void Grow();
  void InsertAt(int index, vokObject *item);

  int count_ = 0;
  int capacity_ = 32;
  vokObject **items_;
};
