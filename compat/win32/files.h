// Files with Windows paths, drive types and the drive table, the current directory
// and the error mode. Paths are mapped to host folders by the drive table: "Z:" is the
// host root, "C:" a writable per-user folder, and the data disc (default "D:") a folder
// reported as a CD-ROM drive. Names match without regard to case.
#pragma once
#include "win32/types.h"
#include <cstdio>
#include <string>
#include <vector>

#define DRIVE_UNKNOWN 0
#define DRIVE_NO_ROOT_DIR 1
#define DRIVE_REMOVABLE 2
#define DRIVE_FIXED 3
#define DRIVE_REMOTE 4
#define DRIVE_CDROM 5
#define DRIVE_RAMDISK 6

#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define FILE_ATTRIBUTE_READONLY 0x01u
#define FILE_ATTRIBUTE_DIRECTORY 0x10u
#define FILE_ATTRIBUTE_NORMAL 0x80u

#define SEM_FAILCRITICALERRORS 0x0001u
#define SEM_NOGPFAULTERRORBOX 0x0002u
#define SEM_NOOPENFILEERRORBOX 0x8000u

UINT GetDriveTypeA(LPCSTR rootPath);
UINT SetErrorMode(UINT mode);
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);
BOOL SetCurrentDirectoryA(LPCSTR path);
DWORD GetFileAttributesA(LPCSTR path);
// The host keeps no short names, so the short form of an existing path is the path
// itself; 0 when it does not exist, the size needed (with its zero) when it does not fit.
DWORD GetShortPathNameA(LPCSTR longPath, LPSTR shortPath, DWORD size);
BOOL CopyFileA(LPCSTR source, LPCSTR destination, BOOL failIfExists);
BOOL DeleteFileA(LPCSTR path);
#define MOVEFILE_REPLACE_EXISTING 0x1u
// Renames a file; with MOVEFILE_REPLACE_EXISTING an existing target is replaced at once,
// without it an existing target (made even by another process at that moment) is left
// alone and the call fails with ERROR_ALREADY_EXISTS.
BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags);
BOOL CreateDirectoryA(LPCSTR path, void *securityAttributes);

// The C library's descriptor functions as the system's code calls them.
int _fileno(FILE *file);
long _filelength(int descriptor);

namespace compat {
struct Drive {
  char letter;          // 'A' to 'Z'
  std::string hostPath; // host folder that is the drive's root
  UINT type;            // DRIVE_FIXED, DRIVE_CDROM, ...
};

// Replaces the drive table (tests use folders of their own). An empty table restores
// the default: Z: the host root, C: $VOK_C_DRIVE or ~/.local/share/gamedisc/c, and the
// entries of $VOK_DRIVES ("D=cdrom:/path;E=/path", type prefix optional, fixed by default).
void SetDriveTable(std::vector<Drive> drives);
std::vector<Drive> GetDriveTable();

// The host path of a Windows path (relative ones start at the current directory);
// existing names are found without regard to case. Empty when no drive maps it.
std::string HostPath(const char *windowsPath);
// The Windows path of a host path: under the drive with the longest matching root.
std::string WindowsPath(const std::string &hostPath);
// fopen with a Windows path; mode "wbx" creates the file only when no file has that name
// (ERROR_FILE_EXISTS when one has).
FILE *OpenFile(const char *windowsPath, const char *mode);
// The file's buffer written out and synced to the disk, so that a rename after it never
// names a file whose bytes a crash can lose; false (the last error set) on failure.
bool FlushFileToDisk(FILE *file);
} // namespace compat
