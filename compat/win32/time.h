// Millisecond clocks and sleeping. Every clock of the system is read through here,
// so tests can replace the time source.
#pragma once
#include "win32/types.h"
#include <functional>

DWORD GetTickCount();
DWORD timeGetTime();
void Sleep(DWORD milliseconds);

namespace compat {
// Replaces the millisecond clock behind GetTickCount and timeGetTime; an empty
// function restores the host clock.
void SetClock(std::function<DWORD()> clock);

// A manual clock for tests: installs itself on construction, restores the host clock on destruction.
class FakeClock {
public:
  explicit FakeClock(DWORD start = 0);
  ~FakeClock();
  FakeClock(const FakeClock &) = delete;
  FakeClock &operator=(const FakeClock &) = delete;
  void Advance(DWORD ms) { now_ += ms; }
  void Set(DWORD ms) { now_ = ms; }
  DWORD Now() const { return now_; }

private:
  DWORD now_;
};
} // namespace compat
