// Files opened as handles: reads, writes, sizes, times and temporary file names.
#pragma once
#include "win32/handles.h"
#include "win32/sysinfo.h"

#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 0x1u
#define FILE_SHARE_WRITE 0x2u
#define CREATE_NEW 1u
#define CREATE_ALWAYS 2u
#define OPEN_EXISTING 3u
#define OPEN_ALWAYS 4u
#define TRUNCATE_EXISTING 5u
#define FILE_FLAG_SEQUENTIAL_SCAN 0x08000000u
#define INVALID_FILE_SIZE 0xFFFFFFFFu

// Access 0 opens for the attributes and times only (folders too). Sharing is not
// enforced: the host has no mandatory locks.
HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD shareMode, void *securityAttributes,
                   DWORD disposition, DWORD flagsAndAttributes, HANDLE templateFile);
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, void *overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, void *overlapped);
DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh);
// Null times are neither read nor changed.
BOOL GetFileTime(HANDLE file, LPFILETIME creation, LPFILETIME lastAccess, LPFILETIME lastWrite);
BOOL SetFileTime(HANDLE file, const FILETIME *creation, const FILETIME *lastAccess, const FILETIME *lastWrite);

// "C:\Temp\" (made when missing), with its final backslash; the length copied, or the
// size needed when the buffer is too small.
DWORD GetTempPathA(DWORD size, LPSTR buffer);
// With unique 0: makes a new empty file <folder>\<first 3 of prefix><hex>.tmp, created
// exclusively, and returns its number (0 on failure). Otherwise only builds the name.
UINT GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR tempFileName);
