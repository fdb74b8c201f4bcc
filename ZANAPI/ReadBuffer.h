// Walks a block of bytes; any read past its end throws ReadBufferException and
// leaves the position where it was.
#pragma once
#include "ZANAPI/ByteBuffer.h"

#include <string>

namespace ZANAPI {
class ReadBuffer {
public:
  ReadBuffer(const void *data, uint32_t length) : data_(static_cast<const uint8_t *>(data)), length_(length) {}
  explicit ReadBuffer(const ByteBuffer &buffer) : ReadBuffer(buffer.data(), buffer.length()) {}

  const uint8_t *ReadBytes(uint32_t n);
  uint8_t ReadByte();
  bool ReadBool() { return ReadByte() != 0; }
  uint16_t ReadShort();
  uint32_t ReadLong();
  // Width 1 and 2 are sign-extended, so a field of 0x80 or 0x8000 and above reads negative.
  int32_t ReadLength(uint8_t width);
  void ReadString(std::string &out, uint8_t width);
  void ReadStringOfLength(std::string &out, int32_t count);
  void ReadWString(std::u16string &out, uint8_t width);
  void ReadWStringOfLength(std::u16string &out, int32_t count);
  SmartPtr<ByteBuffer> ReadByteBuffer(uint8_t width);
  void Rewind() { position_ = 0; }

  uint32_t position() const { return position_; }
  uint32_t length() const { return length_; }
  uint32_t remaining() const { return length_ - position_; }

private:
  uint32_t Count(int32_t count) const;

  uint32_t position_ = 0;
  const uint8_t *data_;
  uint32_t length_;
};
} // namespace ZANAPI
