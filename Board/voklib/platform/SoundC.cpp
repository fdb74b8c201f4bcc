/*
 * Expands the ADPCM codes that follow a 32-byte header into one block of 16-bit samples.
 * FinishDecoding then converts them for 8-bit output if needed and frees the raw bytes, so it must
 * come after Decode.
 */
#include "platform/SoundC.h"
#include "common/LittleEndian.h"
#include "platform/Sound.h"
#include "platform/imaadpcm.h"
#include "platform/restype.h"
#include "platform/trace.h"

#include <new>

namespace {
constexpr uint32_t kHeaderBytes = 32;


void Decode(VSound *sound) {
  const uint8_t *bytes = sound->RawBytes();
  uint32_t size = sound->GetSize();
  if (!bytes || size < kHeaderBytes)
    return;
  // Clearing the lowest bit leaves whole samples: 11 becomes 10 bytes, which is 5 samples from 3
  // code bytes, the last one half used.
  uint32_t decodedSize = GetLE32(bytes + 8) & ~1u;
  // Each code byte gives two 16-bit samples: a larger size would read past the resource.
  uint32_t codeBytes = (decodedSize / 2 + 1) / 2;
  // size is at least kHeaderBytes here, so the subtraction cannot wrap.
  if (codeBytes > size - kHeaderBytes) {
    DebugPrintf("Compressed sound %u is shorter than its decoded size.\n", sound->GetNumber());
    return;
  }
  auto *samples = new (std::nothrow) uint8_t[decodedSize ? decodedSize : 1];
  if (!samples)
    return;
  ImaAdpcmState state{};
  ImaAdpcmInit(&state);
  state.headerWord = GetLE32(bytes + 4);
  state.decodedSize = decodedSize;
  state.outputBits = 16;
  state.input = bytes + kHeaderBytes;
  state.output = samples;
  ImaAdpcmDecode(&state, decodedSize);
  sound->SetSamples(VSound::k16BitMono, 22050, decodedSize / 2, samples);
}
} // namespace

SoundC::SoundC(uint32_t number, ResourceManager *manager) : VSound(kResCMP, number, manager) {
  Decode(this);
  FinishDecoding(this);
}

SoundC::SoundC(const uint8_t *bytes, uint32_t size) : VSound(kResCMP, bytes, size) {
  Decode(this);
  FinishDecoding(this);
}
