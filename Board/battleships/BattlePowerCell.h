// A missile cell beside the aiming grid: how many missiles a player still has to place
// (cel 0..6, each cel at its own place). Side 2 is player one's, side 3 player two's.
#pragma once
#include "voklib/vokprop.h"
#include "voklib/vokscript.h"

class BattlePowerCell : public vokProp {
public:
  explicit BattlePowerCell(int side) : side_(side) {}
  int GetSide() const { return side_; }
  void ShowMissiles(int n);

private:
  int side_;
};

// Counts a missile cell one step at a time toward a target, then cues its caller.
class BattlePowerCellScript : public vokScript {
public:
  BattlePowerCellScript(int start, int target, int ticksPerStep, vokScript *toCue);
  void ChangeState(int state) override;

private:
  int count_, target_, step_, ticks_;
  vokScript *toCue_;
};
