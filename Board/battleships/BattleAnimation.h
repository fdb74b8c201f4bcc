// Moves one of the table's props along a path of screen points while stepping its cels:
// a launcher rising or sinking, a missile or its smoke flying, an incoming missile.
#pragma once
#include "voklib/vokscript.h"

class vokProp;

class BattleAnimation : public vokScript {
public:
  static const int kReverse = 1;
  // kinds 24 and 26 drift to (endX, endY).
  BattleAnimation(int kind, int direction, vokScript *caller, int endX = 0, int endY = 0);
  void ChangeState(int state) override;

private:
  void Place();

  int stepDelay_;
  int kind_, direction_, frontPriority_, switchPoint_;
  vokScript *toCue_;
  vokProp *prop_ = nullptr;
  int numCels_, index_ = 0;
  int endX_, endY_;
};
