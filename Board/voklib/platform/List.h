// The platform layer's owning list of objects, with one built-in cursor. Capacity 10,
// 10 more at each growth. Walks with First/Next must not change the list.
#pragma once
#include "common/Object.h"

class List : public Object {
public:
  List();
  ~List() override; // deletes the items still in it, last first

  void Add(Object *item);
  void Insert(Object *item, int index);
  void AddToFront(Object *item) { Insert(item, 0); }
  void InsertAfter(Object *item, Object *existing);
  void Remove(Object *item);
  void RemoveAt(int index);
  void MoveToFront(Object *item);
  Object *First();
  Object *Next();
  Object *Last();
  Object *Previous();
  Object *At(int index) const;
  int Count() const { return count_; }
  int Capacity() const { return capacity_; }
  void DeleteAll();

private:
  void Grow();
  int Find(Object *item); // index through the cursor, -1 when absent

  int count_ = 0;
  Object **items_;
  int capacity_ = 10;
  int cursorPosition_ = 0; // 1-based, forward walks
  int reverseIndex_ = 0;   // 0-based, backward walks
  Object **cursor_ = nullptr;
};
