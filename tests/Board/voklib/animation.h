// Helpers of the cycle and motion tests: a script that counts its cues.
#pragma once
#include "voklib/vokscript.h"

struct CueCounter : vokScript {
  void SetTicks(int ticks) override {
    if (ticks == 0)
      ++cues;
    vokScript::SetTicks(ticks);
  }
  int cues = 0;
};
