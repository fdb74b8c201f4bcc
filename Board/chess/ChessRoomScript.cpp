/*
 * Runs a chess game as a chain of numbered states, in which a state starts some work on the
 * ChessGame and names its successor. The engine's move goes through 4, 3, 20, 14, 15 and 21, a
 * person's through 19, 16, 17 and 22. Both meet in 18, which leads to the next turn through 5 or
 * to the end of the game through 6, 7, 10, 11 and 12, and from there back to 1. States with
 * nothing to wait for also set the ticks to 0.
 */
#include "chess/ChessRoomScript.h"
#include "chess/ChessBoard.h"
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessGame.h"
#include "chess/ChessPDA.h"
#include "chess/ChessRoom.h"
#include "shell/Shell.h"

std::vector<int> ChessRoomScript::RecentStates() const {
  std::vector<int> states;
  // recentCount_ counts what was ever recorded, not what is held. After 70 entries first is 6, and
  // the loop reads slots 6 to 63 and then 0 to 5.
  const int first = recentCount_ > kKept ? recentCount_ - kKept : 0;
  for (int i = first; i < recentCount_; ++i)
    states.push_back(recent_[i % kKept]);
  return states;
}

void ChessRoomScript::ChangeState(int state) {
  vokScript::ChangeState(state);
  // Recorded before the early return below, so a state entered without a room or game is kept too.
  // The test for an empty record keeps the index from going below zero.
  if (recentCount_ == 0 || recent_[(recentCount_ - 1) % kKept] != state)
    recent_[recentCount_++ % kKept] = state;
  ChessRoom *room = gChessRoom;
  ChessGame *game = room ? room->game : nullptr;
  Shell *shell = GetProductShell();
  // State 0 creates the game, so it alone may run without one.
  if (!room || (!game && state != 0))
    return;
  auto next = [this](int n) { SetNextState(n); };
  auto cue = [this] { SetTicks(0); };
  switch (state) {
  case 0:
    room->CreateGame();
    next(1);
    cue();
    break;
  case 1:
    next(2);
    game->StartGame();
    if (!room->gettingStartedShown) {
      room->OpenGettingStarted(false, 1);
      room->gettingStartedShown = true;
    }
    break;
  case 2:
    if (!game->BothHuman()) {
      game->engineToMove = 1;
      next(4);
      cue();
    }
    break;
  case 3:
    next(20);
    game->GetBoard()->PlayComputerMove();
    break;
  case 4:
    game->WaitForTalk(4, 3);
    break;
  case 5:
    // The successor is named before the call, so one set inside NextTurn would replace it.
    next(2);
    if (shell)
      shell->StopAllShellSounds(true);
    game->NextTurn();
    break;
  case 6:
    game->CommentOnResult();
    next(7);
    break;
  case 7:
    next(10);
    game->FinishGame();
    break;
  case 8:
    next(6);
    game->AnswerDraw();
    break;
  case 9:
    next(10);
    room->StartWinAnimation(this, game->currentSeat, -1);
    break;
  case 10:
    next(11);
    game->ShowGameOverDialog();
    break;
  case 11:
    next(12);
    game->AlternateColours();
    game->EndAndRestart();
    break;
  case 12:
    next(1);
    game->NewGame();
    break;
  case 14:
    game->PlayCheckSound(15);
    break;
  case 15:
    game->CommentOnEngineMove(this, -1);
    next(21);
    break;
  case 16:
    game->PlayCheckSound(17);
    break;
  case 17:
    game->CommentOnPersonMove(this, -1);
    next(22);
    break;
  case 18:
    if (game->GetEngine()->GetGameState() == CHESS_IN_PROGRESS) {
      cue();
      next(5);
    } else {
      next(6);
      cue();
    }
    break;
  case 19:
    game->DisableFileItems();
    if (!game->GetBoard()->PlayNextStep(19)) {
      // The posted move is released only once its last step has been shown.
      if (gChessPDA)
        gChessPDA->movePosted = false;
      next(16);
      cue();
    }
    break;
  case 20:
    if (!game->GetBoard()->PlayNextStep(20)) {
      next(14);
      cue();
    }
    break;
  case 21:
    game->WaitForTalk(21, 18);
    break;
  case 22:
    game->WaitForTalk(22, 18);
    break;
  default:
    break;
  }
}
