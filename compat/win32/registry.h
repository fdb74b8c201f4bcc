// The registry, kept in a plain text file ("registry.txt") in the per-user folder.
// Every change is written through at once (temporary file, then rename).
#pragma once
#include "win32/handles.h"
#include "win32/types.h"
#include <string>

typedef struct HKEY__ *HKEY;
typedef HKEY *PHKEY;
typedef DWORD REGSAM;

#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)0x80000000u)
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)0x80000001u)
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)0x80000002u)
#define HKEY_USERS ((HKEY)(ULONG_PTR)0x80000003u)

#define REG_NONE 0
#define REG_SZ 1
#define REG_BINARY 3
#define REG_DWORD 4

#define REG_OPTION_NON_VOLATILE 0
#define REG_CREATED_NEW_KEY 1
#define REG_OPENED_EXISTING_KEY 2
#define KEY_QUERY_VALUE 0x0001u
#define KEY_SET_VALUE 0x0002u
#define KEY_READ 0x20019u
#define KEY_WRITE 0x20006u
#define KEY_ALL_ACCESS 0xF003Fu

#define ERROR_MORE_DATA 234
#define ERROR_KEY_DELETED 1018

// A null or empty value name is the key's default value. REG_SZ data is UTF-16 with its zero.
LONG RegOpenKeyExW(HKEY key, const WCHAR *subKey, DWORD options, REGSAM access, PHKEY result);
LONG RegCreateKeyExW(HKEY key, const WCHAR *subKey, DWORD reserved, WCHAR *keyClass, DWORD options,
                     REGSAM access, void *security, PHKEY result, LPDWORD disposition);
LONG RegQueryValueExW(HKEY key, const WCHAR *name, LPDWORD reserved, LPDWORD type, BYTE *data,
                      LPDWORD size);
LONG RegSetValueExW(HKEY key, const WCHAR *name, DWORD reserved, DWORD type, const BYTE *data, DWORD size);
LONG RegDeleteValueW(HKEY key, const WCHAR *name);
LONG RegDeleteKeyW(HKEY key, const WCHAR *subKey); // with everything below it
LONG RegCloseKey(HKEY key);

namespace compat {
// The registry file's full host path: "registry.txt" in the C: drive's folder.
std::string RegistryFilePath();
// Forgets what is in memory; the next call reads the file again.
void ReloadRegistry();
} // namespace compat

// Reading only, with Windows-1252 names; REG_SZ data comes back as Windows-1252 with its zero.
// Opening a key reads the file again when another program changed it.
LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
LONG RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, BYTE *data, LPDWORD size);
