// The Double Cross rules' host on the shell: the shell's dictionary, a generator of its own,
// the signed-in player's and each seat's settings block, the player file, the tick clock,
// the shell's speed, assertions and the debug trace.
#pragma once
#include "common/Random.h"
#include "doublecross/rules/DblCrossHost.h"

class DblCrossShellHost : public DblCrossHost {
public:
  DblCrossShellHost();
  WordDictionary *Dictionary() override;
  Random &Generator() override { return random_; }
  uint8_t *MainPlayerSettings() override;
  uint8_t *SeatSettings(int seat) override;
  void WritePlayer(int seat) override;
  uint32_t Ticks() override;
  int Speed() override;
  void Assert(const char *expression, const char *unit, int line) override;
  void Trace(const char *text) override;

private:
  Random random_;
};
