#include "ZANAPI/DERReader.h"

namespace ZANAPI {
namespace {
constexpr uint8_t kIntegerTag = 0x02;
constexpr uint8_t kLongForm = 0x80;
constexpr int kMaxLengthBytes = 2;
} // namespace

uint8_t DERReader::ReadByte() {
  if (!ok_ || position_ >= data_.size()) {
    ok_ = false;
    return 0;
  }
  return uint8_t(data_[position_++]);
}

bool DERReader::ReadLength(uint32_t &length, bool acceptBareLongForm) {
  uint8_t first = ReadByte();
  if (first < kLongForm) {
    length = first;
    return ok_;
  }
  int count = first - kLongForm;
  if (count == 0 && acceptBareLongForm)
    count = 1; // an INTEGER's 0x80 is read like 0x81
  if (count < 1 || count > kMaxLengthBytes)
    return false;
  length = 0;
  for (int i = 0; i < count; ++i)
    length = length << 8 | ReadByte();
  return ok_;
}

bool DERReader::ReadSequenceHeader() {
  ReadByte(); // the tag (0x30) is not checked: keys from older peers vary
  uint32_t unused;
  return ReadLength(unused, false);
}

bool DERReader::ReadInteger(BigInteger &value) {
  if (ReadByte() != kIntegerTag)
    return false;
  uint32_t length;
  if (!ReadLength(length, true))
    return false;
  if (length > data_.size() - position_) {
    ok_ = false;
    return false;
  }
  value.fromBinary(reinterpret_cast<const uint8_t *>(data_.data()) + position_, length);
  position_ += length;
  return true;
}

} // namespace ZANAPI
