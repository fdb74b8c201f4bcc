// A "WAV " resource (RIFF WAVE) decoded at load; ConvertSoundTo8Bit serves the 8-bit
// wave devices.
#pragma once
#include "platform/VSound.h"

class Sound : public VSound {
public:
  Sound(uint32_t number, ResourceManager *manager);
  Sound(const uint8_t *bytes, uint32_t size); // decodes a copy of the bytes
};

// 16-bit samples become unsigned 8-bit ones (the high byte with its top bit inverted).
void ConvertSoundTo8Bit(VSound *sound);
// What every decoder does last: the 8-bit conversion the device needs, then the raw bytes go.
void FinishDecoding(VSound *sound);
