// LundarUpPsapi.dll, the process-status library that the restarter loads from its own
// folder: the three routines by their names, over the loading program's process list.
#include "win32/psapi.h"

#define LUNDARUP_EXPORT extern "C" __attribute__((visibility("default")))

LUNDARUP_EXPORT BOOL EnumProcesses(DWORD *ids, DWORD bytes, DWORD *bytesReturned) {
  return compat::EnumProcesses(ids, bytes, bytesReturned);
}

LUNDARUP_EXPORT BOOL EnumProcessModules(HANDLE process, HMODULE *modules, DWORD bytes, DWORD *bytesNeeded) {
  return compat::EnumProcessModules(process, modules, bytes, bytesNeeded);
}

LUNDARUP_EXPORT DWORD GetModuleFileNameExA(HANDLE process, HMODULE module, LPSTR name, DWORD size) {
  return compat::GetModuleFileNameExA(process, module, name, size);
}
