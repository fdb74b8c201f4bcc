/*
 * Gives the Win32 tick, sleep and timer-period calls on top of the host's clocks, plus a calendar
 * time in seconds. The clock, the sleep and the calendar can each be replaced by a function, and
 * an empty function brings the host's own back. FakeClock replaces the first two together, so a
 * sleep moves its time on without waiting. One mutex guards the replacements and the period count.
 */
#include "win32/time.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>

namespace {
std::mutex clockMutex;
std::function<DWORD()> clockOverride;
std::function<void(DWORD)> sleepOverride;
int openPeriods = 0;
std::function<int64_t()> calendarOverride;

DWORD HostMilliseconds() {
  using namespace std::chrono;
  // The cast keeps the low 32 bits, so the count wraps after about 49.7 days. Unsigned differences
  // survive that: from 0xFFFFFFF0 to 0x10 is 32 ms.
  return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

DWORD Now() {
  std::lock_guard<std::mutex> lock(clockMutex);
  // The replacement runs with the mutex held, so it must not call back into the functions here
  // that lock it.
  return clockOverride ? clockOverride() : HostMilliseconds();
}
} // namespace

DWORD GetTickCount() { return Now(); }
DWORD timeGetTime() { return Now(); }

void Sleep(DWORD milliseconds) {
  std::function<void(DWORD)> sleeper;
  {
    std::lock_guard<std::mutex> lock(clockMutex);
    // Copied out so that the wait runs unlocked; other threads can read the clock meanwhile, and a
    // sleeper may do so itself.
    sleeper = sleepOverride;
  }
  if (sleeper)
    sleeper(milliseconds);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace compat {
bool IsClockReplaced() {
  std::lock_guard<std::mutex> lock(clockMutex);
  return static_cast<bool>(clockOverride);
}

bool IsSleepReplaced() {
  std::lock_guard<std::mutex> lock(clockMutex);
  return static_cast<bool>(sleepOverride);
}
} // namespace compat

MMRESULT timeGetDevCaps(LPTIMECAPS caps, UINT size) {
  if (!caps || size < sizeof(TIMECAPS))
    return TIMERR_NOCANDO;
  caps->wPeriodMin = 1;
  caps->wPeriodMax = 1000000;
  return TIMERR_NOERROR;
}

MMRESULT timeBeginPeriod(UINT period) {
  if (period == 0)
    return TIMERR_NOCANDO;
  std::lock_guard<std::mutex> lock(clockMutex);
  ++openPeriods;
  return TIMERR_NOERROR;
}

MMRESULT timeEndPeriod(UINT period) {
  std::lock_guard<std::mutex> lock(clockMutex);
  // Only the number of open periods is kept; the value is not matched with the one given to
  // timeBeginPeriod.
  if (period == 0 || openPeriods == 0)
    return TIMERR_NOCANDO;
  --openPeriods;
  return TIMERR_NOERROR;
}

namespace compat {
void SetClock(std::function<DWORD()> clock) {
  std::lock_guard<std::mutex> lock(clockMutex);
  clockOverride = std::move(clock);
}

void SetSleeper(std::function<void(DWORD)> sleeper) {
  std::lock_guard<std::mutex> lock(clockMutex);
  sleepOverride = std::move(sleeper);
}

int OpenTimePeriods() {
  std::lock_guard<std::mutex> lock(clockMutex);
  return openPeriods;
}

FakeClock::FakeClock(DWORD start) : now_(start) {
  // Both functions hold this object's address, so it must stay in place until its destructor
  // removes them.
  SetClock([this] { return now_; });
  SetSleeper([this](DWORD ms) { now_ += ms; });
}

FakeClock::~FakeClock() {
  SetSleeper({});
  SetClock({});
}
} // namespace compat

namespace compat {
int64_t CalendarSeconds() {
  std::function<int64_t()> clock;
  {
    std::lock_guard<std::mutex> lock(clockMutex);
    clock = calendarOverride;
  }
  return clock ? clock() : static_cast<int64_t>(std::time(nullptr));
}

void SetCalendarClock(std::function<int64_t()> clock) {
  std::lock_guard<std::mutex> lock(clockMutex);
  calendarOverride = std::move(clock);
}
} // namespace compat
