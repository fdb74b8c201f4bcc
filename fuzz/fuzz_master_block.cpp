// Master Match's settings-and-statistics block from the fuzzer: the options are read within
// their ranges, the block is written and read again unchanged, and the computer makes a code
// and a first guess under them.
#include "mastermatch/rules/MasterAI.h"
#include "mastermatch/rules/MasterHost.h"
#include "mastermatch/rules/MasterRecords.h"
#include "mastermatch/rules/MasterState.h"

#include <cstdlib>
#include <cstring>

namespace {
uint8_t gBlock[kMasterBlockSize];
uint8_t *Block() { return gBlock; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  std::memset(gBlock, 0, sizeof gBlock);
  std::memcpy(gBlock, bytes, size < sizeof gBlock ? size : sizeof gBlock);
  const MasterSettings s = ReadMasterSettings(gBlock);
  if (s.boardCount < 1 || s.boardCount > 2 || s.pegCount < 3 || s.pegCount > 5 || s.rowCount < 5 ||
      s.rowCount > 15 || s.colorCount < 4 || s.colorCount > 8 || s.skill < 1 || s.skill > 3 ||
      (s.pointsToWin != 0 && (s.pointsToWin < 20 || s.pointsToWin > 50)) || s.noDuplicates > 1)
    std::abort();
  uint8_t again[kMasterBlockSize], twice[kMasterBlockSize];
  std::memcpy(again, gBlock, sizeof again);
  WriteMasterSettings(s, again);
  std::memcpy(twice, again, sizeof twice);
  WriteMasterSettings(ReadMasterSettings(again), twice);
  if (std::memcmp(again, twice, sizeof again) != 0)
    std::abort();
  MasterHost::Hooks hooks;
  hooks.settingsBlock = Block;
  MasterHost::SetHooks(hooks);
  MasterState state;
  state.StartGame();
  MasterAI ai;
  int8_t code[5];
  ai.MakeCode(1, s.skill, code);
  for (int i = 0; i < 5; ++i)
    if (code[i] < -1 || code[i] >= s.colorCount || (i < s.pegCount) != (code[i] >= 0))
      std::abort();
  ai.MakeGuess(state, 1, s.skill, code);
  return 0;
}
