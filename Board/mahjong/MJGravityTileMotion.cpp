/*
 * Steps an actor left and then down, changing one axis per step.
 */
#include "mahjong/MJGravityTileMotion.h"
#include "voklib/vokactor.h"

void MJGravityTileMotion::SetTarget(int x, int y) {
  targetX_ = x, targetY_ = y;
  moving_ = client_ != nullptr;
}

void MJGravityTileMotion::Doit() {
  if (!moving_ || !client_)
    return;
  if (++steps_ < client_->GetMoveSpeed())
    return;
  steps_ = 0;
  int x = client_->GetX(), y = client_->GetY();
  if (x != targetX_)
    x -= 8;
  else
    y += 10;
  client_->SetPosition(x, y);
  // A left step past the column also ends the motion: from 20 toward 10, x goes 12, then 4.
  if ((x == targetX_ && y >= targetY_) || (x != targetX_ && x <= targetX_))
    return MotionDone();
  client_->Show();
}
