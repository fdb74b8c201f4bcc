// A file written whole to a temporary file of its own beside its target, synced to the
// disk and only then renamed into place: a reader, another copy of the program or a crash
// sees the old file or the new one, never a part of either, and two writers never share a
// temporary file.
#pragma once
#include "win32/types.h"

#include <cstddef>
#include <string>

class WholeFileWrite {
public:
  WholeFileWrite() = default;
  ~WholeFileWrite(); // a temporary file that was not placed is deleted
  WholeFileWrite(const WholeFileWrite &) = delete;
  WholeFileWrite &operator=(const WholeFileWrite &) = delete;

  // 0 once the bytes are on the disk in a new temporary file beside `path`; else the error.
  DWORD Write(const char *path, const void *bytes, size_t size);
  // 0 once the written file bears the name `path` (in the folder given to Write). Without
  // `replace` an existing file of that name is left alone and ERROR_ALREADY_EXISTS given:
  // the same bytes can then be placed under another name.
  DWORD Place(const char *path, bool replace);

private:
  std::string temporary_;
};

// Write and Place(path, true) in one: the file replaced, or the error and the old file kept.
DWORD ReplaceWholeFile(const char *path, const void *bytes, size_t size);
