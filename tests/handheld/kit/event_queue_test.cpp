#include "kit_event.h"

#include <gtest/gtest.h>

namespace {
KitEvent Pen(int16_t x) {
  KitEvent e;
  e.kind = EVENT_PEN_DOWN;
  e.x = x;
  return e;
}
} // namespace

TEST(EventQueue, EmptyQueueAnswersIdleRecordsWithoutWaiting) {
  EventQueue queue;
  InitEventQueue(&queue);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(DequeueEvent(&queue)->kind, uint32_t(EVENT_IDLE));
  EXPECT_EQ(PeekEvent(&queue), nullptr);
}

TEST(EventQueue, HoldsTheNinetyNineNewestRecords) {
  EventQueue queue;
  InitEventQueue(&queue);
  for (int16_t i = 0; i < 100; ++i) {
    KitEvent e = Pen(i);
    EnqueueEvent(&queue, &e);
  }
  ASSERT_NE(PeekEvent(&queue), nullptr);
  EXPECT_EQ(PeekEvent(&queue)->x, 1); // the first one posted was dropped
  for (int16_t i = 1; i < 100; ++i)
    EXPECT_EQ(DequeueEvent(&queue)->x, i);
  EXPECT_EQ(DequeueEvent(&queue)->kind, uint32_t(EVENT_IDLE));
}

TEST(EventQueue, RecordFieldsSitAtTheirBytes) {
  KitEvent e;
  e.SetWord(12, 40013);
  e.SetLong(16, 0x01020304);
  const auto *bytes = reinterpret_cast<const uint8_t *>(&e);
  EXPECT_EQ(bytes[12] | bytes[13] << 8, 40013);
  EXPECT_EQ(bytes[16], 4);
  EXPECT_EQ(bytes[19], 1);
  EXPECT_EQ(e.MenuCommand(), 40013);
  KitEvent copy;
  QueueEvent(&e);
  GetEvent(&copy, -1);
  EXPECT_EQ(copy.Long(16), 0x01020304u);
}
