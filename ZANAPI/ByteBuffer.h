// An immutable counted block of bytes: every message, reply and payload travels as one.
#pragma once
#include "ZANAPI/SmartPtr.h"

#include <cstdint>

namespace ZANAPI {
class ByteBuffer : public RefCount {
public:
  // With adopt the block (allocated with new[]) becomes this buffer's; else it is copied.
  ByteBuffer(const uint8_t *data, uint32_t length, bool adopt = false);
  ByteBuffer(const ByteBuffer &) = delete;
  ByteBuffer &operator=(const ByteBuffer &) = delete;
  ~ByteBuffer() override;

  const uint8_t *data() const { return data_; }
  uint32_t length() const { return length_; }

private:
  uint8_t *data_;
  uint32_t length_;
};
} // namespace ZANAPI
