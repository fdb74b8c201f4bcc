/*
 * Provides events, thread handles, waits and critical sections on top of the C++ standard library.
 * A handle is the address of a reference-counted KernelObject, valid while it is in the live set
 * of KernelWaits. Signal changes an object's state and wakes the waiting threads; Wait checks its
 * objects again under the same lock and, on success, lets OnAcquired consume the signal. Closing a
 * handle drops one reference, so an object lives on while a waiter or its running thread still
 * holds another. Critical sections stand apart from this and use their own recursive mutexes.
 */
#include "win32/threads.h"
#include "backend/kernel_object.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

// All kernel objects share one lock and one condition: waits on several objects of
// different kinds stay simple, and the system has only a handful of threads.
namespace compat {
// The static helpers do not lock; Wait calls them with the lock held.
struct KernelWaits {
  std::mutex lock;
  std::condition_variable changed;
  // Handles are looked up here by address before they are dereferenced, so an unknown value can be
  // refused without touching its memory.
  std::unordered_set<KernelObject *> live;

  static KernelWaits &Get() {
    static KernelWaits *waits = new KernelWaits; // outlives threads still running at exit
    return *waits;
  }
  static bool IsSignalled(const KernelObject *object) { return object->IsSignalledLocked(); }
  static bool Polls(const KernelObject *object) { return object->PollsLocked(); }
  static void Acquire(KernelObject *object) { object->OnAcquired(); }
  static int &References(KernelObject *object) { return object->references_; }
};

HANDLE KernelObject::Publish() {
  KernelWaits &waits = KernelWaits::Get();
  std::lock_guard<std::mutex> lock(waits.lock);
  waits.live.insert(this);
  return this;
}

void KernelObject::AddRef() {
  std::lock_guard<std::mutex> lock(KernelWaits::Get().lock);
  ++references_;
}

void KernelObject::Release() {
  KernelWaits &waits = KernelWaits::Get();
  {
    // The count and the live set change under one lock, so no lookup can find an object whose last
    // reference is gone. The delete follows outside the lock.
    std::lock_guard<std::mutex> lock(waits.lock);
    if (--references_ > 0)
      return;
    waits.live.erase(this);
  }
  delete this;
}

KernelObject *KernelObject::FromHandle(HANDLE handle) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
    return nullptr;
  KernelWaits &waits = KernelWaits::Get();
  std::lock_guard<std::mutex> lock(waits.lock);
  auto *object = static_cast<KernelObject *>(handle);
  return waits.live.count(object) ? object : nullptr;
}

void KernelObject::Signal(bool on) {
  KernelWaits &waits = KernelWaits::Get();
  {
    std::lock_guard<std::mutex> lock(waits.lock);
    // Set under the lock, so a waiter cannot miss the change between its check and its sleep.
    signalled_ = on;
  }
  if (on)
    waits.changed.notify_all();
}
} // namespace compat

using compat::KernelObject;
using compat::KernelWaits;

namespace {
class EventObject : public KernelObject {
public:
  explicit EventObject(bool manualReset) : manualReset_(manualReset) {}
  void Set(bool on) { Signal(on); }

protected:
  void OnAcquired() override {
    // An auto-reset event is cleared while the waiter still holds the lock, so one Set releases at
    // most one waiter.
    if (!manualReset_)
      SetSignalledLocked(false);
  }

private:
  bool manualReset_;
};

// The handle of a thread: signalled once the thread's function has returned.
class ThreadObject : public KernelObject {
public:
  void Finished() { Signal(true); }
};

// The caller must hold the lock. FromHandle would take the same non-recursive mutex again and
// deadlock inside Wait.
KernelObject *FindLocked(HANDLE handle) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
    return nullptr;
  auto *object = static_cast<KernelObject *>(handle);
  return KernelWaits::Get().live.count(object) ? object : nullptr;
}

// Index of the object that satisfies the wait, or -1.
int Satisfied(const std::vector<KernelObject *> &objects, bool waitAll) {
  // A wait for all reports index 0 and consumes nothing until every object is signalled together.
  if (waitAll) {
    for (const KernelObject *object : objects)
      if (!KernelWaits::IsSignalled(object))
        return -1;
    return 0;
  }
  // If several are signalled, the lowest index wins.
  for (size_t i = 0; i < objects.size(); ++i)
    if (KernelWaits::IsSignalled(objects[i]))
      return static_cast<int>(i);
  return -1;
}

DWORD Wait(DWORD count, const HANDLE *handles, bool waitAll, DWORD milliseconds) {
  if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || handles == nullptr)
    return WAIT_FAILED;
  KernelWaits &waits = KernelWaits::Get();
  std::vector<KernelObject *> objects;
  std::unique_lock<std::mutex> lock(waits.lock);
  for (DWORD i = 0; i < count; ++i) {
    KernelObject *object = FindLocked(handles[i]);
    // No references have been taken yet, so there is nothing to undo here.
    if (!object)
      return WAIT_FAILED;
    objects.push_back(object);
  }
  // A waiter holds a reference so that a handle closed meanwhile does not vanish under it.
  for (KernelObject *object : objects)
    ++KernelWaits::References(object);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  bool polls = false;
  for (const KernelObject *object : objects)
    polls = polls || KernelWaits::Polls(object);
  // If an object polls, no sleep lasts longer than this step before the state is read again; a 12
  // ms wait checks after about 5, 10 and 12 ms.
  const auto pollStep = std::chrono::milliseconds(5);
  int index;
  // The state is checked before any sleep, so a timeout of 0 still succeeds on a signalled object.
  while ((index = Satisfied(objects, waitAll)) < 0) {
    if (milliseconds == INFINITE) {
      if (polls)
        waits.changed.wait_for(lock, pollStep);
      else
        waits.changed.wait(lock);
    } else {
      auto until = polls ? std::min(deadline, std::chrono::steady_clock::now() + pollStep) : deadline;
      // The end of a poll step is a timeout as well; only passing the real deadline ends the wait.
      if (waits.changed.wait_until(lock, until) == std::cv_status::timeout &&
          std::chrono::steady_clock::now() >= deadline) {
        // One last look, since a signal may have arrived before the lock was taken back.
        index = Satisfied(objects, waitAll);
        break;
      }
    }
  }
  if (index >= 0) {
    // The lock has been held since the successful check, so a wait for all consumes every signal
    // or none.
    if (waitAll)
      for (KernelObject *object : objects)
        KernelWaits::Acquire(object);
    else
      KernelWaits::Acquire(objects[index]);
  }
  // The waiter's reference may be the last if the handle was closed meanwhile. Such objects leave
  // the live set under the lock and are deleted after it is released.
  std::vector<KernelObject *> dead;
  for (KernelObject *object : objects)
    if (--KernelWaits::References(object) == 0) {
      waits.live.erase(object);
      dead.push_back(object);
    }
  lock.unlock();
  for (KernelObject *object : dead)
    delete object;
  return index < 0 ? WAIT_TIMEOUT : WAIT_OBJECT_0 + static_cast<DWORD>(index);
}

BOOL SetEventState(HANDLE handle, bool on) {
  // The cast refuses handles of other kinds, so a thread's handle cannot be set or reset.
  auto *event = dynamic_cast<EventObject *>(KernelObject::FromHandle(handle));
  if (!event)
    return FALSE;
  event->Set(on);
  return TRUE;
}

thread_local DWORD currentThreadId = 0;
std::atomic<DWORD> nextThreadId{1};

DWORD ThisThreadId() {
  // Zero means no number yet. Threads from _beginthreadex get theirs beforehand; others draw one
  // when they first ask.
  if (currentThreadId == 0)
    currentThreadId = nextThreadId.fetch_add(1);
  return currentThreadId;
}

std::recursive_mutex *LockOf(LPCRITICAL_SECTION section) { return static_cast<std::recursive_mutex *>(section->lock); }
} // namespace

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR name) {
  if (name != nullptr && *name != '\0')
    return nullptr; // named events are not needed by anything here
  auto *event = new EventObject(manualReset != FALSE);
  HANDLE handle = event->Publish();
  if (initialState)
    event->Set(true);
  return handle;
}

BOOL SetEvent(HANDLE handle) { return SetEventState(handle, true); }
BOOL ResetEvent(HANDLE handle) { return SetEventState(handle, false); }

BOOL CloseHandle(HANDLE handle) {
  KernelObject *object = KernelObject::FromHandle(handle);
  if (!object)
    return FALSE;
  object->Release();
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) { return Wait(1, &object, false, milliseconds); }

DWORD WaitForSingleObjectEx(HANDLE object, DWORD milliseconds, BOOL) { return Wait(1, &object, false, milliseconds); }

DWORD WaitForMultipleObjects(DWORD count, const HANDLE *objects, BOOL waitAll, DWORD milliseconds) {
  return Wait(count, objects, waitAll != FALSE, milliseconds);
}

uintptr_t _beginthreadex(void *, unsigned, unsigned (*start)(void *), void *argument, unsigned,
                         unsigned *threadId) {
  if (start == nullptr)
    return 0;
  auto *object = new ThreadObject;
  HANDLE handle = object->Publish();
  // Taken before the thread starts, so a caller closing the handle early does not delete the
  // object the thread will still signal.
  object->AddRef(); // the running thread's own reference
  DWORD id = nextThreadId.fetch_add(1);
  if (threadId)
    *threadId = id;
  try {
    std::thread([object, start, argument, id] {
      // Makes GetCurrentThreadId inside the thread agree with the id given to the caller.
      currentThreadId = id;
      start(argument);
      // Must precede Release, which may delete the object.
      object->Finished();
      object->Release();
    }).detach();
  } catch (const std::system_error &) {
    // The thread never ran, so its reference is dropped here along with the handle's.
    object->Release();
    object->Release();
    return 0;
  }
  return reinterpret_cast<uintptr_t>(handle);
}

DWORD GetCurrentThreadId() { return ThisThreadId(); }

// Recursive, so that the owning thread can enter again; each entry needs its own leave.
void InitializeCriticalSection(LPCRITICAL_SECTION section) { section->lock = new std::recursive_mutex; }

void DeleteCriticalSection(LPCRITICAL_SECTION section) {
  // No thread may hold or wait for the section now, as destroying a mutex in use is undefined.
  delete LockOf(section);
  section->lock = nullptr;
}

void EnterCriticalSection(LPCRITICAL_SECTION section) { LockOf(section)->lock(); }
void LeaveCriticalSection(LPCRITICAL_SECTION section) { LockOf(section)->unlock(); }
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) { return LockOf(section)->try_lock() ? TRUE : FALSE; }
