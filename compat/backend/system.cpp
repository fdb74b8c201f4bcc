/*
 * Reports memory and screen size from sysconf and SDL, unless SetPhysicalMemory or SetDesktop has
 * stored an answer to give instead. An empty optional means that the host is asked at each call;
 * systemMutex guards both stored answers.
 */
#include "win32/input.h"
#include "win32/system.h"
#include "backend/sdl_host.h"

#include <SDL.h>
#include <unistd.h>

#include <cstring>
#include <mutex>

namespace {
std::mutex systemMutex;
std::optional<SIZE_T> physicalMemory;
std::optional<compat::Desktop> desktop;

SIZE_T HostPhysicalMemory() {
  long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGESIZE);
  return pages > 0 && size > 0 ? static_cast<SIZE_T>(pages) * static_cast<SIZE_T>(size) : 0;
}

compat::Desktop HostDesktop() {
  // This size stands when there is no display or SDL cannot tell.
  compat::Desktop d{1024, 768, 32};
  SDL_DisplayMode mode;
  // The headless test comes first, so SDL video is not started without a display.
  if (!compat::IsHeadless() && compat::EnsureSdlVideo() && SDL_GetDesktopDisplayMode(0, &mode) == 0)
    d = {mode.w, mode.h, static_cast<int>(SDL_BYTESPERPIXEL(mode.format)) * 8};
  return d;
}
} // namespace

void GlobalMemoryStatus(LPMEMORYSTATUS status) {
  if (!status)
    return;
  SIZE_T total;
  {
    std::lock_guard<std::mutex> lock(systemMutex);
    total = physicalMemory ? *physicalMemory : HostPhysicalMemory();
  }
  long available = sysconf(_SC_AVPHYS_PAGES) * sysconf(_SC_PAGESIZE);
  std::memset(status, 0, sizeof *status);
  status->dwLength = sizeof *status;
  status->dwTotalPhys = total;
  // Available memory is capped at the total, which matters when a stored total is smaller than
  // what the host has free.
  status->dwAvailPhys = available > 0 && static_cast<SIZE_T>(available) < total ? static_cast<SIZE_T>(available) : total;
  status->dwTotalPageFile = status->dwTotalVirtual = total;
  status->dwAvailPageFile = status->dwAvailVirtual = status->dwAvailPhys;
  // With 250 of 1000 bytes available, 25 percent is free and the load is 75. A total of zero skips
  // the division.
  status->dwMemoryLoad = total ? static_cast<DWORD>(100 - status->dwAvailPhys * 100 / total) : 0;
}

int GetSystemMetrics(int index) {
  switch (index) {
  case SM_CXSCREEN:
    return compat::GetDesktop().width;
  case SM_CYSCREEN:
    return compat::GetDesktop().height;
  case SM_CXDOUBLECLK:
  case SM_CYDOUBLECLK:
    return 4;
  default:
    return 0;
  }
}

namespace compat {
void SetPhysicalMemory(std::optional<SIZE_T> bytes) {
  std::lock_guard<std::mutex> lock(systemMutex);
  physicalMemory = bytes;
}

void SetDesktop(std::optional<Desktop> answer) {
  std::lock_guard<std::mutex> lock(systemMutex);
  desktop = answer;
}

// Asks SDL only after systemMutex is released.
Desktop GetDesktop() {
  {
    std::lock_guard<std::mutex> lock(systemMutex);
    if (desktop)
      return *desktop;
  }
  return HostDesktop();
}
} // namespace compat
