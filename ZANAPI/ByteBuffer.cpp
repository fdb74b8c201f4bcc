#include "ZANAPI/ByteBuffer.h"

#include <algorithm>

namespace ZANAPI {
ByteBuffer::ByteBuffer(const uint8_t *data, uint32_t length, bool adopt) : length_(length) {
  if (adopt) {
    data_ = const_cast<uint8_t *>(data);
  } else {
    data_ = new uint8_t[length ? length : 1];
    if (length)
      std::copy(data, data + length, data_);
  }
}

ByteBuffer::~ByteBuffer() { delete[] data_; }
} // namespace ZANAPI
