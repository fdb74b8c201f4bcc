/*
 * Reads and sets file times by path and converts FILETIME values to local time and to calendar
 * fields. FILETIME halves are joined into one signed count of 100-ns steps since 1601, on which
 * the arithmetic is done. Split turns that count into Unix seconds and a remainder for the C
 * library's time functions, and FromTicks cuts a result back into halves.
 */
#include "win32/filetime.h"
#include "backend/paths.h"
#include "win32/handles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdint>

namespace {
const int64_t kEpochIn1601 = 116444736000000000ll; // 1970-01-01 in 100 ns steps
const int64_t kTicksPerSecond = 10000000;

// A count with its top bit set comes out negative, which FileTimeToSystemTime refuses.
int64_t Ticks(const FILETIME &time) {
  return static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

FILETIME FromTicks(int64_t ticks) {
  return {static_cast<DWORD>(static_cast<uint64_t>(ticks) & 0xFFFFFFFFu), static_cast<DWORD>(static_cast<uint64_t>(ticks) >> 32)};
}

FILETIME FromTimespec(const timespec &t) {
  return FromTicks(static_cast<int64_t>(t.tv_sec) * kTicksPerSecond + t.tv_nsec / 100 + kEpochIn1601);
}

// Whole seconds since 1970 and the rest in 100 ns steps, rounded down.
void Split(int64_t ticks, int64_t &seconds, int64_t &rest) {
  int64_t sinceUnix = ticks - kEpochIn1601;
  seconds = sinceUnix / kTicksPerSecond;
  rest = sinceUnix % kTicksPerSecond;
  // Keeps the remainder between 0 and 9999999 for times before 1970: one step before it gives 0
  // and -1, changed to -1 and 9999999.
  if (rest < 0) {
    rest += kTicksPerSecond;
    --seconds;
  }
}
} // namespace

BOOL GetFileAttributesExA(LPCSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID information) {
  if (level != GetFileExInfoStandard || !information) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Taken from GetFileAttributesA so that both calls agree, including the read-only rule for
  // discs.
  DWORD attributes = GetFileAttributesA(path);
  auto resolved = compat::ResolvePath(path);
  struct stat st;
  if (attributes == INVALID_FILE_ATTRIBUTES || !resolved || stat(resolved->hostPath.c_str(), &st) != 0) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  auto *data = static_cast<WIN32_FILE_ATTRIBUTE_DATA *>(information);
  data->dwFileAttributes = attributes;
  data->ftCreationTime = FromTimespec(st.st_ctim); // the host keeps no birth time everywhere
  data->ftLastAccessTime = FromTimespec(st.st_atim);
  data->ftLastWriteTime = FromTimespec(st.st_mtim);
  // A folder reports size 0 and not the host's own figure for it.
  uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
  data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
  data->nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
  return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME *universal, LPFILETIME local) {
  if (!universal || !local) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  int64_t seconds, rest;
  Split(Ticks(*universal), seconds, rest);
  // localtime_r isn't required to read the time zone settings itself, so they are loaded first.
  tzset();
  time_t moment = static_cast<time_t>(seconds);
  struct tm calendar {};
  // Only the zone's offset at that very moment is used, so summer time follows the date converted
  // and not today's. One hour east of UTC adds 3600 * 10000000 = 36000000000 steps, and fractions
  // of a second are kept.
  if (!localtime_r(&moment, &calendar)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *local = FromTicks(Ticks(*universal) + static_cast<int64_t>(calendar.tm_gmtoff) * kTicksPerSecond);
  return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME *time, LPSYSTEMTIME systemTime) {
  if (!time || !systemTime || Ticks(*time) < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  int64_t seconds, rest;
  Split(Ticks(*time), seconds, rest);
  time_t moment = static_cast<time_t>(seconds);
  struct tm calendar {};
  // 30827 is the last year a SYSTEMTIME may hold.
  if (!gmtime_r(&moment, &calendar) || calendar.tm_year + 1900 > 30827) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  systemTime->wYear = static_cast<WORD>(calendar.tm_year + 1900);
  // The C calendar counts months from 0 and years from 1900, while SYSTEMTIME has January as 1 and
  // the full year.
  systemTime->wMonth = static_cast<WORD>(calendar.tm_mon + 1);
  systemTime->wDayOfWeek = static_cast<WORD>(calendar.tm_wday);
  systemTime->wDay = static_cast<WORD>(calendar.tm_mday);
  systemTime->wHour = static_cast<WORD>(calendar.tm_hour);
  systemTime->wMinute = static_cast<WORD>(calendar.tm_min);
  systemTime->wSecond = static_cast<WORD>(calendar.tm_sec);
  // 10000 steps make a millisecond, so the largest remainder, 9999999, gives 999.
  systemTime->wMilliseconds = static_cast<WORD>(rest / 10000);
  return TRUE;
}

namespace compat {
bool SetFileLastWriteTime(const char *windowsPath, const FILETIME &time) {
  auto resolved = ResolvePath(windowsPath);
  if (!resolved)
    return false;
  int64_t seconds, rest;
  Split(Ticks(time), seconds, rest);
  // The access time stays as it is. The remainder times 100 is at most 999999900, within the range
  // allowed for nanoseconds.
  timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), static_cast<long>(rest * 100)}};
  return utimensat(AT_FDCWD, resolved->hostPath.c_str(), times, 0) == 0;
}
} // namespace compat
