// PNG pictures from the fuzzer (the icon pictures of resource DLLs): the reader, and the
// zlib stream alone at the size the bytes' first two give.
#include "backend/png_read.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  if (auto picture = compat::ReadPng(bytes, size))
    if (picture->pixels.size() != size_t(picture->width) * size_t(picture->height))
      std::abort();
  if (size >= 2) {
    const size_t expected = size_t(bytes[0]) << 8 | bytes[1];
    if (auto data = compat::InflateZlib(bytes + 2, size - 2, expected))
      if (data->size() != expected)
        std::abort();
  }
  return 0;
}
