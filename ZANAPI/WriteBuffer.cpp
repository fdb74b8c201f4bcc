#include "ZANAPI/WriteBuffer.h"
#include "common/LittleEndian.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace ZANAPI {
namespace {
bool IsLengthWidth(uint8_t width) { return width == 1 || width == 2 || width == 4; }
} // namespace

WriteBuffer::WriteBuffer(uint8_t lengthFieldWidth, bool lengthIncludesField)
    : lengthFieldWidth_(lengthFieldWidth), lengthIncludesField_(lengthIncludesField) {
  Start();
}

WriteBuffer::~WriteBuffer() { delete[] data_; }

void WriteBuffer::Reset() {
  delete[] data_;
  Start();
}

void WriteBuffer::Start() {
  data_ = nullptr;
  length_ = capacity_ = 0;
  if (lengthFieldWidth_ != 0)
    SkipBytes(lengthFieldWidth_);
}

void WriteBuffer::EnsureRoom(uint32_t n) {
  if (n > std::numeric_limits<uint32_t>::max() - length_)
    throw std::length_error("WriteBuffer beyond 4 GB");
  uint32_t needed = length_ + n;
  if (needed <= capacity_)
    return;
  uint64_t grown = std::max<uint32_t>(capacity_, 32);
  while (grown < needed)
    grown *= 2;
  Reserve(static_cast<uint32_t>(std::min<uint64_t>(grown, std::numeric_limits<uint32_t>::max())));
}

void WriteBuffer::Reserve(uint32_t n) {
  if (n <= capacity_)
    return;
  auto *block = new uint8_t[n];
  if (data_)
    std::copy(data_, data_ + length_, block);
  delete[] data_;
  data_ = block;
  capacity_ = n;
}

void WriteBuffer::Resize(uint32_t n) {
  Reserve(n);
  length_ = n;
}

void WriteBuffer::SkipBytes(uint32_t n) {
  EnsureRoom(n);
  length_ += n;
}

void WriteBuffer::AppendBytes(const void *src, uint32_t n) {
  if (n == 0)
    return;
  EnsureRoom(n);
  const auto *bytes = static_cast<const uint8_t *>(src);
  std::copy(bytes, bytes + n, data_ + length_);
  length_ += n;
}

void WriteBuffer::AppendByte(uint8_t value) { AppendBytes(&value, 1); }

void WriteBuffer::AppendShort(uint16_t value) { AppendLength(value, 2); }

void WriteBuffer::AppendLong(uint32_t value) { AppendLength(value, 4); }

void WriteBuffer::AppendLength(uint32_t value, uint8_t width) {
  if (!IsLengthWidth(width))
    return;
  uint8_t field[4];
  PutLE(field, value, width);
  AppendBytes(field, width);
}

void WriteBuffer::AppendString(const std::string &text, uint8_t width) {
  AppendLength(static_cast<uint32_t>(text.size()), width);
  AppendBytes(text.data(), static_cast<uint32_t>(text.size()));
}

void WriteBuffer::AppendWString(const std::u16string &text, uint8_t width) {
  AppendLength(static_cast<uint32_t>(text.size()), width);
  for (char16_t unit : text)
    AppendShort(unit);
}

void WriteBuffer::AppendBuffer(const ByteBuffer *buffer, uint8_t width) {
  AppendLength(buffer ? buffer->length() : 0, width);
  if (buffer)
    AppendBytes(buffer->data(), buffer->length());
}

void WriteBuffer::SetBytes(uint32_t offset, const void *src, uint32_t n) {
  if (offset > length_ || n > length_ - offset)
    throw std::out_of_range("WriteBuffer::SetBytes past the written bytes");
  const auto *bytes = static_cast<const uint8_t *>(src);
  std::copy(bytes, bytes + n, data_ + offset);
}

void WriteBuffer::SetShort(uint32_t offset, uint16_t value) {
  uint8_t field[2];
  PutLE16(field, value);
  SetBytes(offset, field, 2);
}

SmartPtr<ByteBuffer> WriteBuffer::ToByteBuffer(bool release) {
  if (IsLengthWidth(lengthFieldWidth_)) {
    uint32_t value = lengthIncludesField_ ? length_ : length_ - lengthFieldWidth_;
    PutLE(data_, value, lengthFieldWidth_);
  }
  if (!release)
    return new ByteBuffer(data_, length_);
  uint8_t *block = data_ ? data_ : new uint8_t[1];
  SmartPtr<ByteBuffer> result = new ByteBuffer(block, length_, true);
  Start();
  return result;
}
} // namespace ZANAPI
