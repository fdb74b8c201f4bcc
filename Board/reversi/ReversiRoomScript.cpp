/*
 * Drives a game from state to state, each call handling just the current one. A state either
 * queues its successor, at once or after a delay, or names it with SetNextState, clears the ticks
 * and hands the script to a comment or animation that play waits for. A turn runs from kTurn
 * through the move, the flips and kPassTurn, which loops back or leads to the end.
 */
#include "reversi/ReversiRoomScript.h"
#include "reversi/ReversiGame.h"
#include "reversi/ReversiPlayer.h"
#include "reversi/ReversiRoom.h"
#include "reversi/rules/ReversiComments.h"
#include "platform/sysfuncs.h"
#include "shell/Shell.h"

namespace {
// The room uses 0 and 1 and the score dialog 11 as plain numbers, so these values can't be changed
// here alone.
enum State {
  kNewGame = 0, kTurn = 1, kWaitForMove = 2, kComputerMove = 3, kFlips = 4, kFlipsDone = 5, kPassTurn = 6,
  kNoMoves = 7, kWinner = 8, kResigned = 9, kScore = 10, kNextGame = 11
};
} // namespace

void ReversiRoomScript::HandleState() {
  ReversiGame *game = gReversiGame;
  ReversiRoom *room = gReversiRoom;
  Shell *shell = GetProductShell();
  if (!game || !room || !shell)
    return;
  switch (GetState()) {
  case kNewGame:
    game->NewGame();
    game->SetHumanInput(false);
    if (!room->HasStarted()) {
      room->SetStarted();
      room->OpenGettingStarted(false, true);
    }
    QueueState(kTurn, 0);
    break;
  case kTurn:
    SetNextState(kWaitForMove);
    ClearTicks();
    game->PickComment(kCommentTurnStarts, this);
    break;
  case kWaitForMove:
    // Input is shut first, so it is open only when a person is to move.
    game->SetHumanInput(false);
    if (game->GetCurrentPlayer()->IsHuman()) {
      game->SetHumanInput(true);
      SetNextState(kComputerMove);
      ClearTicks(); // the board posts the move
    } else {
      QueueState(kComputerMove, shell->GetSpeed(2));
    }
    break;
  case kComputerMove:
    ClearTicks();
    game->DoComputerMove(game->GetCurrentPlayer());
    break;
  case kFlips:
    // The state repeats until StepFlips reports nothing left; only then are the pieces refreshed.
    if (game->StepFlips()) {
      QueueState(kFlips, shell->GetSpeed(5));
    } else {
      game->RefreshPieces();
      QueueState(kFlipsDone, 0);
    }
    break;
  case kFlipsDone:
    SetNextState(kPassTurn);
    ClearTicks();
    game->PickComment(kCommentFlipsEnded, this);
    break;
  case kPassTurn:
    // 0 means no moves are left, 1 is a normal turn, and anything else is a pass, announced before
    // the next turn.
    switch (game->NextTurn()) {
    case 0:
      QueueState(kNoMoves, 0);
      break;
    case 1:
      QueueState(kTurn, 0);
      break;
    default:
      SetNextState(kTurn);
      ClearTicks();
      game->PickComment(kCommentPass, this);
      break;
    }
    break;
  case kNoMoves:
    SetNextState(kWinner);
    ClearTicks();
    game->PickComment(kCommentNoMoves, this);
    break;
  case kWinner: {
    SetNextState(kScore);
    ClearTicks();
    // A negative winner must not reach GetPlayer. When no animation runs to wake the script,
    // SetTicks(0) moves it on.
    const int winner = game->GetWinner();
    if (winner >= 0 && game->GetPlayer(winner)->IsHuman())
      room->StartWinAnimation(this, winner, -1);
    else
      SetTicks(0);
    break;
  }
  case kResigned:
    SetNextState(kScore);
    ClearTicks();
    game->PickComment(kCommentResigned, this);
    break;
  case kScore:
    // No successor is set, so the script rests here until OK queues kNextGame or the room queues a
    // new game.
    ClearTicks();
    game->RecordStatistics();
    game->ShowScoreDialog();
    break;
  case kNextGame:
    game->ClearFlips();
    game->AlternateColours();
    QueueState(kNewGame, 0);
    break;
  default:
    ReportAssert("false", "reversiroom", 428);
    break;
  }
}
