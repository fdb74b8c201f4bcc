// One record of a WRS collection's directory and, once loaded, its data.
#pragma once
#include "ZANAPI/ByteBuffer.h"
#include "ZANAPI/GUIString.h"

namespace ZANAPI {
class ResourceEntry : public RefCount {
public:
  enum Type : int32_t { NoType = -1, ImageType = 0, StringType = 1, BytesType = 2, ColorType = 3 };
  enum Source : uint8_t { InCollection = 0, NewEntry = 1, Removed = 2 };

  GUIString name;
  int32_t id = 0;
  GUIString text; // the string, the colour's hex digits, or the path the data came from
  int32_t type = NoType;
  SmartPtr<RefCount> data; // a NativeImage for images, a ByteBuffer for blocks of bytes
  SmartPtr<ByteBuffer> sourceData;
  uint32_t dataOffset = 0, dataSize = 0;
  uint8_t source = InCollection;
};
} // namespace ZANAPI
