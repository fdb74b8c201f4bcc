#include "win32/time.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {
std::mutex clockMutex;
std::function<DWORD()> clockOverride;

DWORD HostMilliseconds() {
  using namespace std::chrono;
  return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

DWORD Now() {
  std::lock_guard<std::mutex> lock(clockMutex);
  return clockOverride ? clockOverride() : HostMilliseconds();
}
} // namespace

DWORD GetTickCount() { return Now(); }
DWORD timeGetTime() { return Now(); }
void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

namespace compat {
void SetClock(std::function<DWORD()> clock) {
  std::lock_guard<std::mutex> lock(clockMutex);
  clockOverride = std::move(clock);
}

FakeClock::FakeClock(DWORD start) : now_(start) {
  SetClock([this] { return now_; });
}

FakeClock::~FakeClock() { SetClock({}); }
} // namespace compat
