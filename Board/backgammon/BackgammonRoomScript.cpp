/*
 * Each state hands one step to the game, the board or the room. States 0, 2, 7 and 10 choose their
 * successor here; the others leave the script's next state to the code they call or to later
 * events.
 */
#include "backgammon/BackgammonRoomScript.h"

#include "backgammon/BackBoard.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"

namespace {
const int kComputerThinking = 50;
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
    game->ContinueTurn();
    break;
  case 6:
    game->EndGame(false);
    break;
  case 7:
    // The animation cues the script when it has ended.
    SetNextState(8);
    roomBack->StartWinAnimation(this, game->GetWinnerSeat(), -1);
    break;
  case 8:
    game->ShowScoreDialog();
    break;
  case 9:
    game->AnswerDouble();
    break;
  case 10:
    // BackgammonRoom::Resume sends the script here from state 3, when a person's seat has become
    // the computer's.
    game->TakeOverTurn();
    ChangeState(5);
    break;
  default:
    break;
  }
}
