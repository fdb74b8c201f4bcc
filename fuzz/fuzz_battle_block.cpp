// Battling Ships' settings-and-statistics block from the fuzzer: the options are read within
// their ranges, the block is written and read again unchanged, and the computer sets out its
// fleet and aims a salvo under them.
#include "battleships/rules/BattleHost.h"
#include "battleships/rules/BattleRecords.h"

#include <cstdlib>
#include <cstring>

namespace {
BattleSettings gSettings;
int Missiles() { return gSettings.missiles; }
int Skill() { return gSettings.skill; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  uint8_t block[kBattleBlockSize] = {};
  std::memcpy(block, bytes, size < sizeof block ? size : sizeof block);
  const BattleSettings s = ReadBattleSettings(block);
  if (s.missiles < 0 || s.missiles > 6 || s.skill < 1 || s.skill > 3)
    std::abort();
  uint8_t again[kBattleBlockSize], twice[kBattleBlockSize];
  std::memcpy(again, block, sizeof again);
  WriteBattleSettings(s, again);
  std::memcpy(twice, again, sizeof twice);
  WriteBattleSettings(ReadBattleSettings(again), twice);
  if (std::memcmp(again, twice, sizeof again) != 0)
    std::abort();
  gSettings = s;
  BattleHost::SetMissilesOption(Missiles);
  BattleHost::SetSkill(Skill);
  BattleSide one, two;
  one.Init(0, &two);
  two.Init(1, &one);
  one.PlaceFleetRandomly();
  two.PlaceFleetRandomly();
  const int missiles = two.GetMissiles();
  if (missiles < 1 || (s.missiles > 0 && missiles != s.missiles))
    std::abort();
  two.ChooseTargets(false);
  return 0;
}
