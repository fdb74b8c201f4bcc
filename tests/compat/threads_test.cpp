/*
 * Checks events, waits, threads and critical sections, first on one thread with zero timeouts and
 * then across threads. Zero timeouts make a wait report the state at once, and also consume the
 * signal of an auto-reset event. Tests with threads pass them pointers to locals, so they wait for
 * the thread handles before those locals go.
 */
#include "win32/threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {
// Owns the handle and closes it at scope end; a copy would close it twice.
struct EventHandle {
  HANDLE h;
  EventHandle(bool manual, bool initial) : h(CreateEventA(nullptr, manual, initial, nullptr)) {}
  ~EventHandle() { CloseHandle(h); }
};

// Shared between the test and its thread, which fills in id; it has to outlive the thread.
struct StartArgs {
  HANDLE go;
  HANDLE done;
  DWORD id = 0;
};

unsigned WaitThenSignal(void *p) {
  auto *args = static_cast<StartArgs *>(p);
  args->id = GetCurrentThreadId();
  WaitForSingleObject(args->go, INFINITE);
  SetEvent(args->done);
  return 0;
}
} // namespace

TEST(Events, AutoResetReleasesOneWaitManualStaysSet) {
  // The first one is auto-reset and starts set, so one wait succeeds and uses the signal up.
  EventHandle autoEvent(false, true), manual(false, false);
  EXPECT_EQ(WaitForSingleObject(autoEvent.h, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(autoEvent.h, 0), WAIT_TIMEOUT);

  EventHandle manualEvent(true, false);
  EXPECT_EQ(WaitForSingleObjectEx(manualEvent.h, 0, TRUE), WAIT_TIMEOUT);
  SetEvent(manualEvent.h);
  EXPECT_EQ(WaitForSingleObject(manualEvent.h, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(manualEvent.h, 0), WAIT_OBJECT_0);
  ResetEvent(manualEvent.h);
  EXPECT_EQ(WaitForSingleObject(manualEvent.h, 0), WAIT_TIMEOUT);
}

TEST(Events, MultipleWaitAnyGivesFirstSignalledAllNeedsEvery) {
  EventHandle a(true, false), b(false, true), c(true, true);
  HANDLE any[] = {a.h, b.h, c.h};
  // The lowest signalled index wins: a is unset, so b at index 1 is reported ahead of c, and b
  // alone is reset.
  EXPECT_EQ(WaitForMultipleObjects(3, any, FALSE, 0), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForMultipleObjects(3, any, FALSE, 0), WAIT_OBJECT_0 + 2); // b was auto-reset
  // Only c is set now, and a wait for all must not succeed on a part.
  EXPECT_EQ(WaitForMultipleObjects(3, any, TRUE, 0), WAIT_TIMEOUT);
  SetEvent(a.h);
  SetEvent(b.h);
  EXPECT_EQ(WaitForMultipleObjects(3, any, TRUE, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(b.h, 0), WAIT_TIMEOUT); // consumed by the wait for all
}

TEST(Events, BadHandlesFail) {
  EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
  EXPECT_EQ(WaitForSingleObject(INVALID_HANDLE_VALUE, 0), WAIT_FAILED);
  EXPECT_FALSE(SetEvent(nullptr));
  EXPECT_FALSE(CloseHandle(nullptr));
  HANDLE h = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  EXPECT_TRUE(CloseHandle(h));
  // The first close ended the handle, so closing it again fails.
  EXPECT_FALSE(CloseHandle(h));
  // Named events are refused, not quietly made without their name.
  EXPECT_EQ(CreateEventA(nullptr, FALSE, FALSE, "named"), nullptr);
}

TEST(Threads, HandleIsSignalledWhenTheThreadEndsAndIdsDiffer) {
  EventHandle go(true, false), done(false, false);
  StartArgs args{go.h, done.h};
  unsigned reported = 0;
  auto thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, WaitThenSignal, &args, 0, &reported));
  ASSERT_NE(thread, nullptr);
  // The thread cannot have ended, because it needs go, which is still unset.
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
  SetEvent(go.h);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(done.h, 0), WAIT_OBJECT_0);
  // Reading id needs no lock, as the thread has ended by now.
  EXPECT_EQ(args.id, reported);
  EXPECT_NE(args.id, GetCurrentThreadId());
  EXPECT_EQ(GetCurrentThreadId(), GetCurrentThreadId());
  EXPECT_TRUE(CloseHandle(thread));
}

TEST(Threads, CriticalSectionIsReentrantAndExcludesOthers) {
  CRITICAL_SECTION cs;
  InitializeCriticalSection(&cs);
  EnterCriticalSection(&cs);
  // The owner may enter again, but each entry needs its own leave, hence the two below.
  EXPECT_TRUE(TryEnterCriticalSection(&cs));
  LeaveCriticalSection(&cs);
  LeaveCriticalSection(&cs);

  struct Shared {
    CRITICAL_SECTION *cs;
    // Not atomic, so increments could be lost if the section let two threads in.
    long plain = 0;
    LONG counted = 0;
  } shared{&cs};
  auto body = [](void *p) -> unsigned {
    auto *s = static_cast<Shared *>(p);
    for (int i = 0; i < 2000; ++i) {
      EnterCriticalSection(s->cs);
      EnterCriticalSection(s->cs);
      ++s->plain;
      LeaveCriticalSection(s->cs);
      LeaveCriticalSection(s->cs);
      // Up, down, up adds 1 per round outside the lock: 4 threads of 2000 rounds give 8000.
      InterlockedIncrement(&s->counted);
      InterlockedDecrement(&s->counted);
      InterlockedIncrement(&s->counted);
    }
    return 0;
  };
  std::vector<HANDLE> threads;
  for (int i = 0; i < 4; ++i)
    threads.push_back(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, body, &shared, 0, nullptr)));
  // Also keeps shared and cs alive until no thread uses them.
  EXPECT_EQ(WaitForMultipleObjects(4, threads.data(), TRUE, INFINITE), WAIT_OBJECT_0);
  for (HANDLE t : threads)
    CloseHandle(t);
  EXPECT_EQ(shared.plain, 8000);
  EXPECT_EQ(shared.counted, 8000);
  DeleteCriticalSection(&cs);
}

TEST(Threads, WaiterIsReleasedBySignalFromAnotherThread) {
  EventHandle wake(false, false);
  std::atomic<int> woken{0};
  struct Args {
    HANDLE wake;
    std::atomic<int> *woken;
  } args{wake.h, &woken};
  auto body = [](void *p) -> unsigned {
    auto *a = static_cast<Args *>(p);
    if (WaitForSingleObject(a->wake, INFINITE) == WAIT_OBJECT_0)
      ++*a->woken;
    return 0;
  };
  auto thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, body, &args, 0, nullptr));
  // May come before the thread waits; the event then stays set until that wait takes it, so either
  // order works.
  SetEvent(wake.h);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  EXPECT_EQ(woken, 1);
}
