// "WAV " and "CMP " resources from the fuzzer: decode both ways, then touch every sample.
#include "platform/Sound.h"
#include "platform/SoundC.h"
#include "win32/debug.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  compat::SetDebugOutput([](const char *) {});
  auto length = static_cast<uint32_t>(size);
  for (VSound *sound : {static_cast<VSound *>(new Sound(bytes, length)), static_cast<VSound *>(new SoundC(bytes, length))}) {
    volatile uint32_t sum = 0;
    for (uint32_t i = 0; i < sound->GetSampleBytes(); ++i)
      sum = sum + sound->GetSamples()[i];
    if (sound->GetFormat() == VSound::k16BitMono || sound->GetFormat() == VSound::k16BitStereo)
      ConvertSoundTo8Bit(sound);
    delete sound;
  }
  return 0;
}
