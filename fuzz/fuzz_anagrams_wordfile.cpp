// An Anagrams word file from the fuzzer: the header and section check, and on a file it
// accepts, every record's letters and a word list drawn from it.
#include "Demo/anagrams/rules/AnagramsPuzzle.h"
#include "Demo/anagrams/rules/AnagramsWordFile.h"
#include "common/Random.h"

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  AnagramsWordFiles files;
  std::string error;
  if (!files.ana.Parse(bytes, size, error)) {
    if (files.ana.IsLoaded() || error.empty())
      std::abort();
    return 0;
  }
  files.obs.Parse(bytes, size, error);
  for (int length = 3; length <= 6; ++length)
    for (uint32_t i = 0; i < files.ana.Count(length); ++i)
      for (int c = 0; c < length; ++c)
        if (files.ana.Record(length, i)[c] < 'a' || files.ana.Record(length, i)[c] > 'z')
          std::abort();
  if (!files.CanDrawPuzzle())
    return 0;
  Random random(static_cast<uint32_t>(size));
  AnagramsPuzzle puzzle;
  if (!NewPuzzle(files, size & 1, 0.55f, 2, random, puzzle) || puzzle.list.count < 1 ||
      puzzle.list.count > kAnagramsMaxWords || puzzle.total > 100)
    std::abort();
  return 0;
}
