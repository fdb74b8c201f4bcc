/*
 * Wraps a C stream opened for binary writing; the short and long writers build their bytes first
 * and pass them through WriteBytes.
 */
#include "ZANAPI/FileWriter.h"
#include "ZANAPI/BufferExceptions.h"
#include "ZANAPI/FilePath.h"
#include "common/LittleEndian.h"

namespace ZANAPI {
bool FileWriter::Open(const std::string &path, bool force) {
  Close();
  if (path.empty())
    return false;
  // Mode "wb" empties an existing file at once.
  file_ = std::fopen(path.c_str(), "wb");
  // The second attempt is made only if write permission could be restored.
  if (!file_ && force && FilePath(path).SetReadOnly(false))
    file_ = std::fopen(path.c_str(), "wb");
  return file_ != nullptr;
}

void FileWriter::Close() {
  if (file_)
    std::fclose(file_);
  file_ = nullptr;
}

uint32_t FileWriter::GetPos() const {
  if (!file_)
    return 0;
  long at = std::ftell(file_);
  return at < 0 ? 0 : static_cast<uint32_t>(at);
}

void FileWriter::SetPos(uint32_t pos) {
  // Does nothing when no file is open, whereas WriteBytes throws.
  if (file_ && std::fseek(file_, static_cast<long>(pos), SEEK_SET) != 0)
    throw FileWriterException("Attempt to setpos past end of file.");
}

void FileWriter::WriteBytes(const void *src, uint32_t n) {
  if (!file_)
    throw FileWriterException("NULL File.");
  if (std::fwrite(src, 1, n, file_) != n)
    throw FileWriterException("fwrite failed (disk full)");
}

void FileWriter::WriteShort(uint16_t value) {
  uint8_t field[2];
  PutLE16(field, value);
  WriteBytes(field, 2);
}

void FileWriter::WriteLong(uint32_t value) {
  uint8_t field[4];
  PutLE32(field, value);
  WriteBytes(field, 4);
}
} // namespace ZANAPI
