// IMA ADPCM decoding: 4 bits a sample, low nibble of each byte first, one continuous
// stream without block headers.
#pragma once
#include <cstdint>

struct ImaAdpcmState {
  const uint8_t *input;
  uint8_t *output;
  uint32_t headerWord;  // offset 4 of the resource; not used by decoding
  uint32_t decodedSize; // offset 8
  uint32_t nibbleCount;
  int32_t predictor;
  int32_t difference;
  int16_t codeByte;
  int16_t nibble;
  int16_t step;
  int16_t stepIndex;
  int16_t outputBits; // 16, or 8 for the low byte of each sample
};

// The standard tables, which the data-set builder's encoder shares.
extern const int8_t kImaIndexAdjust[16];
extern const int16_t kImaStepSizes[89];

void ImaAdpcmInit(ImaAdpcmState *state);
// Writes byteCount bytes of samples and advances both pointers; gives byteCount / 4.
uint32_t ImaAdpcmDecode(ImaAdpcmState *state, uint32_t byteCount);
