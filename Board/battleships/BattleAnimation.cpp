/*
 * Runs as a small state machine: state 0 sets up the prop, 1 draws a step, 2 advances, 3 finishes
 * the path and 4 cues the caller and ends the script. States 1 and 2 alternate until the index
 * leaves the path.
 */
#include "battleships/BattleAnimation.h"
#include "battleships/BattleShellCalls.h"
#include "battleships/rules/BattleGeometry.h"
#include "platform/sysfuncs.h"
#include "voklib/vokprop.h"

BattleAnimation::BattleAnimation(int kind, int direction, vokScript *caller, int endX, int endY)
    : stepDelay_(battleshell::Speed() / 2), kind_(kind), direction_(direction),
      frontPriority_(BattleGeometry::PathFrontPriority(kind)), switchPoint_(BattleGeometry::PathSwitchPoint(kind)),
      toCue_(caller), numCels_(BattleGeometry::PathLength(kind)), endX_(endX), endY_(endY) {
  if (kind < 0 || kind > 27)
    ReportAssert("false", "battling animation", __LINE__);
}

void BattleAnimation::Place() {
  BattleGeometry::Point p = BattleGeometry::PathPoint(kind_, index_);
  // The gap between the path's last point and the wanted end is spread evenly: with 11 cels and an
  // end 20 pixels further right, index 5 adds 10. A single cel would divide by zero.
  if ((kind_ == 24 || kind_ == 26) && numCels_ > 1) {
    const BattleGeometry::Point last = BattleGeometry::PathPoint(kind_, numCels_ - 1);
    p.x += index_ * (endX_ - last.x) / (numCels_ - 1);
    p.y += index_ * (endY_ - last.y) / (numCels_ - 1);
  }
  prop_->SetPosition(p.x, p.y);
  prop_->SetCel(index_);
}

void BattleAnimation::ChangeState(int state) {
  vokScript::ChangeState(state);
  switch (state) {
  case 0:
    prop_ = static_cast<vokProp *>(GetClient());
    // With nothing to animate it goes straight to state 4, so the caller is still cued.
    if (!prop_ || numCels_ == 0) {
      QueueState(4, 0);
      break;
    }
    if (numCels_ != prop_->LastCel() + 1)
      ReportAssert("iNumCels == theProp->LastCel() + 1", "battling animation", __LINE__);
    index_ = direction_ == kReverse ? numCels_ - 1 : 0;
    Place();
    prop_->Show();
    QueueState(1, 0);
    break;
  case 1:
    Place();
    if (index_ == switchPoint_ && frontPriority_)
      prop_->SetPriority(frontPriority_);
    QueueState(2, kind_ <= 1 ? 5 : 0);
    break;
  case 2:
    index_ += direction_ == kReverse ? -1 : 1;
    QueueState(index_ >= 0 && index_ < numCels_ ? 1 : 3, stepDelay_);
    // Clamped only after the next state has been chosen from the index that ran off the path.
    if (!(index_ >= 0 && index_ < numCels_))
      index_ = index_ < 0 ? 0 : numCels_ - 1;
    break;
  case 3:
    if (kind_ >= 8 && kind_ <= 23 && prop_)
      prop_->Hide();
    QueueState(4, 0);
    break;
  case 4:
    if (toCue_)
      toCue_->SetTicks(0);
    if (vokProp *prop = static_cast<vokProp *>(GetClient()))
      prop->SetScript(nullptr); // deletes this script: nothing may follow
    break;
  default:
    ReportAssert("false", "battling animation", __LINE__);
  }
}
