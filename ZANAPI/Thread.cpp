#include "ZANAPI/Thread.h"

namespace ZANAPI {
void ThreadBase::Start() {
  if (running_)
    return;
  stop_ = false;
  running_ = true;
  StartThread();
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
  handle_ = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &Thread::ThreadEntry, this, 0, nullptr));
  if (!handle_)
    running_ = false;
}

void Thread::WaitForThread() {
  if (handle_)
    WaitForSingleObject(handle_, INFINITE);
}

unsigned Thread::ThreadEntry(void *self) {
  auto *thread = static_cast<Thread *>(self);
  thread->threadId_ = GetCurrentThreadId();
  thread->ThreadFunc();
  // Once running is cleared the owner may destroy the object: read everything before.
  bool autoDelete = thread->autoDelete_;
  if (autoDelete) {
    thread->running_ = false;
    delete thread;
  } else {
    thread->running_ = false;
  }
  return 0;
}
} // namespace ZANAPI
