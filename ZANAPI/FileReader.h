// Reads little-endian fields from a file or from a memory block; failures throw FileReaderException.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace ZANAPI {
class FileReader {
public:
  FileReader() = default;
  explicit FileReader(const std::string &path) { Open(path); }
  FileReader(const FileReader &) = delete;
  FileReader &operator=(const FileReader &) = delete;
  ~FileReader() { Close(); }

  bool Open(const std::string &path);
  void Open(const void *memory, uint32_t length); // the block must outlive the reader
  void Close();
  bool IsOpen() const { return file_ != nullptr || memory_ != nullptr; }

  uint32_t GetPos();
  uint32_t GetFileLen();
  void SetPos(uint32_t pos);
  void ReadBytes(void *dest, uint32_t n);
  void SkipBytes(uint32_t n);
  uint8_t ReadByte();
  uint16_t ReadShort();
  uint32_t ReadLong();

private:
  void CheckMemory(uint32_t n) const;

  std::FILE *file_ = nullptr;
  const uint8_t *memory_ = nullptr;
  uint32_t length_ = 0;
  uint32_t position_ = 0;
  bool lengthKnown_ = false;
};
} // namespace ZANAPI
