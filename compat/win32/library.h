// Loading a library at run time and finding its routines by name.
#pragma once
#include "win32/types.h"

typedef void (*FARPROC)();

// A Windows path goes through the drive table ("Z:\usr\lib\x.so"). A bare name is found
// beside the program (its module file's folder), in the current folder, then by the
// host's rules. A library that calls these Win32 routines shares the
// loading program's: programs that load ours export their symbols. The system's "PSAPI.DLL"
// and "VDMDBG.DLL" are built in (win32/psapi.h). A Windows module (a file that starts with
// "MZ" and has a PE header) is loaded as data only: its bitmaps, icons and strings are found
// by number (win32/user.h), it has no routines, and nothing in it is ever run.
HMODULE LoadLibraryA(LPCSTR name);
// A name below 0x10000 is an ordinal N (MAKEINTRESOURCEA), exported as the symbol "OrdinalN".
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
BOOL FreeLibrary(HMODULE module);

#define MAKEINTRESOURCEA(i) ((LPSTR)(ULONG_PTR)((WORD)(i)))
