// Private profile files: our own reader and writer. Sections and keys match without
// regard to case; writes keep every other line (comments, blank lines, order) as it was
// and replace the file through a temporary file.
#pragma once
#include "win32/types.h"

// A null key lists the section's keys, a null section the file's sections, each name
// ending in a zero and the list in a second zero. Gives the characters copied.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                               DWORD size, LPCSTR fileName);
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
// A null value removes the key, a null key the whole section.
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
