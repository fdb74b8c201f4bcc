// The Mancala game's host for the fuzz target: a person in seat 0 and the computer in seat 1,
// the saved player block in `block`.
#pragma once
#include "common/Random.h"
#include "mancala/rules/MancalaGame.h"

class MancalaFuzzHost : public MancalaHost {
public:
  uint8_t block[kMancalaSettingsSize] = {};
  ::Random random{5};

  MancalaFuzzHost() {
    WriteMancalaDefaults(block);
    ClearMancalaStatistics(block);
  }
  uint8_t *Settings() override { return block; }
  uint8_t *SeatSettings(int seat) override { return seat == 0 ? block : nullptr; }
  bool IsHuman(int seat) override { return seat == 0; }
  int Random(int n) override { return n > 0 ? static_cast<int>(random.Next(static_cast<uint32_t>(n))) : 0; }
  void Assert(const char *, const char *, int) override {}
  void SetNextState(int) override {}
  void Wake(int) override {}
  int GetSpeed(int) override { return 0; }
  void PlaySound(int) override {}
  void Comment(int, int, int, double, double) override {}
  bool IsResignEnabled() override { return false; }
  bool ConfirmResign() override { return false; }
  uint32_t Now() override { return 77; }
  void ShowScoreDialog() override {}
};
