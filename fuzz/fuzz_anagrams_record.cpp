// A saved Anagrams puzzle from the fuzzer: the record check, and on a record it accepts, the
// round trip gives the same fields.
#include "Demo/anagrams/rules/AnagramsSaveRecord.h"

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  AnagramsSaveRecord record;
  std::string error;
  if (!AnagramsSaveRecord::Read(bytes, size, record, error))
    return 0;
  if (record.wordCount > 20 || record.score > record.total || record.timerTicks > kAnagramsCountdownTicks)
    std::abort();
  uint8_t again[kAnagramsSaveSize] = {};
  record.Write(again);
  AnagramsSaveRecord reread;
  if (!AnagramsSaveRecord::Read(again, sizeof again, reread, error))
    std::abort();
  for (int i = 0; i < record.wordCount; ++i)
    if (std::strcmp(record.words[i], reread.words[i]) != 0 || record.kinds[i] != reread.kinds[i])
      std::abort();
  if (std::strcmp(record.pool, reread.pool) != 0 || reread.score != record.score ||
      reread.bananaTicks != record.bananaTicks || reread.monkeyState != record.monkeyState)
    std::abort();
  return 0;
}
