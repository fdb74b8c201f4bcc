// Searching a folder for the files whose names match a pattern ("*" any run of
// characters, "?" one; without regard to case), and removing an empty folder.
#pragma once
#include "win32/types.h"

struct WIN32_FIND_DATAA {
  DWORD dwFileAttributes;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  CHAR cFileName[MAX_PATH];
};

// The first match of "folder\pattern", or INVALID_HANDLE_VALUE (ERROR_FILE_NOT_FOUND)
// when nothing matches. Matches come in name order; the folder is read once, here.
HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA *data);
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA *data); // FALSE with ERROR_NO_MORE_FILES at the end
BOOL FindClose(HANDLE search);
// Only an empty folder is removed.
BOOL RemoveDirectoryA(LPCSTR path);

#define ERROR_NO_MORE_FILES 18
#define ERROR_DIR_NOT_EMPTY 145
