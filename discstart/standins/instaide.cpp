// The handheld install library, a stand-in: its profiles are the folders under "Profiles"
// in the synchronisation software's folder (the "InstalledDir" of its key), and installing
// a file to a profile copies it into that profile's folder under its bare name. It calls
// the loading program's own file and registry routines, so every path goes through the
// launcher's drive table and current folder.
#include "win32/files.h"
#include "win32/findfiles.h"
#include "win32/registry.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {
std::string ProfilesFolder() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows CE Services", 0, KEY_QUERY_VALUE, &key) !=
      ERROR_SUCCESS)
    return "";
  char value[2048] = {};
  DWORD size = sizeof value - 1, type = REG_NONE;
  const LONG rc = RegQueryValueExA(key, "InstalledDir", nullptr, &type, reinterpret_cast<BYTE *>(value), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || type != REG_SZ || !value[0])
    return "";
  std::string folder = value;
  if (folder.back() != '\\')
    folder += '\\';
  return folder + "Profiles\\";
}

std::vector<std::string> Profiles(const std::string &folder) {
  std::vector<std::string> names;
  if (folder.empty())
    return names;
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA((folder + "*").c_str(), &data);
  if (search == INVALID_HANDLE_VALUE)
    return names;
  do
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      names.push_back(data.cFileName);
  while (FindNextFileA(search, &data));
  FindClose(search);
  return names;
}

bool SameName(const std::string &a, const char *b) {
  if (a.size() != std::strlen(b))
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

const char *BareName(const char *path) {
  const char *name = path;
  for (const char *c = path; *c; ++c)
    if (*c == '\\' || *c == '/' || *c == ':')
      name = c + 1;
  return name;
}
} // namespace

extern "C" {
// The number of profiles.
__attribute__((visibility("default"))) int Ordinal101() {
  return static_cast<int>(Profiles(ProfilesFolder()).size());
}

// The name of profile `index` (in name order) into the buffer of *size bytes; 1 when written.
__attribute__((visibility("default"))) int Ordinal102(int index, char *buffer, int *size) {
  if (!buffer || !size || index < 0)
    return 0;
  const std::vector<std::string> names = Profiles(ProfilesFolder());
  if (index >= static_cast<int>(names.size()) || static_cast<int>(names[index].size()) >= *size)
    return 0;
  std::memcpy(buffer, names[index].c_str(), names[index].size() + 1);
  *size = static_cast<int>(names[index].size());
  return 1;
}

// Copies the file into the named profile's folder; 0 when it was installed. Only a profile
// that exists is a target, so a name never reaches another folder.
__attribute__((visibility("default"))) int Ordinal103(const char *profile, const char *file) {
  if (!profile || !*profile || !file || !*BareName(file))
    return 1;
  const std::string folder = ProfilesFolder();
  for (const std::string &name : Profiles(folder))
    if (SameName(name, profile))
      return CopyFileA(file, (folder + name + "\\" + BareName(file)).c_str(), FALSE) ? 0 : 2;
  return 3;
}
}
