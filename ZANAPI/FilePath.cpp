/*
 * Keeps text parsing apart from disk access: the name's parts come from the path string alone,
 * while size, time, existence and read-only state come from one cached look at the disk. The
 * getters first run a private helper, which returns at once when its flag is set. Changes made to
 * the file elsewhere go unseen while that cache holds.
 */
#include "ZANAPI/FilePath.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace ZANAPI {
namespace {
constexpr fs::perms kWriteBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
}

FilePath::FilePath(const std::string &path) : path_(path) { std::replace(path_.begin(), path_.end(), '\\', '/'); }

void FilePath::SplitDirectory() {
  if (haveDirectory_)
    return;
  // "a/b/c.txt" gives "a/b" and "c.txt"; "/c.txt" gives an empty directory, just like a bare
  // "c.txt".
  size_t slash = path_.rfind('/');
  directory_ = slash == std::string::npos ? std::string() : path_.substr(0, slash);
  fileName_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
  haveDirectory_ = true;
}

void FilePath::SplitExtension() {
  if (haveExtension_)
    return;
  SplitDirectory();
  // Searching only the file name keeps dots in directories out of it. "b.tar.gz" gives "b.tar" and
  // "gz"; ".cfg" gives an empty base name.
  size_t dot = fileName_.rfind('.');
  baseName_ = dot == std::string::npos ? fileName_ : fileName_.substr(0, dot);
  extension_ = dot == std::string::npos ? std::string() : fileName_.substr(dot + 1);
  haveExtension_ = true;
}

void FilePath::FetchAttributes() {
  if (haveAttributes_)
    return;
  // Set before the look-up, so a missing file is remembered too and not asked for again.
  haveAttributes_ = true;
  std::error_code error;
  fs::file_status status = fs::status(path_, error);
  if (error || !fs::exists(status))
    return;
  exists_ = true;
  readOnly_ = (status.permissions() & fs::perms::owner_write) == fs::perms::none;
  uintmax_t size = fs::is_regular_file(status) ? fs::file_size(path_, error) : 0;
  size_ = error ? 0 : static_cast<uint32_t>(size);
  auto written = fs::last_write_time(path_, error);
  if (!error)
    modifyTime_ = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
}

const std::string &FilePath::GetDirectory() {
  SplitDirectory();
  return directory_;
}

const std::string &FilePath::GetFileName() {
  SplitDirectory();
  return fileName_;
}

const std::string &FilePath::GetBaseName() {
  SplitExtension();
  return baseName_;
}

const std::string &FilePath::GetExtension() {
  SplitExtension();
  return extension_;
}

uint32_t FilePath::GetSize() {
  FetchAttributes();
  return size_;
}

std::time_t FilePath::GetModifyTime() {
  FetchAttributes();
  return modifyTime_;
}

bool FilePath::Exists() {
  FetchAttributes();
  return exists_;
}

bool FilePath::IsReadOnly() {
  FetchAttributes();
  return readOnly_;
}

bool FilePath::SetReadOnly(bool on) {
  std::error_code error;
  fs::permissions(path_, kWriteBits, on ? fs::perm_options::remove : fs::perm_options::add, error);
  // Keeps an already fetched state in step; without one, the next query reads it from disk.
  if (!error && haveAttributes_)
    readOnly_ = on;
  return !error;
}

bool FilePath::Delete(bool force) {
  if (force && IsReadOnly())
    SetReadOnly(false);
  std::error_code error;
  bool removed = fs::remove(path_, error);
  if (removed)
    haveAttributes_ = false;
  return removed && !error;
}
} // namespace ZANAPI
