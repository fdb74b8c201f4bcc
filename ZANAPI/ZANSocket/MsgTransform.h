// A transform a socket applies to every message it sends or receives (encryption).
// Owned by the socket it is added to; not reference-counted.
#pragma once
#include "ZANAPI/ByteBuffer.h"

namespace ZANAPI {
class MsgTransform {
public:
  virtual ~MsgTransform() = default;
  // Both may replace the message; the base leaves it alone.
  virtual int Encrypt(SmartPtr<ByteBuffer> &) { return 0; }
  virtual int Decrypt(SmartPtr<ByteBuffer> &) { return 0; }
};
} // namespace ZANAPI
