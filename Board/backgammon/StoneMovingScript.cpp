#include "backgammon/StoneMovingScript.h"

#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/Stone.h"
#include "shell/Shell.h"
#include "voklib/vokmotion.h"

void StoneMovingScript::HandleState() {
  auto *stone = static_cast<Stone *>(GetClient());
  switch (GetState()) {
  case 0:
    SetNextState(1);
    // A step of the actor's size every so many ticks, the player's speed setting.
    if (Shell *shell = GetProductShell()) stone->SetMoveSpeed(shell->GetSpeed(5));
    stone->SetMotion(new vokMotionTo(this, x_, y_, false)); // cues on arrival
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
