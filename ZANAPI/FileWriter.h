// Writes bytes and little-endian fields to a file; failures throw FileWriterException.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace ZANAPI {
class FileWriter {
public:
  FileWriter() = default;
  FileWriter(const FileWriter &) = delete;
  FileWriter &operator=(const FileWriter &) = delete;
  ~FileWriter() { Close(); }

  // With force, a read-only file is made writable and opened again.
  bool Open(const std::string &path, bool force = false);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  uint32_t GetPos() const;
  void SetPos(uint32_t pos);
  void WriteBytes(const void *src, uint32_t n);
  void WriteShort(uint16_t value);
  void WriteLong(uint32_t value);

private:
  std::FILE *file_ = nullptr;
};
} // namespace ZANAPI
