#include "ZANAPI/Thread.h"

namespace ZANAPI {
void ThreadBase::Start() {
  if (running_)
    return;
  stop_ = false;
  running_ = true;
  StartThread(); // a self-deleting thread may be gone when this returns
}

void ThreadBase::Stop(bool wait) {
  if (stop_)
    return;
  stop_ = true;
  Signal();
  if (wait)
    WaitForStop();
}

void ThreadBase::WaitForStop() {
  if (running_ && !IsThisThread())
    WaitForThread();
}

Thread::~Thread() {
  if (handle_)
    CloseHandle(handle_);
}

void Thread::StartThread() {
  if (handle_)
    CloseHandle(handle_);
  handle_ = nullptr;
  // A self-deleting thread may run to its end and delete this object before the start
  // returns: what is needed afterwards is read first, and nothing of the object is touched
  // once the thread runs. Nobody waits on such a thread, so its handle is closed at once.
  const bool autoDelete = autoDelete_;
  auto handle = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &Thread::ThreadEntry, this, 0, nullptr));
  if (!handle) {
    running_ = false;
    if (autoDelete)
      delete this; // it belonged to its thread, which never came
    return;
  }
  if (autoDelete)
    CloseHandle(handle);
  else
    handle_ = handle;
}

void Thread::WaitForThread() {
  if (handle_)
    WaitForSingleObject(handle_, INFINITE);
}

unsigned Thread::ThreadEntry(void *self) {
  auto *thread = static_cast<Thread *>(self);
  thread->threadId_ = GetCurrentThreadId();
  thread->ThreadFunc();
  // A self-deleting thread owns its object to the end; any other one is its owner's
  // again once running is cleared, so nothing is touched after that.
  if (thread->autoDelete_)
    delete thread;
  else
    thread->running_ = false;
  return 0;
}
} // namespace ZANAPI
