// The removal of a matched pair: both tiles' removal effects, then the pair off the board
// and the next phase (the end, a new round or the same player's next pick).
#pragma once
#include "mahjong/rules/MJMemoryState.h"
#include "voklib/vokscript.h"

class MJMemoryTileDisplay;

class MJMemoryRemoveMatchScript : public vokScript {
public:
  MJMemoryRemoveMatchScript();
  void ChangeState(int state) override;

private:
  MJMemoryPoint tileOne_, tileTwo_;
  MJMemoryTileDisplay *firstTile_ = nullptr, *secondTile_ = nullptr;
};
