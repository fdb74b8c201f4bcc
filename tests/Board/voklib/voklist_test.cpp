/*
 * Checks how vokList grows, indexes, inserts, removes, sorts and deletes. Three tests fill it with
 * items they own themselves, so the list may only borrow those. The sort test allocates its items
 * and counts their destructions through a shared counter, to show that DeleteAll frees them.
 */
#include "voklib/voklist.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct Item : vokObject {
  // Without a counter the item's destruction goes unrecorded.
  explicit Item(int v = 0, int *deletions = nullptr) : value(v), deleted(deletions) {}
  ~Item() override {
    if (deleted)
      ++*deleted;
  }
  int value;
  int *deleted;
};
} // namespace

TEST(vokList, GrowsByDoublingAndKeepsPlaces) {
  vokList list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.At(0), nullptr);
  std::vector<Item> items(33);
  for (auto &i : items)
    list.AddToEnd(&i);
  // Item 33 no longer fits in 32 places, so the capacity doubles to 64.
  EXPECT_EQ(list.Capacity(), 64);
  for (int i = 0; i < 33; ++i)
    EXPECT_EQ(list.At(i), &items[i]);
  EXPECT_EQ(list.At(-1), nullptr);
  EXPECT_EQ(list.At(33), nullptr);
}

TEST(vokList, SetAtBeyondTheEndGrowsAndFillsWithNull) {
  Item a, b, c, x;
  vokList list;
  list.AddToEnd(&a);
  list.AddToEnd(&b);
  list.AddToEnd(&c);
  // An index equal to the size appends one item.
  list.SetAt(3, &x);
  EXPECT_EQ(list.Size(), 4);
  list.SetAt(40, &x);
  EXPECT_EQ(list.Capacity(), 64);
  EXPECT_EQ(list.Size(), 41);
  for (int i = 4; i < 40; ++i)
    EXPECT_EQ(list.At(i), nullptr);
}

TEST(vokList, RemoveAndInsertAfterTakeTheFirstOccurrence) {
  Item a, b, c;
  vokList list;
  list.AddToEnd(&a);
  list.AddToEnd(&b);
  list.AddToEnd(&a);
  // The list a, b, a becomes b, a.
  list.Remove(&a);
  EXPECT_EQ(list.Size(), 2);
  EXPECT_EQ(list.At(0), &b);
  EXPECT_EQ(list.At(1), &a);
  list.InsertAfter(&a, &c); // the last item as anchor appends
  EXPECT_EQ(list.At(2), &c);
  // The same pointer may stand in the list twice: it now holds b, c, a, c.
  list.InsertAfter(&b, &c);
  EXPECT_EQ(list.At(1), &c);
  list.AddToFront(&a);
  EXPECT_EQ(list.IndexOf(&a), 0);
  Item absent;
  // An item that is not in the list makes both calls do nothing, so the size stays 5.
  list.Remove(&absent);
  list.InsertAfter(&absent, &a);
  EXPECT_EQ(list.Size(), 5);
}

TEST(vokList, SortIsStableAndDeleteAllDeletes) {
  int deletions = 0;
  vokList list;
  for (int v : {3, 1, 2, 1})
    list.AddToEnd(new Item(v, &deletions));
  vokObject *firstOne = list.At(1);
  // A negative result puts the first argument in front.
  list.Sort([](vokObject *a, vokObject *b) { return static_cast<Item *>(a)->value - static_cast<Item *>(b)->value; });
  std::vector<int> values;
  for (int i = 0; i < list.Size(); ++i)
    values.push_back(static_cast<Item *>(list.At(i))->value);
  EXPECT_EQ(values, (std::vector<int>{1, 1, 2, 3}));
  EXPECT_EQ(list.At(0), firstOne) << "equal items keep their order";
  list.Sort([](vokObject *, vokObject *) { return 0; });
  EXPECT_EQ(list.At(0), firstOne);
  EXPECT_TRUE(list.DeleteAll());
  EXPECT_EQ(deletions, 4);
  EXPECT_TRUE(list.IsEmpty());
}
