// The Double Cross rules' host on the shell: the shell's dictionary, a generator of its own,
// the signed-in player's and each seat's settings block, the player file, the tick clock,
// the shell's speed, assertions, the debug trace and the excluded words.
#pragma once
#include "common/Random.h"
#include "doublecross/rules/DblCrossExcludedWords.h"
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
  // From the data folder's excluded-words.txt, read once; without a list that reads, every
  // partial word counts as one, so no text names a word that might be excluded.
  bool IsExcludedWord(const std::string &upper) override;

private:
  Random random_;
  DblCrossExcludedWords excluded_;
  int excludedRead_ = 0; // 0 not yet, 1 read, -1 unreadable
};
