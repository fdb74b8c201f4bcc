/*
 * Checks that the kit's event queue returns records in posting order, drops the oldest when full
 * and answers with idle records when empty, and that record fields sit at fixed bytes.
 */
#include "handheld/kit/kit_event.h"

#include <gtest/gtest.h>

namespace {
kit::KitEvent Pen(int16_t x) {
  kit::KitEvent e;
  e.kind = kit::EVENT_PEN_DOWN;
  e.x = x;
  return e;
}
} // namespace

TEST(EventQueue, EmptyQueueAnswersIdleRecordsWithoutWaiting) {
  kit::EventQueue queue;
  kit::InitEventQueue(&queue);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(kit::DequeueEvent(&queue)->kind, uint32_t(kit::EVENT_IDLE));
  // Peeking shows that the queue is empty by a null pointer, where dequeuing makes up an idle
  // record.
  EXPECT_EQ(kit::PeekEvent(&queue), nullptr);
}

TEST(EventQueue, HoldsTheNinetyNineNewestRecords) {
  kit::EventQueue queue;
  kit::InitEventQueue(&queue);
  for (int16_t i = 0; i < 100; ++i) {
    kit::KitEvent e = Pen(i);
    kit::EnqueueEvent(&queue, &e);
  }
  ASSERT_NE(kit::PeekEvent(&queue), nullptr);
  EXPECT_EQ(kit::PeekEvent(&queue)->x, 1); // the first one posted was dropped
  for (int16_t i = 1; i < 100; ++i)
    EXPECT_EQ(kit::DequeueEvent(&queue)->x, i);
  EXPECT_EQ(kit::DequeueEvent(&queue)->kind, uint32_t(kit::EVENT_IDLE));
}

TEST(EventQueue, RecordFieldsSitAtTheirBytes) {
  kit::KitEvent e;
  e.SetWord(12, 40013);
  e.SetLong(16, 0x01020304);
  const auto *bytes = reinterpret_cast<const uint8_t *>(&e);
  // Values are stored low byte first, so 0x01020304 puts 4 at byte 16 and 1 at byte 19.
  EXPECT_EQ(bytes[12] | bytes[13] << 8, 40013);
  EXPECT_EQ(bytes[16], 4);
  EXPECT_EQ(bytes[19], 1);
  EXPECT_EQ(e.MenuCommand(), 40013);
  kit::KitEvent copy;
  // Unlike the queues above, this passes through the kit's own queue.
  kit::QueueEvent(&e);
  kit::GetEvent(&copy, -1);
  EXPECT_EQ(copy.Long(16), 0x01020304u);
}
