// Blinks (mode 1, every 300 ms) or scrolls (mode 2, one character every 150 ms, the rest of
// the line followed by the whole line, cut to the box) the status line, timed on the
// millisecond clock.
#pragma once
#include "voklib/vokcycle.h"

#include <cstdint>

class vokText;

class BattleTextFlash : public vokCycle {
public:
  static const int kBufferSize = 256;

  BattleTextFlash(vokText *text, int mode);
  void Doit() override;
  const char *GetShown() const { return shown_; }

private:
  int mode_;
  uint32_t lastChange_;
  int phase_ = 0;
  vokText *text_;
  int offset_ = 0;
  char copy_[kBufferSize] = {};
  char shown_[kBufferSize] = {};
};
