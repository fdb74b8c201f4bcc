/*
 * Exercises asynchronous operations against a container that the test pumps itself. RunAsync
 * queues an operation, Pump runs it and delivers its completion, and the shared recorder keeps the
 * completions in order. Since queued work waits for the next Pump, a test can look at an operation
 * before, between and after these steps. Later tests cover blocking runs, operations without a
 * core, and a parent that tracks sub-operations.
 */
#include "ZANAPI/AsyncOpContainer.h"
#include "TestOps.h"

#include "win32/time.h"

#include <gtest/gtest.h>

using namespace ZANAPI;
using namespace ZANAPI::test;

namespace {
// Operations served by a container of the test's own; no core runs.
class AsyncOpTest : public ::testing::Test {
protected:
  // An operation made without work stays unfinished after its run, which leaves the test to finish
  // it, kill it or let it time out.
  SmartPtr<ScriptedOp> Op(std::function<void(ScriptedOp &)> work = {}) {
    SmartPtr<ScriptedOp> op = MakeOp(recorder.Get(), std::move(work));
    // With neither container nor core the operation would complete at once as killed, as the
    // AsyncOpWithoutCore test shows.
    op->SetContainer(&container);
    return op;
  }
  compat::FakeClock clock{1000};
  AsyncOpContainer container;
  SmartPtr<Recorder> recorder = new Recorder;
};
} // namespace

TEST_F(AsyncOpTest, AsyncRunWorksAndCompletesOnThePumpingThread) {
  auto op = Op([](ScriptedOp &o) { o.Finish(WS_Success); });
  EXPECT_EQ(op->GetStatus(), WS_None);
  EXPECT_EQ(op->RunAsync(), WS_Pending);
  EXPECT_EQ(op->runs, 0);
  container.Pump(0, 0);
  EXPECT_EQ(op->runs, 1);
  EXPECT_EQ(op->cleanups, 1);
  ASSERT_EQ(recorder->calls.size(), 1u) << "finished inside RunHook: completed once, in the same step";
  EXPECT_EQ(recorder->calls[0].status, WS_Success);
  EXPECT_EQ(recorder->calls[0].thread, GetCurrentThreadId());
  EXPECT_EQ(container.GetCount(), 0u);
  // A second pump would bring out a completion that had been queued twice.
  container.Pump(0, 0);
  EXPECT_EQ(recorder->calls.size(), 1u);
}

TEST_F(AsyncOpTest, TimeoutZeroEndsAnUnfinishedRunHookAtOnce) {
  auto op = Op();
  // 0 is a real limit, already used up; -1 is the value for no limit.
  op->RunAsync(0);
  container.Pump(0, 0);
  EXPECT_EQ(recorder->Statuses(), std::vector<int>{WS_TimedOut});
}

TEST_F(AsyncOpTest, RunRefusesPendingAndAwaitingOperations) {
  auto op = Op();
  op->SetRunInline(true);
  EXPECT_EQ(op->RunAsync(), WS_Pending);
  EXPECT_EQ(op->runs, 1) << "inline runs do the work at once";
  // The inline run did not finish the operation, so it is still pending and a second Run must not
  // start the work again.
  EXPECT_EQ(op->Run(AsyncOp::ModeAsync, -1), WS_Pending);
  op->SetTimeout(5);
  EXPECT_EQ(op->GetTimeout(), -1) << "ignored while pending";
  op->Finish(WS_WSAECONNREFUSED);
  op->Finish(WS_Success);
  EXPECT_EQ(op->GetStatus(), WS_WSAECONNREFUSED) << "the first final status stands";
  // Finishing outside a run only queues the completion. Until Pump delivers it the operation is
  // neither pending nor idle, and Run refuses with a status of its own.
  EXPECT_EQ(op->Run(AsyncOp::ModeAsync, -1), WS_AwaitingCompletion);
  container.Pump(0, 0);
  EXPECT_EQ(recorder->Statuses(), std::vector<int>{WS_WSAECONNREFUSED});
  op->SetRunInline(false);
  EXPECT_EQ(op->RunAsync(), WS_Pending) << "idle again: may run again";
}

TEST_F(AsyncOpTest, PumpBudgets) {
  // Each op queues a follower when it runs; maxOps decides how far one Pump goes.
  struct Case {
    // 0 goes on until the queue is empty, followers included: 3 + 3 = 6 completions. -1 handles
    // only the 3 operations queued when Pump began, and 2 stops after two.
    int maxOps;
    size_t completions;
  } cases[] = {{0, 6}, {-1, 3}, {2, 2}};
  for (const Case &c : cases) {
    recorder->calls.clear();
    std::vector<SmartPtr<ScriptedOp>> followers;
    std::vector<SmartPtr<ScriptedOp>> ops;
    for (int i = 0; i < 3; ++i) {
      followers.push_back(Op([](ScriptedOp &o) { o.Finish(WS_Success); }));
      // The lambda captures its own pointer by value; a reference into the vector would dangle
      // once push_back moved the elements.
      SmartPtr<ScriptedOp> follower = followers.back();
      ops.push_back(Op([follower](ScriptedOp &o) {
        follower->RunAsync();
        o.Finish(WS_Success);
      }));
      ops.back()->RunAsync();
    }
    container.Pump(0, c.maxOps);
    EXPECT_EQ(recorder->calls.size(), c.completions) << c.maxOps;
    // Drains what the budget left, so each case ends with all six completions and the next starts
    // with an empty queue.
    container.Pump(0, 0);
    EXPECT_EQ(recorder->calls.size(), 6u);
  }
}

TEST_F(AsyncOpTest, PumpWithTimeoutOnAnEmptyQueueReturnsWhenNothingArrives) {
  container.Pump(1, 0);
  // A wait of 0 only asks whether something is queued.
  EXPECT_FALSE(container.WaitForOps(0));
  auto op = Op();
  op->RunAsync();
  EXPECT_TRUE(container.WaitForOps(0));
}

TEST_F(AsyncOpTest, KillAllCompletesEveryQueuedOperationOnce) {
  auto pending = Op();
  auto finished = Op();
  pending->RunAsync();
  finished->SetRunInline(true);
  finished->RunAsync();
  // This operation has its final status but its completion is not delivered yet. KillAll delivers
  // it with that status and does not turn it into WS_Killed.
  finished->Finish(WS_Success);
  container.KillAll();
  ASSERT_EQ(recorder->calls.size(), 2u);
  EXPECT_EQ(recorder->calls[0].status, WS_Killed);
  EXPECT_TRUE(pending->IsKilled());
  EXPECT_EQ(recorder->calls[1].status, WS_Success);
  EXPECT_EQ(pending->runs, 0);
}

TEST_F(AsyncOpTest, BlockingRunCompletesBeforeReturning) {
  struct Case {
    int status;
    bool result;
  } cases[] = {{WS_Success, true}, {WS_TimedOut, false}, {-1, false}};
  for (const Case &c : cases) {
    recorder->calls.clear();
    // Capturing c by reference is sound here because RunBlock does the work before it returns.
    auto op = Op([&](ScriptedOp &o) { o.Finish(c.status); });
    // Only WS_Success gives true; a timeout and any other status give false.
    EXPECT_EQ(op->RunBlock(100), c.result);
    EXPECT_EQ(recorder->Statuses(), std::vector<int>{c.status});
    EXPECT_EQ(container.GetCount(), 0u) << "blocking runs queue nothing";
  }
}

TEST_F(AsyncOpTest, TimeLeftCountsAcrossTheTickWrap) {
  clock.Set(0xFFFFFFF0u);
  DWORD seen = 0;
  auto op = Op([&](ScriptedOp &o) {
    clock.Advance(0x30); // wraps to 0x20
    seen = o.TimeLeft();
    o.Finish(WS_Success);
  });
  op->RunBlock(100);
  // The clock goes from 0xFFFFFFF0 to 0x20, yet unsigned subtraction still gives 0x30 ticks
  // passed, so 100 - 48 = 52 are left.
  EXPECT_EQ(seen, 100u - 0x30u);
  auto endless = Op([&](ScriptedOp &o) {
    clock.Advance(1000000);
    seen = o.TimeLeft();
    o.Finish(WS_Success);
  });
  endless->RunBlock(-1);
  // As an unsigned value -1 is 0xFFFFFFFF, so an endless run still counts down, from the largest
  // budget there is.
  EXPECT_EQ(seen, 0xFFFFFFFFu - 1000000u);
  EXPECT_EQ(Op()->TimeLeft(), 0u) << "asynchronous operations have no blocking budget";
}

TEST_F(AsyncOpTest, ForceFinishCompletesAnIdleOperation) {
  auto op = Op();
  // The operation was never run, yet its completion takes the usual way through the next Pump.
  op->ForceFinish(WS_Incomplete);
  container.Pump(0, 0);
  EXPECT_EQ(recorder->Statuses(), std::vector<int>{WS_Incomplete});
}

// Without a core and without a container nothing could ever run or complete the
// operation: it completes at once, killed, instead of staying pending.
TEST(AsyncOpWithoutCore, QueuedOperationCompletesWithKilled) {
  SmartPtr<Recorder> recorder = new Recorder;
  SmartPtr<ScriptedOp> op = MakeOp(recorder.Get());
  EXPECT_EQ(op->RunAsync(-1), WS_Killed);
  EXPECT_EQ(recorder->Statuses(), std::vector<int>{WS_Killed});
  EXPECT_EQ(op->runs, 0);

  SmartPtr<ScriptedOp> timed = MakeOp(recorder.Get());
  // An inline run does not wait in a queue, which leaves the timeout as the part that needs a
  // core.
  timed->SetRunInline(true);
  EXPECT_EQ(timed->RunAsync(50), WS_Killed) << "arming a timeout without a core kills it";
  EXPECT_EQ(recorder->calls.size(), 2u);
}

namespace {
// Notes each callback with the number given to Track. It does not finish by itself, so it stays
// pending until the test ends it. The raw pointers serve for comparison and keep no operation
// alive.
class Parent : public AsyncOpWithTracker {
public:
  std::vector<std::pair<AsyncOp *, int>> callbacks;

protected:
  void CallbackHook(const SmartPtr<AsyncOp> &op, int param) override { callbacks.emplace_back(op.Get(), param); }
};
} // namespace

TEST_F(AsyncOpTest, TrackerHearsEachSubOperationOnceWhileRunning) {
  SmartPtr<Parent> parent = new Parent;
  parent->SetContainer(&container);
  parent->SetCompletion(recorder.Get());
  parent->RunAsync();
  container.Pump(0, 0);
  auto a = Op(), b = Op(), c = Op();
  parent->Track(b, 2);
  parent->Track(a, 1);
  parent->Track(c, 1);
  parent->Track(a, 1); // once only
  for (auto &op : {a, b, c})
    op->RunAsync();
  container.Pump(0, 0);
  a->Finish(WS_Success);
  container.Pump(0, 0);
  ASSERT_EQ(parent->callbacks.size(), 1u);
  EXPECT_EQ(parent->callbacks[0], std::make_pair(static_cast<AsyncOp *>(a.Get()), 1));
  // The callback has already taken the operation off the tracker, so there is nothing to remove.
  EXPECT_FALSE(parent->Untrack(a.Get()));

  parent->Finish(WS_Success); // its clean-up kills b and c, whose completions stay silent
  container.Pump(0, 0);
  EXPECT_EQ(b->GetStatus(), WS_Killed);
  EXPECT_EQ(c->GetStatus(), WS_Killed);
  EXPECT_EQ(parent->callbacks.size(), 1u);
  // a, b and c were made with this recorder too, but tracking redirects their completions to the
  // parent, so only the parent's own status arrives here.
  EXPECT_EQ(recorder->Statuses(), std::vector<int>{WS_Success});
}
