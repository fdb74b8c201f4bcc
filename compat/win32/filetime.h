// A file's attributes with its size and times, and file times as calendar dates.
#pragma once
#include "win32/sysinfo.h"

enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard, GetFileExMaxInfoLevel };

struct WIN32_FILE_ATTRIBUTE_DATA {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
};

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth; // 1 January
  WORD wDayOfWeek; // 0 Sunday
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};
typedef SYSTEMTIME *LPSYSTEMTIME;

// Only GetFileExInfoStandard, into a WIN32_FILE_ATTRIBUTE_DATA.
BOOL GetFileAttributesExA(LPCSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID information);
// By the host's time zone (TZ) at that moment, summer time included.
BOOL FileTimeToLocalFileTime(const FILETIME *universal, LPFILETIME local);
// Fails for a time past the year 30827, as the system's own does.
BOOL FileTimeToSystemTime(const FILETIME *time, LPSYSTEMTIME systemTime);

namespace compat {
// Tests: sets a file's last-write time (a UTC file time).
bool SetFileLastWriteTime(const char *windowsPath, const FILETIME &time);
} // namespace compat
