/*
 * Counted adds one to an outside counter in its destructor, so the tests can tell when the list
 * deletes an item and when it merely lets go of it.
 */
#include "platform/List.h"

#include <gtest/gtest.h>

namespace {
struct Counted : Object {
  explicit Counted(int *deletions) : deleted(deletions) {}
  ~Counted() override { ++*deleted; }
  int *deleted;
};
} // namespace

TEST(List, GrowsByTenAndOwnsItsItems) {
  int deletions = 0;
  {
    // The inner block makes the list's destructor run before the counter is checked.
    List list;
    for (int i = 0; i < 11; ++i)
      list.Add(new Counted(&deletions));
    EXPECT_EQ(list.Capacity(), 20);
    EXPECT_EQ(list.Count(), 11);
  }
  EXPECT_EQ(deletions, 11);
}

TEST(List, CursorWalksAndRemovals) {
  int deletions = 0;
  List list;
  auto *a = new Counted(&deletions), *b = new Counted(&deletions);
  list.Add(a);
  list.Add(b);
  list.Add(a);
  EXPECT_EQ(list.First(), a);
  EXPECT_EQ(list.Next(), b);
  EXPECT_EQ(list.Next(), a);
  EXPECT_EQ(list.Next(), nullptr);
  EXPECT_EQ(list.Last(), a);
  EXPECT_EQ(list.Previous(), b);
  EXPECT_EQ(list.Previous(), a);
  EXPECT_EQ(list.Previous(), nullptr);
  list.Remove(a); // the first occurrence only
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.At(0), b);
  // An index equal to the count is past the end, and the call changes nothing.
  list.RemoveAt(list.Count());
  EXPECT_EQ(list.Count(), 2);
  list.MoveToFront(a);
  EXPECT_EQ(list.At(0), a);
  list.RemoveAt(0); // a is still held at index 1 after the move
  EXPECT_EQ(list.Count(), 1);
  auto *c = new Counted(&deletions);
  list.InsertAfter(c, b);
  EXPECT_EQ(list.At(1), c);
  // Remove and RemoveAt drop pointers without deleting the objects.
  EXPECT_EQ(deletions, 0);
  list.Add(a);
  list.DeleteAll();
  EXPECT_EQ(deletions, 3);
}
