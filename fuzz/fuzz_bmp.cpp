// A bitmap file from the fuzzer, through the raw path and the device-bitmap path.
#include "FileReader.h"
#include "FuzzDisplay.h"
#include "GUI/BMPDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  static ZANAPI::SmartPtr<fuzz::Context> dc = new fuzz::Context;
  ZANAPI::FileReader reader;
  ZANAPI::BMPDecoder decoder;
  reader.Open(bytes, static_cast<uint32_t>(size));
  decoder.DecodeRaw(reader);
  reader.Open(bytes, static_cast<uint32_t>(size));
  decoder.DecodeNative(reader, dc.Get());
  return 0;
}
