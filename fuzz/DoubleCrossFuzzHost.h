// A Double Cross host for the fuzz targets: default blocks, a clock that moves at each read, and
// a dictionary without lists (no word is found, so computer turns end in passes and exchanges).
#pragma once
#include "common/Random.h"
#include "dictionary/wgdict.h"
#include "doublecross/rules/DblCrossHost.h"
#include "doublecross/rules/DblCrossSettings.h"

class DoubleCrossFuzzHost : public DblCrossHost {
public:
  DoubleCrossFuzzHost() {
    for (auto &b : blocks)
      DblCrossSettings().Write(b);
  }
  WordDictionary *Dictionary() override { return &dictionary; }
  Random &Generator() override { return random; }
  uint8_t *MainPlayerSettings() override { return blocks[0]; }
  uint8_t *SeatSettings(int seat) override { return seat >= 0 && seat < 4 ? blocks[seat] : nullptr; }
  uint32_t Ticks() override { return ticks += 7; }
  uint32_t Seed() override { return 1; }
  Random random{5};
  WordDictionary dictionary{&random};
  uint8_t blocks[4][DBLCROSS_SETTINGS_SIZE] = {};
  uint32_t ticks = 0;
};
