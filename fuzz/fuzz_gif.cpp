// A GIF file from the fuzzer, decoded raw and natively with its animation.
#include "FileReader.h"
#include "FuzzDisplay.h"
#include "GUI/GIFDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  static ZANAPI::SmartPtr<fuzz::Context> dc = new fuzz::Context;
  ZANAPI::FileReader reader;
  ZANAPI::GIFDecoder decoder;
  reader.Open(bytes, static_cast<uint32_t>(size));
  decoder.DecodeRaw(reader);
  reader.Open(bytes, static_cast<uint32_t>(size));
  decoder.DecodeNative(reader, dc.Get());
  return 0;
}
