// A path split into directory, file name, base name and extension ('\\' read as '/'),
// with the file's attributes fetched on first use.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>

namespace ZANAPI {
class FilePath {
public:
  explicit FilePath(const std::string &path);

  const std::string &GetPath() const { return path_; }
  const std::string &GetDirectory();
  const std::string &GetFileName();
  const std::string &GetBaseName();
  const std::string &GetExtension();
  uint32_t GetSize();
  std::time_t GetModifyTime();
  bool Exists();
  bool IsReadOnly();

  bool Delete(bool force = false);
  bool SetReadOnly(bool on);

private:
  void SplitDirectory();
  void SplitExtension();
  void FetchAttributes();

  std::string path_, directory_, fileName_, baseName_, extension_;
  uint32_t size_ = 0;
  std::time_t modifyTime_ = 0;
  bool exists_ = false;
  bool readOnly_ = false;
  bool haveDirectory_ = false, haveExtension_ = false, haveAttributes_ = false;
};
} // namespace ZANAPI
