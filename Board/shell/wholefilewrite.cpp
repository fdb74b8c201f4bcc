/*
 * Writes the bytes to a temporary file beside the target, flushes and closes it, then renames it
 * to the target. The member temporary_ names the file that the object must still delete: Write
 * sets it, a successful Place clears it, and the destructor deletes what is left. Write must
 * therefore succeed before Place.
 */
#include "shell/wholefilewrite.h"
#include "win32/files.h"
#include "win32/handles.h"
#include "win32/process.h"

#include <atomic>
#include <cstdio>

namespace {
std::atomic<unsigned> writesStarted{0};

// "<path>.<process>-<count>.new": its own for each write of each process; a name left by
// a killed process whose number came back is skipped by the exclusive create.
std::string TemporaryName(const char *path, unsigned count) {
  char suffix[48];
  std::snprintf(suffix, sizeof suffix, ".%lx-%x.new", static_cast<unsigned long>(GetCurrentProcessId()), count);
  return std::string(path) + suffix;
}

// Callers read 0 as success, so a failure that left no code gets the fallback.
DWORD LastErrorOr(DWORD fallback) { return GetLastError() ? GetLastError() : fallback; }
} // namespace

WholeFileWrite::~WholeFileWrite() {
  if (!temporary_.empty())
    DeleteFileA(temporary_.c_str());
}

DWORD WholeFileWrite::Write(const char *path, const void *bytes, size_t size) {
  if (!temporary_.empty()) {
    DeleteFileA(temporary_.c_str());
    temporary_.clear();
  }
  FILE *file = nullptr;
  std::string name;
  // Only a name already taken is tried again, with the next count; another error ends the loop.
  for (int attempt = 0; attempt < 100 && !file; ++attempt) {
    name = TemporaryName(path, writesStarted++);
    SetLastError(0);
    file = compat::OpenFile(name.c_str(), "wbx");
    if (!file && GetLastError() != ERROR_FILE_EXISTS)
      break;
  }
  if (!file)
    return LastErrorOr(ERROR_ACCESS_DENIED);
  // Set only once the file is open, so that a file made by another writer is not deleted.
  temporary_ = name;
  bool ok = size == 0 || std::fwrite(bytes, 1, size, file) == size;
  ok = ok && compat::FlushFileToDisk(file);
  DWORD error = ok ? 0 : LastErrorOr(ERROR_DISK_FULL);
  if (std::fclose(file) != 0 && !error)
    error = ERROR_DISK_FULL;
  if (error) {
    DeleteFileA(temporary_.c_str());
    temporary_.clear();
  }
  return error;
}

DWORD WholeFileWrite::Place(const char *path, bool replace) {
  if (temporary_.empty())
    return ERROR_INVALID_HANDLE;
  SetLastError(0);
  if (!MoveFileExA(temporary_.c_str(), path, replace ? MOVEFILE_REPLACE_EXISTING : 0))
    return LastErrorOr(ERROR_ACCESS_DENIED);
  // Kept when the move fails, so that Place can be called again with another name.
  temporary_.clear();
  return 0;
}

DWORD ReplaceWholeFile(const char *path, const void *bytes, size_t size) {
  WholeFileWrite file;
  DWORD error = file.Write(path, bytes, size);
  return error ? error : file.Place(path, true);
}
