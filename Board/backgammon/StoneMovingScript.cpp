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
    if (roomBack && roomBack->theGame) roomBack->theGame->FinishStoneMove();
    break;
  default:
    break;
  }
}
