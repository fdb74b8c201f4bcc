/*
 * Turns a RIFF WAVE image into a plain sample block with a format code, rate and frame count. Both
 * constructors run Decode and then FinishDecoding; the order matters because Decode reads the raw
 * bytes that FinishDecoding frees. When decoding fails, SetSamples is not called, and the raw
 * bytes are released all the same.
 */
#include "platform/Sound.h"
#include "common/LittleEndian.h"
#include "platform/globals.h"
#include "platform/restype.h"
#include "platform/trace.h"

#include <cstring>
#include <new>

namespace {
// body points into the raw bytes and is of use only while they exist.
struct Chunk {
  const uint8_t *body = nullptr;
  uint32_t size = 0;
  uint32_t end = 0; // offset after the chunk and its pad byte
};

// The first chunk of that id at or after offset; false when none lies wholly inside.
bool FindChunk(const uint8_t *bytes, uint32_t size, uint32_t offset, const char *id, Chunk &out) {
  // Subtracting from size, not adding to offset, keeps a huge length field from wrapping the
  // check.
  while (offset <= size && size - offset >= 8) {
    uint32_t length = GetLE32(bytes + offset + 4);
    if (length > size - offset - 8)
      return false;
    if (std::memcmp(bytes + offset, id, 4) == 0) {
      out = {bytes + offset + 8, length, offset + 8 + length + (length & 1)};
      return true;
    }
    // Chunks start at even distances: a body of 5 bytes takes 8 + 5 + 1 = 14 bytes in all.
    offset += 8 + length + (length & 1);
  }
  return false;
}

// Only the low 16 bits count. Other rates go down to the next supported one, but not below 11025:
// 32000 becomes 22050, 48000 becomes 44100 and 8000 becomes 11025.
uint16_t SnapRate(uint32_t field) {
  uint16_t rate = static_cast<uint16_t>(field & 0xFFFF);
  if (rate == 11025 || rate == 22050 || rate == 44100)
    return rate;
  return rate < 22050 ? 11025 : rate < 44100 ? 22050 : 44100;
}

// The alignment alone is not enough: 2 bytes a frame is 16-bit mono or 8-bit stereo, depending on
// the channels.
uint32_t FormatFromLayout(uint16_t channels, uint16_t alignment) {
  static const struct {
    uint16_t channels, alignment;
    uint32_t format;
  } kLayouts[] = {{1, 1, VSound::k8BitMono}, {1, 2, VSound::k16BitMono}, {2, 2, VSound::k8BitStereo}, {2, 4, VSound::k16BitStereo}};
  for (const auto &l : kLayouts)
    if (l.channels == channels && l.alignment == alignment)
      return l.format;
  return VSound::kUndecoded;
}

// Format and frame count from the sample width; other widths keep the layout's code.
void FormatFromWidth(uint16_t bits, uint16_t channels, uint32_t bytes, uint32_t &format, uint32_t &frames) {
  static const struct {
    uint16_t bits, channels;
    uint32_t format, bytesPerFrame;
  } kWidths[] = {{8, 1, VSound::k8BitMono, 1}, {8, 2, VSound::k8BitStereo, 2}, {16, 1, VSound::k16BitMono, 2}, {16, 2, VSound::k16BitStereo, 4}};
  // Stays in force when no row matches, giving one frame per byte; Decode then lowers the count to
  // what the data can hold.
  frames = bytes;
  for (const auto &w : kWidths)
    if (w.bits == bits && w.channels == channels) {
      format = w.format;
      frames = bytes / w.bytesPerFrame;
    }
}

void Decode(VSound *sound) {
  const uint8_t *bytes = sound->RawBytes();
  uint32_t size = sound->GetSize();
  if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
    return;
  Chunk fmt, data;
  // Without both chunks there is nothing to play: the sound stays undecoded.
  if (!FindChunk(bytes, size, 12, "fmt ", fmt) || fmt.size < 16 || !FindChunk(bytes, size, fmt.end, "data", data)) {
    DebugPrintf("Sound %u is not a complete RIFF WAVE.\n", sound->GetNumber());
    return;
  }
  uint16_t channels = GetLE16(fmt.body + 2), alignment = GetLE16(fmt.body + 12), bits = GetLE16(fmt.body + 14);
  uint32_t format = FormatFromLayout(channels, alignment), frames = 0;
  FormatFromWidth(bits, channels, data.size, format, frames);
  if (format == VSound::kUndecoded)
    return;
  // Odd widths count a frame a byte; the frames may not reach past the data the chunk holds.
  auto bytesPerFrame = static_cast<uint32_t>(VSound::BytesPerFrame(format));
  // The product is taken in 64 bits so that it cannot wrap. With 12-bit mono in 2-byte frames,
  // 1000 data bytes first count as 1000 frames and are lowered to 500 here.
  if (static_cast<uint64_t>(frames) * bytesPerFrame > data.size)
    frames = data.size / bytesPerFrame;
  uint32_t bytesNeeded = frames * bytesPerFrame;
  // An empty data chunk still gets a one-byte block, so the sound counts as decoded with zero
  // frames.
  auto *samples = new (std::nothrow) uint8_t[bytesNeeded ? bytesNeeded : 1];
  if (!samples)
    return;
  std::memcpy(samples, data.body, bytesNeeded);
  sound->SetSamples(format, SnapRate(GetLE32(fmt.body + 4)), frames, samples);
}
} // namespace

Sound::Sound(uint32_t number, ResourceManager *manager) : VSound(kResWAV, number, manager) {
  Decode(this);
  FinishDecoding(this);
}

Sound::Sound(const uint8_t *bytes, uint32_t size) : VSound(kResWAV, bytes, size) {
  Decode(this);
  FinishDecoding(this);
}

// Expects 16-bit samples. If memory runs out, the sound keeps its 16-bit samples.
void ConvertSoundTo8Bit(VSound *sound) {
  DebugPrintf("Converting 16bit sound to 8bit.\n");
  bool stereo = sound->GetFormat() == VSound::k16BitStereo;
  uint32_t count = sound->GetFrameCount() * (stereo ? 2 : 1);
  auto *converted = new (std::nothrow) uint8_t[count ? count : 1];
  if (!converted)
    return;
  const uint8_t *samples = sound->GetSamples();
  // The high byte is second in each little-endian pair. Inverting its top bit moves signed to
  // unsigned: 0 becomes 0x80, and 0x1234 becomes 0x92.
  for (uint32_t i = 0; i < count; ++i)
    converted[i] = static_cast<uint8_t>(samples[2 * i + 1] ^ 0x80);
  sound->SetSamples(stereo ? VSound::k8BitStereo : VSound::k8BitMono, sound->GetRate(), sound->GetFrameCount(),
                    converted);
}

void FinishDecoding(VSound *sound) {
  uint32_t format = sound->GetFormat();
  if (gFramework.waveSampleBits == 8 && (format == VSound::k16BitMono || format == VSound::k16BitStereo))
    ConvertSoundTo8Bit(sound);
  sound->FreeRawData();
}
