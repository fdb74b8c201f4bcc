// The Veriru rules' host on the shell: the seats (every seat plays as a computer during the
// demonstration), the application's random numbers, the tick clock, the shell's dictionary
// and recent words, assertions and the debug trace.
#pragma once
#include "words/rules/VeriruHost.h"

class VeriruShellHost : public VeriruHost {
public:
  bool IsSeated(int seat) override;
  bool IsHuman(int seat) override;
  int Random(int n) override;
  uint32_t Ticks() override;
  WordDictionary *Dictionary() override;
  void AddRecentWord(const char *word) override;
  void ShowRefusal(int code, const char *badWord) override;
  void Assert(const char *expression, const char *unit, int line) override;
  void Trace(const char *text) override;
};
