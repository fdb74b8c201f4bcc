#include "win32/library.h"
#include "backend/paths.h"

#include <dlfcn.h>

#include <cstdint>
#include <string>

HMODULE LoadLibraryA(LPCSTR name) {
  if (!name || !*name)
    return nullptr;
  std::string path = name;
  if (path.size() > 2 && path[1] == ':')
    if (auto resolved = compat::ResolvePath(name))
      path = resolved->hostPath;
  return reinterpret_cast<HMODULE>(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  if (!module || !name)
    return nullptr;
  const auto value = reinterpret_cast<uintptr_t>(name);
  if (value <= 0xFFFF) // an ordinal: our libraries export it as "OrdinalN"
    return reinterpret_cast<FARPROC>(dlsym(module, ("Ordinal" + std::to_string(value)).c_str()));
  return reinterpret_cast<FARPROC>(dlsym(module, name));
}

BOOL FreeLibrary(HMODULE module) { return module && dlclose(module) == 0 ? TRUE : FALSE; }
