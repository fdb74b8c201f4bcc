/*
 * Reads milliseconds from the multimedia timer, requesting its smallest supported period around
 * each reading (1 ms if the capability query fails), and derives ticks from them.
 */
#include "platform/WinOS/Timer.h"
#include "win32/time.h"

namespace {
UINT minimumPeriod = 1;
} // namespace

Timer::Timer() {
  TIMECAPS caps;
  if (timeGetDevCaps(&caps, sizeof caps) == TIMERR_NOERROR)
    minimumPeriod = caps.wPeriodMin;
}

uint32_t Timer::GetMilliseconds() {
  timeBeginPeriod(minimumPeriod);
  uint32_t now = timeGetTime();
  timeEndPeriod(minimumPeriod);
  return now;
}

uint32_t Timer::GetTicks() { return MillisecondsToTicks(GetMilliseconds()); }
