// Builds a message, optionally behind a leading length field of 1, 2 or 4 bytes.
#pragma once
#include "ZANAPI/ByteBuffer.h"

#include <string>

namespace ZANAPI {
class WriteBuffer {
public:
  explicit WriteBuffer(uint8_t lengthFieldWidth = 0, bool lengthIncludesField = false);
  WriteBuffer(const WriteBuffer &) = delete;
  WriteBuffer &operator=(const WriteBuffer &) = delete;
  virtual ~WriteBuffer();

  void Reset();
  void EnsureRoom(uint32_t n);
  void Reserve(uint32_t n);
  void Resize(uint32_t n);
  void SkipBytes(uint32_t n);

  void AppendBytes(const void *src, uint32_t n);
  void AppendByte(uint8_t value);
  void AppendBool(bool value) { AppendByte(value ? 1 : 0); }
  void AppendShort(uint16_t value);
  void AppendLong(uint32_t value);
  void AppendLength(uint32_t value, uint8_t width);
  void AppendString(const std::string &text, uint8_t width);
  void AppendWString(const std::u16string &text, uint8_t width);
  void AppendBuffer(const ByteBuffer *buffer, uint8_t width);

  void SetBytes(uint32_t offset, const void *src, uint32_t n);
  void SetByte(uint32_t offset, uint8_t value) { SetBytes(offset, &value, 1); }
  void SetShort(uint32_t offset, uint16_t value);

  // Writes the length field, then hands the bytes over (release) or a copy of them.
  SmartPtr<ByteBuffer> ToByteBuffer(bool release = true);

  uint32_t length() const { return length_; }
  uint32_t capacity() const { return capacity_; }
  const uint8_t *data() const { return data_; }

private:
  void Start();

  uint8_t lengthFieldWidth_;
  bool lengthIncludesField_;
  uint32_t capacity_ = 0;
  uint32_t length_ = 0;
  uint8_t *data_ = nullptr;
};
} // namespace ZANAPI
