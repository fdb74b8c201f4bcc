// The Battling Ships battle record: any bytes are checked, and a record the check accepts
// restores without fault and writes back within its ranges.
#include "battleships/rules/BattleRecords.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  BattleSide one, two;
  one.Init(0, &two);
  two.Init(1, &one);
  if (ReadBattleRecord(data, size, one, two)) {
    uint8_t again[kBattleRecordSize];
    WriteBattleRecord(one, two, data[0], data[1], again);
    if (!BattleRecordIsValid(again, sizeof again))
      __builtin_trap();
    one.ChooseTargets(false);
    two.ChooseTargets(false);
  }
  return 0;
}
