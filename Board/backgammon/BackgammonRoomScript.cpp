#include "backgammon/BackgammonRoomScript.h"

#include "backgammon/BackBoard.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"

namespace {
const int kComputerThinking = 30;
}

void BackgammonRoomScript::HandleState() {
  BackgammonGame *game = roomBack ? roomBack->theGame : nullptr;
  if (!game) return;
  switch (GetState()) {
  case 0:
    game->StartGame();
    roomBack->OfferGettingStarted();
    SetNextState(5);
    SetTicks(0);
    break;
  case 1:
    game->RollDice();
    break;
  case 2:
    QueueState(4, kComputerThinking);
    break;
  case 3:
    roomBack->EnableSave(true);
    break;
  case 4:
    game->board->ChooseMove();
    break;
  case 5:
  case 10:
    game->ContinueTurn();
    break;
  case 6:
    game->EndGame(false);
    break;
  case 7:
  case 8:
    game->ShowScoreDialog();
    break;
  default:
    break;
  }
}
