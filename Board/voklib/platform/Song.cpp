/*
 * Reads the format from fixed offsets in the first 36 bytes. On a short read or another layout,
 * the defaults stay: 8-bit, mono, 22050.
 */
#include "platform/Song.h"
#include "common/LittleEndian.h"
#include "platform/restype.h"

#include <cstring>

namespace {
constexpr uint32_t kTrailer = 2;
} // namespace

Song::Song(uint32_t number, ResourceManager *manager) : Resource(kResWAV, number, manager, kLocate) {
  FILE *stream = GetStream();
  if (!stream)
    return;
  // A song shorter than its header and trailer has nothing to stream.
  uint32_t size = GetLocatedSize();
  // The comparison keeps the unsigned subtraction from wrapping: 1046 bytes stream 1000, and 46 or
  // fewer stream none.
  streamLength_ = size > kStreamSkip + kTrailer ? size - kStreamSkip - kTrailer : 0;
  uint8_t header[36] = {};
  std::fseek(stream, static_cast<long>(GetDataOffset()), SEEK_SET);
  if (std::fread(header, 1, sizeof header, stream) != sizeof header)
    return;
  if (std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0 &&
      std::memcmp(header + 12, "fmt ", 4) == 0) {
    bits_ = GetLE16(header + 34);
    channels_ = GetLE16(header + 22);
    rate_ = GetLE32(header + 24);
    unsignedFlag_ = bits_ == 8 ? 0x8000 : 0;
  }
}
