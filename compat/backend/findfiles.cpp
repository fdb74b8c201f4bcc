#include "win32/findfiles.h"
#include "backend/kernel_object.h"
#include "backend/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
// A search is a handle like any other, so a stray CloseHandle on it is harmless.
class FileSearch : public compat::KernelObject {
public:
  std::string folder; // host path
  std::vector<std::string> names;
  size_t next = 0;
};

void Fill(const FileSearch &search, const std::string &name, WIN32_FIND_DATAA *data) {
  struct stat st {};
  bool known = stat((search.folder + "/" + name).c_str(), &st) == 0;
  uint64_t size = known && !S_ISDIR(st.st_mode) ? static_cast<uint64_t>(st.st_size) : 0;
  data->dwFileAttributes = known && S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
  data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
  data->nFileSizeLow = static_cast<DWORD>(size);
  std::snprintf(data->cFileName, sizeof data->cFileName, "%s", name.c_str());
}

FileSearch *SearchOf(HANDLE handle) { return dynamic_cast<FileSearch *>(compat::KernelObject::FromHandle(handle)); }

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
} // namespace

namespace compat {
bool MatchesWildcard(const char *name, const char *pattern) {
  // Iterative matching with one backtrack point: linear in practice, never recursive.
  const char *star = nullptr, *resume = nullptr;
  while (*name) {
    if (*pattern == '?' || (*pattern && *pattern != '*' && Lower(*pattern) == Lower(*name))) {
      ++name, ++pattern;
    } else if (*pattern == '*') {
      star = pattern++;
      resume = name;
    } else if (star) {
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*')
    ++pattern;
  return !*pattern;
}
} // namespace compat

HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA *data) {
  if (!pattern || !data) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::string whole = pattern;
  size_t cut = whole.find_last_of("\\/");
  std::string folder = cut == std::string::npos ? "." : whole.substr(0, cut);
  std::string namePattern = cut == std::string::npos ? whole : whole.substr(cut + 1);
  if (folder.empty() || folder.back() == ':')
    folder += '\\';
  auto resolved = compat::ResolvePath(folder.c_str());
  DIR *dir = resolved ? opendir(resolved->hostPath.c_str()) : nullptr;
  if (!dir) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  auto *search = new FileSearch;
  search->folder = resolved->hostPath;
  while (dirent *entry = readdir(dir))
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0 &&
        compat::MatchesWildcard(entry->d_name, namePattern.c_str()))
      search->names.emplace_back(entry->d_name);
  closedir(dir);
  if (search->names.empty()) {
    search->Release();
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  std::sort(search->names.begin(), search->names.end());
  Fill(*search, search->names[search->next++], data);
  return search->Publish();
}

BOOL FindNextFileA(HANDLE handle, WIN32_FIND_DATAA *data) {
  FileSearch *search = SearchOf(handle);
  if (!search || !data) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (search->next >= search->names.size()) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  Fill(*search, search->names[search->next++], data);
  return TRUE;
}

BOOL FindClose(HANDLE handle) {
  if (!SearchOf(handle)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return CloseHandle(handle);
}

BOOL RemoveDirectoryA(LPCSTR path) {
  auto resolved = compat::ResolvePath(path);
  if (!resolved || rmdir(resolved->hostPath.c_str()) != 0) {
    SetLastError(!resolved || errno == ENOENT ? ERROR_PATH_NOT_FOUND
                 : errno == ENOTEMPTY || errno == EEXIST ? ERROR_DIR_NOT_EMPTY
                                                         : ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return TRUE;
}
