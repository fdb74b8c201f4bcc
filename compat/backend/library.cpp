/*
 * Loads libraries by Windows rules on a POSIX host. An HMODULE here is one of three things: the
 * address of a built-in table entry, a data module, or a dlopen handle. LoadLibraryA picks the
 * kind, and GetProcAddress and FreeLibrary must tell the kinds apart again before they hand a
 * module to dlsym or dlclose.
 */
#include "win32/library.h"
#include "backend/data_module.h"
#include "backend/paths.h"
#include "win32/files.h"
#include "win32/process.h"
#include "win32/psapi.h"

#include <dlfcn.h>
#include <strings.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {
// The system's own libraries that the stand-in provides: a name and its routines.
struct SystemRoutine {
  const char *name;
  FARPROC address;
};
// The entry's address serves as the module handle, so entries must not move. Unused routine slots
// have null names, which the lookup skips.
struct SystemLibrary {
  const char *name;
  SystemRoutine routines[4];
};
const SystemLibrary kSystemLibraries[] = {
    {"PSAPI.DLL",
     {{"EnumProcesses", reinterpret_cast<FARPROC>(&compat::EnumProcesses)},
      {"EnumProcessModules", reinterpret_cast<FARPROC>(&compat::EnumProcessModules)},
      {"GetModuleFileNameExA", reinterpret_cast<FARPROC>(&compat::GetModuleFileNameExA)},
      {nullptr, nullptr}}},
    {"VDMDBG.DLL", {{"VDMEnumTaskWOWEx", reinterpret_cast<FARPROC>(&compat::VDMEnumTaskWOWEx)}, {nullptr, nullptr}}},
};

const SystemLibrary *SystemLibraryNamed(const std::string &name) {
  for (const SystemLibrary &library : kSystemLibraries)
    if (strcasecmp(library.name, name.c_str()) == 0)
      return &library;
  return nullptr;
}

// Compares addresses only and does not read through module, which may be a handle of another kind.
const SystemLibrary *AsSystemLibrary(HMODULE module) {
  for (const SystemLibrary &library : kSystemLibraries)
    if (reinterpret_cast<const void *>(&library) == reinterpret_cast<const void *>(module))
      return &library;
  return nullptr;
}

// A Windows module is read as data only; our own libraries are the host's shared objects.
void *OpenHostFile(const std::string &hostPath) {
  if (hostPath.empty() || access(hostPath.c_str(), R_OK) != 0)
    return nullptr;
  bool isModule = false;
  if (HMODULE data = compat::LoadDataModule(hostPath, &isModule))
    return data;
  // A file recognised as a Windows module that did not load is not tried as a shared object.
  if (isModule)
    return nullptr;
  return dlopen(hostPath.c_str(), RTLD_NOW | RTLD_LOCAL);
}

std::string FolderOf(const std::string &path, char separator) {
  const size_t cut = path.find_last_of(separator);
  // The separator is kept, so "C:\APP\GAME.EXE" gives "C:\APP\" and a name can be appended
  // directly. Without a separator the result is empty.
  return cut == std::string::npos ? "" : path.substr(0, cut + 1);
}

// A bare name is looked for as the platform does: beside the program (its module file),
// then in the current folder; then by the host's own rules (the program's run path).
void *OpenBareName(const std::string &name) {
  char module[1024] = {};
  const DWORD n = GetModuleFileNameA(nullptr, module, sizeof module);
  // A length that fills the buffer may mean a cut-off path, so the program's folder is then
  // skipped.
  if (n > 0 && n < sizeof module)
    if (void *found = OpenHostFile(compat::HostPath((FolderOf(module, '\\') + name).c_str())))
      return found;
  if (void *found = OpenHostFile(compat::HostPath(name.c_str())))
    return found;
  return dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
}
} // namespace

HMODULE LoadLibraryA(LPCSTR name) {
  if (!name || !*name)
    return nullptr;
  std::string path = name;
  // Only a name without folder or drive can mean a built-in library; the comparison ignores case.
  if (path.find_first_of("\\/:") == std::string::npos) {
    if (const SystemLibrary *system = SystemLibraryNamed(path))
      return reinterpret_cast<HMODULE>(const_cast<SystemLibrary *>(system));
    return reinterpret_cast<HMODULE>(OpenBareName(path));
  }
  // If the path does not resolve, it is used as it was given.
  if ((path.size() > 2 && path[1] == ':') || path.find('\\') != std::string::npos)
    if (auto resolved = compat::ResolvePath(name))
      path = resolved->hostPath;
  // For a readable file the answer of OpenHostFile is final, even when null; dlopen gets the path
  // only when no such file can be read.
  if (access(path.c_str(), R_OK) == 0)
    return reinterpret_cast<HMODULE>(OpenHostFile(path));
  return reinterpret_cast<HMODULE>(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  // Data modules have no routines to call.
  if (!module || !name || compat::LiveDataModule(module))
    return nullptr;
  const auto value = reinterpret_cast<uintptr_t>(name);
  if (const SystemLibrary *system = AsSystemLibrary(module)) {
    // A value up to 0xFFFF is an ordinal, not a pointer, so it must not reach strcmp. Built-in
    // libraries have names only.
    for (const SystemRoutine &routine : system->routines)
      if (routine.name && value > 0xFFFF && std::strcmp(routine.name, name) == 0)
        return routine.address;
    return nullptr;
  }
  // Ordinal 7 is looked up as "Ordinal7".
  if (value <= 0xFFFF) // an ordinal: our libraries export it as "OrdinalN"
    return reinterpret_cast<FARPROC>(dlsym(module, ("Ordinal" + std::to_string(value)).c_str()));
  return reinterpret_cast<FARPROC>(dlsym(module, name));
}

BOOL FreeLibrary(HMODULE module) {
  // Built-in entries are static and need no release. Data modules are tried next, so that only the
  // remaining handles go to dlclose.
  if (AsSystemLibrary(module) || compat::FreeDataModule(module))
    return TRUE;
  return module && dlclose(module) == 0 ? TRUE : FALSE;
}
