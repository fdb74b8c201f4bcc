// A "CMP " resource: IMA ADPCM decoded at load into 16-bit mono at 22,050 Hz.
#pragma once
#include "platform/VSound.h"

class SoundC : public VSound {
public:
  SoundC(uint32_t number, ResourceManager *manager);
  SoundC(const uint8_t *bytes, uint32_t size); // decodes a copy of the bytes
};
