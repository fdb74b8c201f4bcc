// Resources that our build embeds in a program, found by number and type (the same
// table as the handheld calls of wince/resources.h).
#pragma once
#include "win32/types.h"
#include <cstddef>

typedef struct HRSRC__ *HRSRC;
typedef HANDLE HGLOBAL;

#ifndef MAKEINTRESOURCEA
#define MAKEINTRESOURCEA(i) ((LPSTR)(ULONG_PTR)((WORD)(i)))
#endif
#ifndef IS_INTRESOURCE
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)
#endif
#ifndef RT_RCDATA
#define RT_RCDATA MAKEINTRESOURCEA(10)
#endif

// Names and types are numbers (MAKEINTRESOURCEA); the module is the program itself.
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);
BOOL FreeResource(HGLOBAL data);

namespace compat {
// Called by the generated resource sources of a program before main; the bytes stay
// where they are. A second entry of one type and id replaces the first.
void AddEmbeddedResource(WORD type, WORD id, const void *data, size_t size);
} // namespace compat
