// A bitmap file from the fuzzer, through the raw path and the device-bitmap path.
#include "FuzzDisplay.h"
#include "ZANAPI/GUI/BMPDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  ZANAPI::BMPDecoder decoder;
  fuzz::DecodeBothWays(decoder, bytes, size);
  return 0;
}
