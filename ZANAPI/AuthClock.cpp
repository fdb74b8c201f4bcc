#include "ZANAPI/AuthClock.h"

#include "win32/sysinfo.h"

#include <mutex>

namespace ZANAPI {
namespace {
std::mutex sourceLock;
std::function<int32_t()> &Source() {
  static std::function<int32_t()> source;
  return source;
}

int32_t SystemSeconds() {
  constexpr unsigned long long kUnixEpochIn1601 = 116444736000000000ull;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  unsigned long long ticks = (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  return static_cast<int32_t>((ticks - kUnixEpochIn1601) / 10000000ull);
}
} // namespace

int32_t AuthTimeNow() {
  std::function<int32_t()> source;
  {
    std::lock_guard<std::mutex> lock(sourceLock);
    source = Source();
  }
  return source ? source() : SystemSeconds();
}

void SetAuthTimeSource(std::function<int32_t()> source) {
  std::lock_guard<std::mutex> lock(sourceLock);
  Source() = std::move(source);
}
} // namespace ZANAPI
