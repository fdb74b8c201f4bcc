// A streamed song: a located "WAV " resource whose format comes from its header; the
// sound manager streams its bytes from the package.
#pragma once
#include "platform/resource.h"

class Song : public Resource {
public:
  Song(uint32_t number, ResourceManager *manager);

  uint32_t GetBits() const { return bits_; }
  uint32_t GetChannels() const { return channels_; }
  uint32_t GetRate() const { return rate_; }
  uint32_t GetUnsignedFlag() const { return unsignedFlag_; } // 0x8000 for 8-bit data
  // The streamed bytes: from 44 bytes after the located data to 2 bytes before its end.
  uint32_t GetStreamStart() const { return GetDataOffset() + kStreamSkip; }
  uint32_t GetStreamLength() const { return streamLength_; }
  uint32_t GetStreamEnd() const { return GetStreamStart() + streamLength_; }
  bool HasStream() const { return GetStream() && streamLength_ > 0; }

private:
  static const uint32_t kStreamSkip = 44;
  uint32_t bits_ = 8, channels_ = 1, rate_ = 22050, unsignedFlag_ = 0x8000;
  uint32_t streamLength_ = 0;
};
