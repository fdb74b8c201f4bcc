#include "backgammon/StoneMovingScript.h"

#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/Stone.h"
#include "voklib/vokmotion.h"

namespace {
const int kSteps = 12; // ticks from the source to the destination
}

void StoneMovingScript::HandleState() {
  auto *stone = static_cast<Stone *>(GetClient());
  switch (GetState()) {
  case 0:
    SetNextState(1);
    stone->SetMotion(new vokMotionToTimed(this, x_, y_, kSteps, false)); // cues on arrival
    break;
  case 1:
    SetNextState(-1);
    // The game may give this stone a new script: nothing may follow.
    if (roomBack && roomBack->theGame) {
      if (hit_)
        roomBack->theGame->HitStoneArrived();
      else
        roomBack->theGame->FinishStoneMove();
    }
    break;
  default:
    break;
  }
}
