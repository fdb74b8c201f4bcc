/*
 * Turns a stream of 4-bit codes into 16-bit or 8-bit samples. ImaAdpcmInit resets the predictor
 * and step, then ImaAdpcmDecode can be called repeatedly, as everything needed to go on is kept in
 * the state.
 */
#include "platform/imaadpcm.h"

const int8_t kImaIndexAdjust[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

const int16_t kImaStepSizes[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

namespace {

int16_t NextNibble(ImaAdpcmState *s) {
  // The running count picks the half: even reads a new byte, odd uses the high half of the kept
  // one, so a call may stop in mid-byte.
  if ((s->nibbleCount & 1) == 0) {
    s->codeByte = *s->input++;
    return static_cast<int16_t>(s->codeByte & 0x0F);
  }
  return static_cast<int16_t>((s->codeByte >> 4) & 0x0F);
}

void WriteSample(ImaAdpcmState *s) {
  auto value = static_cast<uint16_t>(static_cast<int16_t>(s->predictor));
  *s->output++ = static_cast<uint8_t>(value & 0xFF);
  if (s->outputBits == 16)
    *s->output++ = static_cast<uint8_t>(value >> 8);
}
} // namespace

// The caller sets input, output and outputBits itself; they are not touched here.
void ImaAdpcmInit(ImaAdpcmState *state) {
  state->predictor = 0;
  state->step = kImaStepSizes[0];
  state->stepIndex = 0;
  state->nibbleCount = 0;
}

uint32_t ImaAdpcmDecode(ImaAdpcmState *s, uint32_t byteCount) {
  uint32_t samples = s->outputBits == 16 ? byteCount / 2 : byteCount;
  for (uint32_t i = 0; i < samples; ++i) {
    s->nibble = NextNibble(s);
    // Each part is shifted down separately: step 7 with code 7 gives 0 + 7 + 3 + 1 = 11, and the
    // index then rises from 0 to 8, making the next step 16.
    s->difference = s->step >> 3;
    if (s->nibble & 4)
      s->difference += s->step;
    if (s->nibble & 2)
      s->difference += s->step >> 1;
    if (s->nibble & 1)
      s->difference += s->step >> 2;
    if (s->nibble & 8)
      s->difference = -s->difference;
    s->predictor += s->difference;
    // The predictor stays within -32767 to 32767, so the cast to 16 bits in WriteSample loses
    // nothing.
    if (s->predictor > 32766)
      s->predictor = 32767;
    else if (s->predictor < -32766)
      s->predictor = -32767;
    WriteSample(s);
    int index = s->stepIndex + kImaIndexAdjust[s->nibble];
    s->stepIndex = static_cast<int16_t>(index < 0 ? 0 : index > 88 ? 88 : index);
    s->step = kImaStepSizes[s->stepIndex];
    ++s->nibbleCount;
  }
  return byteCount / 4;
}
