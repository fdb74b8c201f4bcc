// A new rack laid at the start of a turn: after an opponent's comment on the turn just
// ended, the letters go one by one, every 15 ticks, into the empty slots (at the first turn
// of a game the whole rack at once), and the next turn starts.
#pragma once
#include "words/rules/VeriruState.h"
#include "voklib/vokscript.h"

class VeriruFillRackScript : public vokScript {
public:
  static constexpr int kLayTicks = 15;

  VeriruFillRackScript(const char letters[VERIRU_NUM_RACK_LETTERS], bool afterDump);
  void ChangeState(int state) override;

private:
  bool afterDump_;
  char letters_[VERIRU_NUM_RACK_LETTERS];
};
