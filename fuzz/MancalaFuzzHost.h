// The Mancala game's host for the fuzz targets: a person in seat 0 and the computer in
// seat 1, comments that end at once, and a person who sows the first pit that has stones.
#pragma once
#include "common/Random.h"
#include "mancala/rules/MancalaGame.h"

#include <cstdlib>

class MancalaFuzzHost : public MancalaHost {
public:
  uint8_t block[kMancalaSettingsSize] = {};
  ::Random random{5};
  int nextState = 0;
  bool wake = true, scoreDialog = false;

  MancalaFuzzHost() {
    WriteMancalaDefaults(block);
    ClearMancalaStatistics(block);
  }
  uint8_t *Settings() override { return block; }
  uint8_t *SeatSettings(int seat) override { return seat == 0 ? block : nullptr; }
  bool IsHuman(int seat) override { return seat == 0; }
  int Random(int n) override { return n > 0 ? static_cast<int>(random.Next(static_cast<uint32_t>(n))) : 0; }
  void Assert(const char *, const char *, int) override {}
  void SetNextState(int state) override { nextState = state; }
  void Wake(int) override { wake = true; }
  int GetSpeed(int) override { return 0; }
  void PlaySound(int) override {}
  void Comment(int, int, int, double, double) override { wake = true; }
  bool IsResignEnabled() override { return false; }
  bool ConfirmResign() override { return false; }
  uint32_t Now() override { return 77; }
  void ShowScoreDialog() override { scoreDialog = true; }

  // Runs the turns for a number of the person's sowings; the stones always add up.
  void Play(MancalaGame &game, int sowings) {
    for (int steps = 0; steps < 200000 && sowings > 0 && !scoreDialog; ++steps) {
      if (!wake) {
        if (game.GetHumanMayAct() != 1)
          std::abort(); // nobody to wake the script: stuck
        int pit = 0;
        while (pit < 6 && game.CountInPit(pit) == 0)
          ++pit;
        if (pit == 6)
          std::abort();
        game.PostMove(Sow, 0, static_cast<int16_t>(pit));
        --sowings;
        continue;
      }
      wake = false;
      game.RunState(nextState);
      int total = 0;
      for (int p = 0; p < 14; ++p)
        total += game.CountInPit(p);
      for (int k = 0; k < game.stoneTotal; ++k)
        total += game.stones[k].pit == MancalaPiece::kInHand;
      if (total != game.stoneTotal)
        std::abort();
    }
  }
};
