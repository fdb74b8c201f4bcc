// Facts about the machine: physical memory and the desktop's size.
#pragma once
#include "win32/types.h"
#include <optional>

struct MEMORYSTATUS {
  DWORD dwLength;
  DWORD dwMemoryLoad;
  SIZE_T dwTotalPhys, dwAvailPhys, dwTotalPageFile, dwAvailPageFile, dwTotalVirtual, dwAvailVirtual;
};
typedef MEMORYSTATUS *LPMEMORYSTATUS;

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CXMAXIMIZED 61 // a maximised window: the whole desktop here (no frames)
#define SM_CYMAXIMIZED 62

void GlobalMemoryStatus(LPMEMORYSTATUS status);
int GetSystemMetrics(int index);

namespace compat {
// Test answers in place of the machine's; nullopt restores the machine's own.
void SetPhysicalMemory(std::optional<SIZE_T> bytes);
struct Desktop {
  int width, height, bitsPerPixel;
};
// The desktop: without SDL's display (headless) it is 1024 by 768 at 32 bits a pixel.
void SetDesktop(std::optional<Desktop> desktop);
Desktop GetDesktop();
} // namespace compat
