// The small DER reader of the key format: a SEQUENCE header, then INTEGERs.
// A read past the end clears the ok flag; every read after that gives 0.
#pragma once
#include "ZANAPI/BigInteger.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ZANAPI {

class DERReader {
public:
  DERReader(const void *data, size_t length) : data_(static_cast<const char *>(data), data ? length : 0) {}

  // Tag 0x30 (another tag is consumed too) and a short, 0x81 or 0x82 length,
  // whose value is not used.
  bool ReadSequenceHeader();
  // Tag 0x02, a short, 0x80, 0x81 or 0x82 length, then the big-endian value.
  bool ReadInteger(BigInteger &value);
  bool IsOk() const { return ok_; }

private:
  uint8_t ReadByte();
  bool ReadLength(uint32_t &length, bool acceptBareLongForm);

  std::string data_;
  size_t position_ = 0;
  bool ok_ = true;
};

} // namespace ZANAPI
