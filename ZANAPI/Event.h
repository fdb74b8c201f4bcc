// An auto-reset event, created clear: one Set releases one wait.
#pragma once
#include "win32/threads.h"

namespace ZANAPI {
class Event {
public:
  Event() : handle_(CreateEventA(nullptr, FALSE, FALSE, nullptr)) {}
  virtual ~Event() { CloseHandle(handle_); }
  Event(const Event &) = delete;
  Event &operator=(const Event &) = delete;

  void Set() { SetEvent(handle_); }
  // True when the event was set within the time.
  bool Wait(DWORD milliseconds) { return WaitForSingleObjectEx(handle_, milliseconds, TRUE) == WAIT_OBJECT_0; }
  HANDLE GetHandle() const { return handle_; }

private:
  HANDLE handle_;
};
} // namespace ZANAPI
