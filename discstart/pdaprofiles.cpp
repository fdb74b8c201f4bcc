/*
 * Loads the install library on demand and keeps its module and three entry points in one static
 * record that the functions here share. The public calls that need the library first ask it for
 * the number of profiles and go on only if that is positive, which also proves that the library is
 * loaded. Releasing it clears the record, so pointers into the unloaded module are not kept.
 */
#include "discstart/pdaprofiles.h"
#include "win32/library.h"

namespace {
typedef int (*CountProfiles)();
typedef int (*ProfileName)(int index, char *buffer, int *size);
typedef int (*InstallFile)(const char *profile, const char *file);

// A set module means that all three entry points are set as well, so callers test the module
// alone.
struct InstallLibrary {
  HMODULE module = nullptr;
  CountProfiles count = nullptr;
  ProfileName name = nullptr;
  InstallFile install = nullptr;
};

InstallLibrary library;

const InstallLibrary *Library() {
  if (library.module)
    return &library;
  HMODULE module = LoadLibraryA("INSTAIDE.dll");
  if (!module)
    return nullptr;
  // The functions are looked up by ordinal, not by name: 101 counts, 102 names and 103 installs.
  library.count = reinterpret_cast<CountProfiles>(GetProcAddress(module, MAKEINTRESOURCEA(101)));
  library.name = reinterpret_cast<ProfileName>(GetProcAddress(module, MAKEINTRESOURCEA(102)));
  library.install = reinterpret_cast<InstallFile>(GetProcAddress(module, MAKEINTRESOURCEA(103)));
  // A library that lacks one of the three is unloaded and treated as missing. The reset also drops
  // the pointers that were found.
  if (!library.count || !library.name || !library.install) {
    FreeLibrary(module);
    library = {};
    return nullptr;
  }
  // Set last, because Library() takes a set module as proof that the record is complete.
  library.module = module;
  return &library;
}

// Asks the library at each call and stores nothing, so a profile added meanwhile shows up. A
// missing library counts as 0.
int CountOnce() {
  const InstallLibrary *library = Library();
  return library ? library->count() : 0;
}
} // namespace

bool HasPdaProfiles() { return CountOnce() > 0; }

// A count of zero or less comes back as 0; otherwise the library is asked a second time and that
// answer is returned.
int GetPdaProfileCount() { return CountOnce() <= 0 ? 0 : Library()->count(); }

// The index is handed on without a range check. The size travels in a local copy because the
// library takes it by pointer, and a positive result means success.
bool GetPdaProfileName(int index, char *buffer, int size) {
  if (!buffer || size <= 0 || CountOnce() <= 0)
    return false;
  int capacity = size;
  return Library()->name(index, buffer, &capacity) > 0;
}

// Here the library reports success with 0, unlike the name lookup. Null texts are passed on as
// empty ones.
bool InstallPdaFile(const char *profile, const char *file) {
  if (CountOnce() <= 0)
    return false;
  return Library()->install(profile ? profile : "", file ? file : "") == 0;
}

void ReleasePdaLibrary() {
  if (library.module)
    FreeLibrary(library.module);
  library = {};
}
