#include "ZANAPI/ReadBuffer.h"
#include "ZANAPI/BufferExceptions.h"
#include "common/LittleEndian.h"

namespace ZANAPI {
namespace {
[[noreturn]] void PastEnd() { throw ReadBufferException("Attempt to read past end of buffer."); }

// A prefixed read that fails part-way leaves the position before its length field.
template <typename Read> auto Restoring(uint32_t &position, Read read) {
  uint32_t start = position;
  try {
    return read();
  } catch (const ReadBufferException &) {
    position = start;
    throw;
  }
}
} // namespace

// Compared against what remains, so a huge count cannot wrap the bound.
const uint8_t *ReadBuffer::ReadBytes(uint32_t n) {
  if (n > length_ - position_)
    PastEnd();
  const uint8_t *at = data_ + position_;
  position_ += n;
  return at;
}

uint8_t ReadBuffer::ReadByte() { return *ReadBytes(1); }
uint16_t ReadBuffer::ReadShort() { return GetLE16(ReadBytes(2)); }
uint32_t ReadBuffer::ReadLong() { return GetLE32(ReadBytes(4)); }

int32_t ReadBuffer::ReadLength(uint8_t width) {
  switch (width) {
  case 1:
    return static_cast<int8_t>(ReadByte());
  case 2:
    return static_cast<int16_t>(ReadShort());
  case 4:
    return static_cast<int32_t>(ReadLong());
  default:
    return 0;
  }
}

// A negative count can only come from a corrupt field.
uint32_t ReadBuffer::Count(int32_t count) const {
  if (count < 0)
    PastEnd();
  return static_cast<uint32_t>(count);
}

void ReadBuffer::ReadString(std::string &out, uint8_t width) {
  out.clear();
  Restoring(position_, [&] { ReadStringOfLength(out, ReadLength(width)); });
}

void ReadBuffer::ReadStringOfLength(std::string &out, int32_t count) {
  uint32_t n = Count(count);
  const uint8_t *bytes = ReadBytes(n);
  out.assign(reinterpret_cast<const char *>(bytes), n);
}

void ReadBuffer::ReadWString(std::u16string &out, uint8_t width) {
  out.clear();
  Restoring(position_, [&] { ReadWStringOfLength(out, ReadLength(width)); });
}

void ReadBuffer::ReadWStringOfLength(std::u16string &out, int32_t count) {
  uint32_t n = Count(count);
  if (n > remaining() / 2)
    PastEnd();
  const uint8_t *bytes = ReadBytes(n * 2);
  out.resize(n);
  for (uint32_t i = 0; i < n; ++i)
    out[i] = static_cast<char16_t>(GetLE16(bytes + 2 * i));
}

SmartPtr<ByteBuffer> ReadBuffer::ReadByteBuffer(uint8_t width) {
  return Restoring(position_, [&] {
    uint32_t n = Count(ReadLength(width));
    return SmartPtr<ByteBuffer>(new ByteBuffer(ReadBytes(n), n));
  });
}
} // namespace ZANAPI
