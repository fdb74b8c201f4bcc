/*
 * Drives a core built without threads from the test's own thread, so that queued work, timeouts
 * and shutdown happen in an order the tests can predict. The operations report to one shared
 * recorder, and its list of statuses shows both how each ended and in which order. Time comes from
 * a fake clock that the tests advance by hand, so a due time can be hit exactly.
 */
#include "TestOps.h"
#include "ZANAPI/ZANAPICore.h"

#include "win32/time.h"

#include <gtest/gtest.h>

using namespace ZANAPI;
using namespace ZANAPI::test;

namespace {
// A core without threads: everything runs inside Pump on this thread.
class CoreTest : public ::testing::Test {
protected:
  // Declared before the core, so the clock is in place when the core is built and outlives it.
  compat::FakeClock clock{5000};
  ZANAPICore core{false, false, false};
  SmartPtr<Recorder> recorder = new Recorder;
};
} // namespace

TEST_F(CoreTest, PumpZeroRunsEverythingQueuedIncludingNewArrivals) {
  EXPECT_TRUE(ZANAPICore::IsInitialized());
  EXPECT_EQ(ZANAPICore::Get(), &core);
  EXPECT_EQ(core.GetVersionTag(), "zanapi121401");
  EXPECT_EQ(ZANAPICore::GetDataFolder(), "");
  core.Pump(0, 0); // nothing queued: returns at once

  SmartPtr<ScriptedOp> second = MakeOp(recorder.Get(), [](ScriptedOp &o) { o.Finish(WS_Success); });
  // The second operation is queued while the first is still running, so one Pump must pick up work
  // that arrives during that same Pump. The first finishes before the second starts, hence the
  // order of the statuses.
  SmartPtr<ScriptedOp> first = MakeOp(recorder.Get(), [second](ScriptedOp &o) {
    second->RunAsync();
    o.Finish(WS_Incomplete);
  });
  first->RunAsync();
  core.Pump(0, 0);
  EXPECT_EQ(recorder->Statuses(), (std::vector<int>{WS_Incomplete, WS_Success}));
}

TEST_F(CoreTest, WithoutThreadsPumpProcessesDueTimeouts) {
  SmartPtr<ScriptedOp> op = MakeOp(recorder.Get());
  op->RunAsync(50);
  core.Pump(0, 0);
  EXPECT_TRUE(op->IsPending());
  EXPECT_EQ(core.GetTimerThread().GetWaitTime(), 50u) << "Pump waits no longer than this";
  // Advancing by exactly the timeout is enough: a timeout is due at 50, not after it.
  clock.Advance(50);
  core.Pump(0, 0);
  EXPECT_EQ(recorder->Statuses(), std::vector<int>{WS_TimedOut});
}

TEST_F(CoreTest, ShutdownKillsWhatIsLeftAndTheCoreCountsAsAbsent) {
  SmartPtr<ScriptedOp> armed = MakeOp(recorder.Get());
  armed->RunAsync(1000);
  core.Pump(0, 0);
  SmartPtr<ScriptedOp> queued = MakeOp(recorder.Get());
  queued->RunAsync();
  core.Shutdown();
  EXPECT_FALSE(ZANAPICore::IsInitialized());
  // One operation was waiting on a timeout of 1000 and the other had not started, yet both
  // complete as killed rather than staying pending.
  EXPECT_EQ(recorder->Statuses(), (std::vector<int>{WS_Killed, WS_Killed}));
  EXPECT_EQ(queued->runs, 0);
  core.Shutdown(); // a second shutdown does nothing

  SmartPtr<ScriptedOp> late = MakeOp(recorder.Get());
  EXPECT_FALSE(ZANAPICore::QueueOp(late));
  late->SetRunInline(true);
  late->RunAsync(-1);
  ZANAPICore::AddTimeout(late, 10);
  EXPECT_EQ(late->GetStatus(), WS_Killed) << "a timeout without a running core kills with completion";
  // Two completions came from the shutdown and one from AddTimeout; the refused QueueOp added
  // none.
  EXPECT_EQ(recorder->calls.size(), 3u);

  core.Startup();
  // Starting a core that already runs must leave it running.
  core.Startup();
  EXPECT_TRUE(ZANAPICore::IsInitialized());
  SmartPtr<ScriptedOp> again = MakeOp(recorder.Get(), [](ScriptedOp &o) { o.Finish(WS_Success); });
  again->RunAsync();
  core.Pump(0, 0);
  EXPECT_EQ(recorder->calls.back().status, WS_Success);
}

TEST_F(CoreTest, AnOperationThatIsNoSocketOpIsKilledBySocketThread) {
  SmartPtr<ScriptedOp> op = MakeOp(recorder.Get());
  op->SetRunInline(true);
  op->RunAsync(-1);
  ZANAPICore::AddSocketOp(op);
  core.Pump(0, 0);
  EXPECT_EQ(recorder->Statuses(), std::vector<int>{WS_Killed});
}

TEST(CoreLifetime, DestroyingTheCoreClearsTheSingleton) {
  {
    // The inner block makes the destructor run before the checks that follow.
    ZANAPICore core(false, false, false);
    EXPECT_TRUE(ZANAPICore::IsInitialized());
  }
  EXPECT_EQ(ZANAPICore::Get(), nullptr);
  EXPECT_FALSE(ZANAPICore::IsInitialized());
  EXPECT_EQ(ZANAPICore::GetDataFolder(), "");
}
