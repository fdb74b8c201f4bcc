// A WIM file from the fuzzer, decoded and, when it decodes, written and decoded again.
#include "ZANAPI/FileReader.h"
#include "FuzzDisplay.h"
#include "ZANAPI/GUI/WIMDecoder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  static ZANAPI::SmartPtr<fuzz::Context> dc = new fuzz::Context;
  ZANAPI::FileReader reader;
  ZANAPI::WIMDecoder decoder;
  reader.Open(bytes, static_cast<uint32_t>(size));
  ZANAPI::SmartPtr<ZANAPI::RawImage> raw = decoder.DecodeRaw(reader);
  if (!raw)
    return 0;
  ZANAPI::SmartPtr<ZANAPI::ByteBuffer> written = ZANAPI::WriteWIMImage(raw);
  reader.Open(written->data(), written->length());
  if (!decoder.DecodeNative(reader, dc.Get()))
    std::abort(); // what was written must read back
  return 0;
}
