/*
 * Serves two sources through one interface: with memory_ set, reads and seeks work on the block
 * and position_, otherwise on the C stream, which keeps its own position. Both Open forms close
 * the previous source first, so at most one is active. The field readers go through ReadBytes,
 * which does the bounds and error checks.
 */
#include "ZANAPI/FileReader.h"
#include "ZANAPI/BufferExceptions.h"
#include "common/LittleEndian.h"

#include <algorithm>

namespace ZANAPI {
bool FileReader::Open(const std::string &path) {
  Close();
  if (path.empty())
    return false;
  file_ = std::fopen(path.c_str(), "rb");
  lengthKnown_ = false;
  return file_ != nullptr;
}

void FileReader::Open(const void *memory, uint32_t length) {
  Close();
  memory_ = static_cast<const uint8_t *>(memory);
  length_ = length;
  position_ = 0;
  lengthKnown_ = true;
}

void FileReader::Close() {
  memory_ = nullptr;
  if (file_)
    std::fclose(file_);
  file_ = nullptr;
  lengthKnown_ = false;
}

uint32_t FileReader::GetPos() {
  if (memory_)
    return position_;
  if (file_) {
    long at = std::ftell(file_);
    return at < 0 ? 0 : static_cast<uint32_t>(at);
  }
  return 0;
}

uint32_t FileReader::GetFileLen() {
  if (lengthKnown_ || !file_)
    return length_;
  // Measuring moves the stream to its end, so the position is saved here and restored below.
  uint32_t at = GetPos();
  if (std::fseek(file_, 0, SEEK_END) == 0) {
    long end = std::ftell(file_);
    length_ = end < 0 ? 0 : static_cast<uint32_t>(end);
    lengthKnown_ = true;
  }
  SetPos(at);
  return length_;
}

void FileReader::SetPos(uint32_t pos) {
  if (memory_) {
    // The end itself is refused: in a 10-byte block 9 is the last valid target, although reading
    // can leave the position at 10.
    if (pos >= length_)
      throw FileReaderException("Attempt to setpos past end of mem buffer.");
    position_ = pos;
  } else if (file_ && std::fseek(file_, static_cast<long>(pos), SEEK_SET) != 0) {
    throw FileReaderException("Attempt to setpos past end of file.");
  }
}

// Measured against what remains, so position + n cannot wrap.
void FileReader::CheckMemory(uint32_t n) const {
  // Relies on position_ never exceeding length_. With 10 bytes and position 6, n = 4 passes and 5
  // throws.
  if (n > length_ - position_)
    throw FileReaderException("Attempt to read past end of mem buffer.");
}

void FileReader::ReadBytes(void *dest, uint32_t n) {
  if (memory_) {
    CheckMemory(n);
    std::copy(memory_ + position_, memory_ + position_ + n, static_cast<uint8_t *>(dest));
    position_ += n;
    return;
  }
  if (!file_)
    throw FileReaderException("NULL File.");
  // A short read throws too, but by then dest may be partly filled.
  if (std::fread(dest, 1, n, file_) != n)
    throw FileReaderException("Attempt to read past end of file.");
}

void FileReader::SkipBytes(uint32_t n) {
  if (memory_) {
    CheckMemory(n);
    position_ += n;
    return;
  }
  if (!file_)
    throw FileReaderException("NULL File.");
  if (std::fseek(file_, static_cast<long>(n), SEEK_CUR) != 0)
    throw FileReaderException("Attempt to read past end of file.");
}

uint8_t FileReader::ReadByte() {
  uint8_t value;
  ReadBytes(&value, 1);
  return value;
}

uint16_t FileReader::ReadShort() {
  uint8_t field[2];
  ReadBytes(field, 2);
  // Bytes 42 4D come out as 0x4D42.
  return GetLE16(field);
}

uint32_t FileReader::ReadLong() {
  uint8_t field[4];
  ReadBytes(field, 4);
  return GetLE32(field);
}
} // namespace ZANAPI
