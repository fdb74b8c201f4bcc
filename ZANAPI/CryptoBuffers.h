// The library core's byte buffers, for the cipher operations that return one.
// Those operations exist only when the core's buffer header is present.
#pragma once
#if __has_include("ByteBuffer.h")
#include "ZANAPI/ByteBuffer.h"
#define ZANAPI_HAVE_BYTEBUFFER 1
#elif __has_include("WriteBuffer.h")
#include "ZANAPI/WriteBuffer.h"
#define ZANAPI_HAVE_BYTEBUFFER 1
#endif

#include <string>

namespace ZANAPI {
#ifdef ZANAPI_HAVE_BYTEBUFFER
// A new buffer holding a copy of the bytes; null when ok is false.
inline SmartPtr<ByteBuffer> ToByteBuffer(bool ok, const std::string &bytes) {
  if (!ok)
    return SmartPtr<ByteBuffer>();
  return SmartPtr<ByteBuffer>(new ByteBuffer(reinterpret_cast<const uint8_t *>(bytes.data()),
                                             static_cast<uint32_t>(bytes.size()), false));
}
#endif
} // namespace ZANAPI
