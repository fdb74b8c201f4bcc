// A player file from the fuzzer: lay out its parts for Gamehall's sizes and check that
// every clean part lies inside the file.
#include "shell/playerfilelayout.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  static const std::vector<size_t> sizes = [] {
    std::vector<size_t> s{888, 1};
    for (int game = 0; game < 19; ++game)
      s.push_back(game == 18 ? 40 : 1 + game * 7 % 48);
    return s;
  }();
  std::vector<uint8_t> file(bytes, bytes + size);
  PlayerFileLayout layout = LayOutPlayerFile(file, sizes);
  if (layout.parts.size() != sizes.size())
    std::abort();
  for (size_t i = 0; i < sizes.size(); ++i)
    if (layout.parts[i].kind == PlayerFilePart::kClean && layout.parts[i].at + sizes[i] > size)
      std::abort();
  return 0;
}
