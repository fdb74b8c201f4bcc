// Whole-file writes of the data-set builder: the bytes go to a file of the builder's own
// beside the target, which is renamed over the target only once every byte is written and
// flushed, so a failed or killed write leaves the old file as it was.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace discbuilder {
// The builder's own name for a file it is still writing in place of TARGET: of this run
// alone, so two runs over one folder never write into one file.
inline std::filesystem::path PartialPath(const std::filesystem::path &target) {
  std::filesystem::path partial = target;
  partial += ".discbuilder-" + std::to_string(getpid()) + "-part";
  return partial;
}

// Puts the finished PARTIAL in place of TARGET; an error text or "". PARTIAL goes either way.
inline std::string CommitPartial(const std::filesystem::path &partial, const std::filesystem::path &target) {
  std::error_code error;
  std::filesystem::rename(partial, target, error);
  if (!error)
    return "";
  std::filesystem::remove(partial, error);
  return "cannot write " + target.string();
}

// Writes SIZE bytes at BYTES as TARGET (its folders made); an error text or "".
inline std::string WriteWholeFile(const std::filesystem::path &target, const void *bytes, size_t size) {
  std::error_code ignored;
  std::filesystem::create_directories(target.parent_path(), ignored);
  const std::filesystem::path partial = PartialPath(target);
  FILE *file = std::fopen(partial.c_str(), "wb");
  if (!file)
    return "cannot write " + target.string();
  bool written = (size == 0 || std::fwrite(bytes, 1, size, file) == size) && std::fflush(file) == 0 &&
                 fsync(fileno(file)) == 0;
  written = std::fclose(file) == 0 && written;
  if (!written) {
    std::filesystem::remove(partial, ignored);
    return "cannot write " + target.string();
  }
  return CommitPartial(partial, target);
}

inline std::string WriteWholeFile(const std::filesystem::path &target, const std::string &text) {
  return WriteWholeFile(target, text.data(), text.size());
}
} // namespace discbuilder
