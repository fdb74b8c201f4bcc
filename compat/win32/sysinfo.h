// System time, free disk space and character-set conversion.
#pragma once
#include "win32/types.h"

typedef WCHAR *LPWSTR;
typedef const WCHAR *LPCWSTR;
typedef BOOL *LPBOOL;

struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};
typedef FILETIME *LPFILETIME;

// 100-nanosecond intervals since 1601-01-01 (UTC).
void GetSystemTimeAsFileTime(LPFILETIME time);

// A null root means the current folder's file system. Counts that do not fit 32 bits are capped.
BOOL GetDiskFreeSpaceA(LPCSTR rootPath, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector,
                       LPDWORD freeClusters, LPDWORD totalClusters);

// The system's texts are Windows-1252, which is also the ANSI code page here.
#define CP_ACP 0
#define CP_WINDOWS1252 1252

// Counts of -1 mean zero-terminated (the terminator is converted and counted); an output
// size of 0 asks for the size needed. Unknown code pages and short output buffers give 0.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int byteCount, LPWSTR out, int outCount);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int charCount, LPSTR out, int outCount,
                        LPCSTR defaultChar, LPBOOL usedDefaultChar);

#define VER_PLATFORM_WIN32_WINDOWS 1
#define VER_PLATFORM_WIN32_NT 2
struct OSVERSIONINFOA {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion, dwMinorVersion, dwBuildNumber, dwPlatformId;
  char szCSDVersion[128];
};
// The system is of the NT family (5.1); false when the record's size is not set right.
BOOL GetVersionExA(OSVERSIONINFOA *info);
