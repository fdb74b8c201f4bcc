/*
 * Answers Win32 questions about time, disk space, text conversion and system version from the
 * host's clock and statvfs, a Windows-1252 table and fixed numbers. The two text conversions share
 * their argument rules and MeasureInput, and map one unit to one byte, so input and output lengths
 * are equal. No state is kept between calls.
 */
#include "win32/sysinfo.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {
// Windows-1252 bytes 0x80..0x9F; the five undefined ones keep their own value, as the system does.
constexpr WCHAR kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool KnownCodePage(UINT codePage) { return codePage == CP_ACP || codePage == CP_WINDOWS1252; }

// Byte 0x80 becomes 0x20AC through the table, while 0xE9 lies outside the range and keeps its
// value.
WCHAR ByteToUnit(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte; }

// The byte for a unit, or -1 when Windows-1252 has none.
int UnitToByte(WCHAR unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit < 0x100))
    return unit;
  const WCHAR *end = kHighControls + 32;
  const WCHAR *found = std::find(kHighControls, end, unit);
  // The position in the table gives the byte back: 0x20AC at index 0 is 0x80, and 0x0178 at index
  // 31 is 0x9F.
  return found == end ? -1 : 0x80 + static_cast<int>(found - kHighControls);
}

template <typename Char> int MeasureInput(const Char *text, int count) {
  if (count >= 0)
    return count;
  int n = 0;
  while (text[n] != 0)
    ++n;
  // The terminator counts as input: "ab" with a count of -1 measures 3, so the output is
  // terminated as well. With an explicit count it is terminated only if the counted text includes
  // the zero.
  return n + 1;
}

DWORD CapToDword(unsigned long long value) { return static_cast<DWORD>(std::min<unsigned long long>(value, 0xFFFFFFFFull)); }
} // namespace

void GetSystemTimeAsFileTime(LPFILETIME time) {
  using namespace std::chrono;
  // Ticks of 100 nanoseconds from 1601 to 1970; one second after 1970 adds 10,000,000 to it.
  constexpr unsigned long long kUnixEpochIn1601 = 116444736000000000ull;
  auto sinceUnix = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  unsigned long long ticks = kUnixEpochIn1601 + static_cast<unsigned long long>(sinceUnix / 100);
  time->dwLowDateTime = static_cast<DWORD>(ticks);
  time->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
}

BOOL GetDiskFreeSpaceA(LPCSTR rootPath, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector, LPDWORD freeClusters,
                       LPDWORD totalClusters) {
  std::string path = rootPath ? rootPath : ".";
  std::replace(path.begin(), path.end(), '\\', '/');
  struct statvfs info {};
  if (path.empty() || statvfs(path.c_str(), &info) != 0)
    return FALSE;
  constexpr unsigned long kSector = 512;
  // statvfs counts blocks in units of f_frsize; f_bsize stands in when that is zero.
  unsigned long block = info.f_frsize ? info.f_frsize : info.f_bsize;
  // A block of 4096 bytes gives 8 sectors per cluster; one below 512 bytes still gives 1, which
  // keeps the divisor below from being zero.
  unsigned long sectors = std::max(1ul, block / kSector);
  unsigned long long clusterBytes = static_cast<unsigned long long>(sectors) * kSector;
  // f_bavail leaves out the blocks reserved for privileged users. The products are formed in 64
  // bits, so large disks do not wrap.
  unsigned long long freeBytes = static_cast<unsigned long long>(info.f_bavail) * block;
  unsigned long long totalBytes = static_cast<unsigned long long>(info.f_blocks) * block;
  if (sectorsPerCluster)
    *sectorsPerCluster = static_cast<DWORD>(sectors);
  if (bytesPerSector)
    *bytesPerSector = kSector;
  // Cluster counts beyond 32 bits stay at the largest DWORD instead of wrapping to a small number.
  if (freeClusters)
    *freeClusters = CapToDword(freeBytes / clusterBytes);
  if (totalClusters)
    *totalClusters = CapToDword(totalBytes / clusterBytes);
  return TRUE;
}

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR text, int byteCount, LPWSTR out, int outCount) {
  if (!KnownCodePage(codePage) || text == nullptr || byteCount == 0 || byteCount < -1 || outCount < 0)
    return 0;
  int n = MeasureInput(text, byteCount);
  if (outCount == 0)
    return n;
  // A buffer that is too short gets nothing at all, not a truncated text.
  if (out == nullptr || outCount < n)
    return 0;
  for (int i = 0; i < n; ++i)
    out[i] = ByteToUnit(static_cast<unsigned char>(text[i]));
  return n;
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR text, int charCount, LPSTR out, int outCount,
                        LPCSTR defaultChar, LPBOOL usedDefaultChar) {
  if (!KnownCodePage(codePage) || text == nullptr || charCount == 0 || charCount < -1 || outCount < 0)
    return 0;
  int n = MeasureInput(text, charCount);
  if (usedDefaultChar)
    *usedDefaultChar = FALSE;
  if (outCount == 0)
    return n;
  if (out == nullptr || outCount < n)
    return 0;
  // Only the first byte of defaultChar is used; a null or empty one means a question mark.
  char fallback = defaultChar && *defaultChar ? *defaultChar : '?';
  for (int i = 0; i < n; ++i) {
    int byte = UnitToByte(text[i]);
    if (byte < 0) {
      byte = static_cast<unsigned char>(fallback);
      if (usedDefaultChar)
        *usedDefaultChar = TRUE;
    }
    out[i] = static_cast<char>(byte);
  }
  return n;
}

BOOL GetVersionExA(OSVERSIONINFOA *info) {
  // The caller must set the size field beforehand, and only the exact structure size is accepted.
  if (!info || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA))
    return FALSE;
  info->dwMajorVersion = 5;
  info->dwMinorVersion = 1;
  info->dwBuildNumber = 2600;
  info->dwPlatformId = VER_PLATFORM_WIN32_NT;
  info->szCSDVersion[0] = 0;
  return TRUE;
}
