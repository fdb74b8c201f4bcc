// The process list of the process-status and VDM debug libraries. The system's own are the
// built-in libraries "PSAPI.DLL" and "VDMDBG.DLL" (LoadLibraryA, GetProcAddress); the routines
// are also here by name for libraries that pass them on. Each process is named by the file
// its own GetModuleFileNameA gives. There are no 16-bit tasks.
#pragma once
#include "win32/handles.h"

#define PROCESS_QUERY_INFORMATION 0x0400u
#define PROCESS_VM_READ 0x0010u

// Null with ERROR_INVALID_PARAMETER when no process has the id.
HANDLE OpenProcess(DWORD access, BOOL inheritHandle, DWORD processId);

typedef BOOL (*EnumProcessesProc)(DWORD *ids, DWORD bytes, DWORD *bytesReturned);
typedef BOOL (*EnumProcessModulesProc)(HANDLE process, HMODULE *modules, DWORD bytes, DWORD *bytesNeeded);
typedef DWORD (*GetModuleFileNameExAProc)(HANDLE process, HMODULE module, LPSTR name, DWORD size);
typedef BOOL (*TaskEnumProcEx)(DWORD threadId, WORD module, WORD task, const char *moduleName, const char *fileName,
                               LPARAM data);
typedef INT (*VDMEnumTaskWOWExProc)(DWORD processId, TaskEnumProcEx callback, LPARAM data);

namespace compat {
// Fills ids (bytes / 4 of them) in the system's order; bytesReturned is what was filled.
BOOL EnumProcesses(DWORD *ids, DWORD bytes, DWORD *bytesReturned);
// A process has one module, its program.
BOOL EnumProcessModules(HANDLE process, HMODULE *modules, DWORD bytes, DWORD *bytesNeeded);
// The process's program as a Windows path: its module-file override ($VOK_MODULE_FILE) when
// it has one, else its executable; cut to size - 1 as the system does; 0 when unreadable.
DWORD GetModuleFileNameExA(HANDLE process, HMODULE module, LPSTR name, DWORD size);
// No process runs 16-bit tasks: 0.
INT VDMEnumTaskWOWEx(DWORD processId, TaskEnumProcEx callback, LPARAM data);
} // namespace compat
