#include "backgammon/StoneMovingScript.h"

#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "backgammon/Stone.h"
#include "shell/Shell.h"
#include "voklib/vokmotion.h"

void StoneMovingScript::HandleState() {
  auto *stone = static_cast<Stone *>(GetClient());
  BackgammonGame *game = roomBack ? roomBack->theGame : nullptr;
  switch (GetState()) {
  case 0:
    SetNextState(1);
    // A step of the actor's size every so many ticks, the player's speed setting.
    if (Shell *shell = GetProductShell()) stone->SetMoveSpeed(shell->GetSpeed(5));
    stone->SetMotion(new vokMotionTo(this, x_, y_, false)); // cues on arrival
    break;
  case 1:
    if (!game) break;
    if (hit_) {
      // The arrival's sound plays a tick before the next step's.
      game->HitStoneArrived();
      QueueState(2, 0);
      break;
    }
    SetNextState(-1);
    game->FinishStoneMove(); // may give this stone a new script: nothing may follow
    break;
  case 2:
    if (!game) break;
    if (game->StartNextHitStone()) {
      SetNextState(-1);
      break;
    }
    QueueState(3, 0);
    break;
  case 3:
    SetNextState(-1);
    if (game) game->CompleteStoneMove();
    break;
  default:
    break;
  }
}
