// A GIF file from the fuzzer, decoded raw and natively with its animation.
#include "FuzzDisplay.h"
#include "ZANAPI/GUI/GIFDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  ZANAPI::GIFDecoder decoder;
  fuzz::DecodeBothWays(decoder, bytes, size);
  return 0;
}
