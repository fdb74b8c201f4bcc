// The sampler's numbered text file from the fuzzer: load it, look up every number it
// names and a few it may not, and check that each text ends within its buffer.
#include "Demo/shell/util.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  if (!LoadStringsFromBytes(reinterpret_cast<const char *>(bytes), size))
    return 0;
  for (uint32_t id : {0u, 1u, 12u, 3300011u, 3300012u, 4294967295u}) {
    const char *text = GetStringById(id);
    if (!text || std::strlen(text) > size + 2047)
      std::abort();
  }
  for (size_t i = 0; i + 4 <= size; i += 4) {
    uint32_t id;
    std::memcpy(&id, bytes + i, 4);
    if (!GetStringById(id % 64))
      std::abort();
  }
  FreeStringsFile();
  return 0;
}
