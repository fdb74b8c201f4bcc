// Millisecond clocks and sleeping. Every clock of the system is read through here,
// so tests can replace the time source.
#pragma once
#include "win32/types.h"
#include <cstdint>
#include <functional>

DWORD GetTickCount();
DWORD timeGetTime();
void Sleep(DWORD milliseconds);

namespace compat {
// Replaces the millisecond clock behind GetTickCount and timeGetTime; an empty
// function restores the host clock.
void SetClock(std::function<DWORD()> clock);
// Replaces what Sleep does; an empty function restores real sleeping.
void SetSleeper(std::function<void(DWORD)> sleeper);
bool IsSleepReplaced(); // a test's sleeper is installed
bool IsClockReplaced(); // a test's clock is installed

// A manual clock for tests: installs itself on construction, restores the host clock on
// destruction. While it is installed Sleep advances it instead of waiting.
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

// The multimedia timer's capabilities and resolution requests.
struct TIMECAPS {
  UINT wPeriodMin;
  UINT wPeriodMax;
};
typedef TIMECAPS *LPTIMECAPS;
#define TIMERR_NOERROR 0
#define TIMERR_NOCANDO 97

MMRESULT timeGetDevCaps(LPTIMECAPS caps, UINT size);
MMRESULT timeBeginPeriod(UINT period);
MMRESULT timeEndPeriod(UINT period);

namespace compat {
// Resolution requests not yet ended (tests check they are balanced).
int OpenTimePeriods();

// The calendar clock: seconds since 1 January 1970 (UTC).
int64_t CalendarSeconds();
// Replaces the calendar clock; an empty function restores the host clock.
void SetCalendarClock(std::function<int64_t()> clock);
} // namespace compat
