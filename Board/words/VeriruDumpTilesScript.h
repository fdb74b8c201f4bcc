// After every playing seat passed in a row: the rack's letters are thrown away one by one,
// every 15 ticks, and a new rack is drawn (the game ends when the bag cannot fill it).
#pragma once
#include "voklib/vokscript.h"

class VeriruDumpTilesScript : public vokScript {
public:
  static constexpr int kLayTicks = 15;
  void ChangeState(int state) override;
};
