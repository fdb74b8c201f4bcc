// HTTP reply pieces from the fuzzer: a Last-Modified date and a chunked body, fed in
// pieces of the sizes the body reader asks for.
#include "ZANAPI/HTTPDate.h"
#include "ZANAPI/ZANSocket/ChunkedBody.h"

#include <algorithm>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  std::string text(reinterpret_cast<const char *>(bytes), size);
  volatile uint32_t when = ZANAPI::ParseHTTPDate(text.substr(0, text.find('\n')));
  (void)when;
  ZANAPI::ChunkedBody body;
  size_t at = 0, kept = 0;
  while (at < size) {
    uint32_t want = body.Want();
    if (want == 0)
      break;
    uint32_t n = static_cast<uint32_t>(std::min<size_t>({want, size - at, 1024}));
    ZANAPI::ChunkedBody::Result r = body.Take(bytes + at, n, [&](const uint8_t *, uint32_t length) { kept += length; });
    at += n;
    if (r != ZANAPI::ChunkedBody::More)
      break;
  }
  if (kept > size)
    __builtin_trap(); // the data cannot be more than the bytes given
  return 0;
}
