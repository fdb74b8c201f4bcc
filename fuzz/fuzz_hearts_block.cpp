// The Hearts block of the player file from the fuzzer, at every length up to its 32 bytes:
// each field read is within its range, the statistics text stays short, and the block's
// writers keep the fields they do not own.
#include "Demo/hearts/rules/HeartsBlock.h"
#include "Demo/hearts/rules/HeartsOptions.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  const HeartsBlock b = ReadHeartsBlock(bytes, size);
  if (b.passMode < 0 || b.passMode > 2 || b.skill < 1 || b.skill > 3 || b.gamesPlayed < 0 || b.wins < 0 ||
      b.wins > b.gamesPlayed || b.lowestWin < 0 || b.moons < 0)
    std::abort();
  if (HeartsWinsText(b.wins, b.gamesPlayed).size() > 40)
    std::abort();
  if (size < kHeartsBlockSize)
    return 0;
  uint8_t block[kHeartsBlockSize];
  std::memcpy(block, bytes, sizeof block);
  RecordHeartsGameEnd(block, bytes[0] & 1, static_cast<int32_t>(bytes[1]));
  RecordHeartsMoon(block);
  if (std::memcmp(block, bytes, kHeartsOptionsSize) != 0)
    std::abort(); // the statistics writers leave the options alone
  ClearHeartsStatistics(block);
  WriteHeartsOptionDefaults(block);
  const HeartsBlock fresh = ReadHeartsBlock(block, sizeof block);
  if (fresh.gamesPlayed != 0 || fresh.lowestWin != 100 || fresh.passMode != 1 || fresh.skill != 2)
    std::abort();
  return 0;
}
