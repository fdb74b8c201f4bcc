// The program's resources, embedded at build time (tools/rescompile writes the table of a
// program from its resource script in data/ and registers it before main runs).
// Resources are found by numeric or string type and numeric or string name; the module
// handle is not looked at: every program has one table.
#pragma once
#include "win32/gdi.h"

typedef struct HRSRC__ *HRSRC;
typedef HANDLE HGLOBAL;

#define MAKEINTRESOURCEW(i) ((const WCHAR *)(ULONG_PTR)(WORD)(i))
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)
#define RT_BITMAP MAKEINTRESOURCEW(2)
#define RT_MENU MAKEINTRESOURCEW(4)
#define RT_DIALOG MAKEINTRESOURCEW(5)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_RCDATA MAKEINTRESOURCEW(10)

HRSRC FindResourceW(HMODULE module, const WCHAR *name, const WCHAR *type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);
// Copies at most size - 1 units and the zero; answers the units copied (0 when missing).
int LoadStringW(HINSTANCE instance, UINT id, WCHAR *buffer, int size);
// An RT_BITMAP resource (a packed device-independent bitmap of 8 or 32 bits) as a
// bitmap compatible with the screen.
HBITMAP LoadBitmapW(HINSTANCE instance, const WCHAR *name);

namespace compat {
struct ResourceEntry {
  const char *typeName; // null for a numeric type
  WORD typeId;
  const char *name; // null for a numeric name
  WORD id;
  const BYTE *data;
  DWORD size;
};
// Adds a program's table (kept by pointer; tables are static data).
void RegisterResources(const ResourceEntry *entries, size_t count);
// The lowest numeric name of a numeric type among the program's resources; 0 for none.
WORD FirstResourceId(WORD typeId);
// The size of the resource whose data starts at the pointer; 0 when it is none.
DWORD ResourceSizeOf(const void *data);
} // namespace compat
