// Runs under ThreadSanitizer too (target zanapi_tsan_tests).
#include "ZANAPI/Status.h"
#include "TestOps.h"
#include "ZANAPI/Thread.h"
#include "ZANAPI/ZANAPICore.h"

#include "win32/time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace ZANAPI;
using namespace ZANAPI::test;

namespace {
constexpr DWORD kSafety = 20000; // only reached when a completion was lost

// Pumps like the updater (wait for finished operations, then pump) until n completions arrived.
void PumpUntil(ZANAPICore &core, const Recorder &recorder, size_t n) {
  DWORD waited = 0;
  while (recorder.calls.size() < n && waited < kSafety) {
    if (!core.WaitForOps(20))
      waited += 20;
    core.Pump(0, 0);
  }
}
} // namespace

// Operations finished by several threads at once, some racing their own timeouts:
// every one completes exactly once, on the pumping thread, with the first status set.
TEST(CoreConcurrency, ManyOperationsFinishedFromSeveralThreads) {
  ZANAPICore core(false, true, false);
  SmartPtr<Recorder> recorder = new Recorder;
  constexpr int kThreads = 4, kPerThread = 100;
  std::vector<SmartPtr<ScriptedOp>> ops;
  for (int i = 0; i < kThreads * kPerThread; ++i) {
    ops.push_back(MakeOp(recorder.Get()));
    ops.back()->SetRunInline(true);
    ops.back()->RunAsync(i % 3 == 0 ? 1 : -1);
  }
  std::vector<std::thread> finishers;
  for (int t = 0; t < kThreads; ++t)
    finishers.emplace_back([&, t] {
      for (int i = t * kPerThread; i < (t + 1) * kPerThread; ++i) {
        ops[i]->Finish(-(t + 1));
        ops[i]->Finish(WS_Success); // ignored: the first status stands
      }
    });
  PumpUntil(core, *recorder, ops.size());
  for (auto &t : finishers)
    t.join();
  core.Pump(0, 0);

  ASSERT_EQ(recorder->calls.size(), ops.size());
  std::vector<int> seen(ops.size(), 0);
  for (const auto &call : recorder->calls) {
    EXPECT_EQ(call.thread, GetCurrentThreadId());
    EXPECT_TRUE(call.status == WS_TimedOut || (call.status < 0 && call.status >= -kThreads)) << call.status;
    for (size_t i = 0; i < ops.size(); ++i)
      if (ops[i].Get() == call.op)
        ++seen[i];
  }
  for (size_t i = 0; i < ops.size(); ++i)
    EXPECT_EQ(seen[i], 1) << i;
}

// The timer thread ends operations across the 32-bit wrap while the clock is moved by hand.
TEST(CoreConcurrency, TimerThreadTimesOutAcrossTheWrap) {
  static std::atomic<DWORD> now;
  now = 0xFFFFFFC0u;
  struct HandClock {
    HandClock() { compat::SetClock([] { return now.load(); }); }
    ~HandClock() { compat::SetClock({}); }
  } handClock;
  {
    ZANAPICore core(false, true, false);
    SmartPtr<Recorder> recorder = new Recorder;
    SmartPtr<ScriptedOp> soon = MakeOp(recorder.Get()), never = MakeOp(recorder.Get());
    soon->SetRunInline(true);
    never->SetRunInline(true);
    soon->RunAsync(100);    // due just after the wrap
    never->RunAsync(100000);
    now = 0x10;
    core.GetTimerThread().Signal();
    now = 0x40;
    core.GetTimerThread().Signal();
    PumpUntil(core, *recorder, 1);
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].op, soon.Get());
    EXPECT_EQ(recorder->calls[0].status, WS_TimedOut);
    EXPECT_TRUE(never->IsPending());
    core.Shutdown();
    EXPECT_EQ(never->GetStatus(), WS_Killed);
  }
}

// With its own pump thread the core runs work and completions there, not on the caller's thread.
TEST(CoreConcurrency, PumpThreadRunsCompletions) {
  ZANAPICore core(true, true, false);
  SmartPtr<Recorder> recorder = new Recorder;
  Event done;
  recorder->then = [&done](const SmartPtr<AsyncOp> &) { done.Set(); };
  SmartPtr<ScriptedOp> op = MakeOp(recorder.Get(), [](ScriptedOp &o) { o.Finish(WS_Success); });
  op->RunAsync();
  ASSERT_TRUE(done.Wait(kSafety));
  core.Shutdown();
  ASSERT_EQ(recorder->calls.size(), 1u);
  EXPECT_NE(recorder->calls[0].thread, GetCurrentThreadId());
}

namespace {
class StopWhenSignalled : public Thread {
public:
  std::atomic<int> bodies{0};

protected:
  void ThreadFunc() override {
    ++bodies;
    while (!stop_)
      WaitForSignal(INFINITE);
  }
};

class StopsItself : public Thread {
protected:
  void ThreadFunc() override { Stop(true); } // waiting on itself must not hang
};

// Deletes itself as soon as it starts; the last of a batch to go wakes the test.
class EndsAtOnce : public Thread {
public:
  EndsAtOnce(std::atomic<int> &left, Event &gone) : left_(left), gone_(gone) { SetAutoDelete(true); }
  ~EndsAtOnce() override {
    if (--left_ == 0)
      gone_.Set();
  }

protected:
  void ThreadFunc() override {}

private:
  std::atomic<int> &left_;
  Event &gone_;
};
} // namespace

TEST(ThreadConcurrency, StartStopAndRestart) {
  StopWhenSignalled thread;
  EXPECT_FALSE(thread.IsThisThread());
  thread.Start();
  thread.Start(); // running already: nothing
  thread.Stop(true);
  EXPECT_FALSE(thread.IsRunning());
  thread.Start();
  thread.Stop(true);
  EXPECT_FALSE(thread.IsRunning());
  EXPECT_EQ(thread.bodies, 2) << "a second Start after the body returned runs it again";

  StopsItself self;
  self.Start();
  self.WaitForStop();
  EXPECT_FALSE(self.IsRunning() && !self.IsStopping());
}

// A self-deleting thread may be gone before its start returns: the starter touches the
// object no more once the thread runs (under a sanitizer a late touch is a use after free).
TEST(ThreadConcurrency, SelfDeletingThreadsThatEndAtOnceAreNotTouchedByTheirStarter) {
  constexpr int kThreads = 3000;
  std::atomic<int> left{kThreads};
  Event gone;
  for (int i = 0; i < kThreads; ++i)
    (new EndsAtOnce(left, gone))->Start();
  EXPECT_TRUE(gone.Wait(kSafety)) << left << " threads never deleted themselves";
}

// Formatted names come from a buffer per thread, so concurrent callers keep their own text.
TEST(StatusConcurrency, FormattedTextsDoNotMixAcrossThreads) {
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t, &wrong] {
      for (int i = 0; i < 2000; ++i) {
        int code = 200000 + t * 10000 + i;
        if (std::to_string(code) != StatusToString(code))
          ++wrong;
      }
    });
  for (auto &t : threads)
    t.join();
  EXPECT_EQ(wrong, 0);
}
