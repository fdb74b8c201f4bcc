// Video Poker's 8-byte block from the fuzzer: it reads as an amount whose cents belong to
// its whole part, and an amount written reads back as it was.
#include "Demo/videopoker/rules/VideoPokerRecord.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  uint8_t block[kVideoPokerRecordSize] = {};
  std::memcpy(block, bytes, size < sizeof block ? size : sizeof block);
  const CreditAmount a = ReadVideoPokerRecord(block);
  if (a.cents <= -100 || a.cents >= 100 || (a.whole > 0 && a.cents < 0) || (a.whole < 0 && a.cents > 0))
    std::abort();
  uint8_t again[kVideoPokerRecordSize];
  WriteVideoPokerRecord(again, a);
  const CreditAmount b = ReadVideoPokerRecord(again);
  if (b.whole != a.whole || b.cents != a.cents)
    std::abort();
  return 0;
}
