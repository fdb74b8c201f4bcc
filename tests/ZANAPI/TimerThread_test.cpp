#include "ZANAPI/AsyncOpContainer.h"
#include "TestOps.h"
#include "ZANAPI/TimerThread.h"

#include "win32/time.h"

#include <gtest/gtest.h>

using namespace ZANAPI;
using namespace ZANAPI::test;

namespace {
// The timer's passes are driven by hand; the clock is fake.
class TimerTest : public ::testing::Test {
protected:
  SmartPtr<ScriptedOp> Armed(DWORD timeoutMs) {
    SmartPtr<ScriptedOp> op = MakeOp(recorder.Get());
    op->SetContainer(&container);
    op->SetRunInline(true);
    op->RunAsync(-1);
    timer.AddTimer(op, timeoutMs);
    return op;
  }
  void Pass(DWORD now) {
    clock.Set(now);
    timer.ProcessTimers();
    container.Pump(0, 0);
  }
  compat::FakeClock clock{0xFFFFFF00u};
  AsyncOpContainer container;
  TimerThread timer;
  SmartPtr<Recorder> recorder = new Recorder;
};
} // namespace

TEST_F(TimerTest, DueTimeoutsEndInOrderOfAdding) {
  auto first = Armed(0x10), second = Armed(0x10), later = Armed(0x20);
  Pass(0xFFFFFF0F);
  EXPECT_TRUE(recorder->calls.empty());
  EXPECT_EQ(timer.GetWaitTime(), 1u);
  Pass(0xFFFFFF10);
  ASSERT_EQ(recorder->calls.size(), 2u);
  EXPECT_EQ(recorder->calls[0].op, first.Get());
  EXPECT_EQ(recorder->calls[1].op, second.Get());
  EXPECT_EQ(first->GetStatus(), WS_TimedOut);
  timer.RemoveTimer(later.Get());
  Pass(0xFFFFFF40);
  EXPECT_EQ(recorder->calls.size(), 2u) << "removed timers never fire";
  EXPECT_EQ(timer.GetWaitTime(), 9u - 0xFFFFFF40u) << "with nothing due: until 9 ms past the wrap";
}

TEST_F(TimerTest, TimeoutsAcrossTheWrap) {
  auto beforeWrap = Armed(0xF0);  // due 0xFFFFFFF0
  auto afterWrap = Armed(0x200);  // passes 2^32 - 1: due 0x200 - 0xFF = 0x101 after the wrap
  Pass(0xFFFFFFE0);
  EXPECT_TRUE(recorder->calls.empty());
  Pass(0x50); // wrapped before the first was seen due: it ends now
  ASSERT_EQ(recorder->calls.size(), 1u);
  EXPECT_EQ(recorder->calls[0].op, beforeWrap.Get());
  EXPECT_TRUE(afterWrap->IsPending());
  EXPECT_EQ(timer.GetWaitTime(), 0x101u - 0x50u);
  Pass(0x100);
  EXPECT_TRUE(afterWrap->IsPending());
  Pass(0x101);
  EXPECT_EQ(afterWrap->GetStatus(), WS_TimedOut);
}

TEST_F(TimerTest, RemovingAMovedEntryAfterTheWrapFindsIt) {
  auto op = Armed(0x200);
  Pass(0x10);
  timer.RemoveTimer(op.Get());
  Pass(0x1000);
  EXPECT_TRUE(op->IsPending());
  EXPECT_TRUE(recorder->calls.empty());
}

// A timeout armed after the counter wrapped but before the timer's pass noticed it
// belongs to the new cycle; the pass must not end it with the old one.
TEST_F(TimerTest, TimeoutArmedJustAfterTheWrapIsNotEndedEarly) {
  Pass(0xFFFFFFF0);
  clock.Set(0x02);
  auto op = Armed(100);
  Pass(0x05);
  EXPECT_TRUE(op->IsPending());
  Pass(0x66);
  EXPECT_EQ(op->GetStatus(), WS_TimedOut);
}

TEST_F(TimerTest, KillAllKillsEveryArmedOperation) {
  auto a = Armed(10), b = Armed(0x1000);
  timer.KillAll();
  container.Pump(0, 0);
  EXPECT_EQ(recorder->Statuses(), (std::vector<int>{WS_Killed, WS_Killed}));
  EXPECT_TRUE(a->IsKilled() && b->IsKilled());
  Pass(0x2000);
  EXPECT_EQ(recorder->calls.size(), 2u);
}
