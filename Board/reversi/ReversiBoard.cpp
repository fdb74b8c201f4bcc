/*
 * Turns mouse and key events on the board into calls on gReversiGame. A press on a legal square
 * starts a hold and stores that square, and the move is posted only if the release falls on the
 * same square. The hint disc follows the pointer over legal squares and, during a hold, appears on
 * the held square alone. Whose turn it is and what is legal are asked of the game at each event.
 */
#include "reversi/ReversiBoard.h"
#include "reversi/ReversiGame.h"
#include "reversi/ReversiPlayer.h"
#include "reversi/ReversiRoom.h"
#include "voklib/vokevent.h"

namespace {
const int kBoardView = 3012000, kBoardPriority = 1, kHintPriority = 10;
const int kCtrlZ = 26;
const int kHint1 = 49, kHintPressed1 = 50, kHint2 = 52, kHintPressed2 = 53;

// ScreenToSquare clamps, so even a point beside the board yields a square. This test is what turns
// such presses away.
bool InPressArea(int x, int y) { return x >= 138 && x <= 497 && y >= 52 && y <= 411; }

bool GameInProgress() { return gReversiRoom && !gReversiRoom->IsGameOver(); }
} // namespace

ReversiBoard::ReversiBoard() {
  Init(kBoardView, 0, 0, kBoardPriority, -1);
  hint_ = new vokView;
  hint_->Attach();
  hint_->SetPriority(kHintPriority);
  hint_->Hide();
}

ReversiBoard::~ReversiBoard() { delete hint_; }

void ReversiBoard::ShowBoardType(int boardType) {
  SetView(kBoardView + (boardType != 0));
  SetCel(0);
  Show();
}

void ReversiBoard::HandleEvent(vokEvent *event) {
  ReversiGame *game = gReversiGame;
  if (!event || event->claimed || !game)
    return;
  ReversiPlayer *mover = game->GetCurrentPlayer();
  const bool human = mover && mover->IsHuman();
  // This asks for a human seat, not for open input, so a person can also undo while their own
  // discs are still turning.
  if (!pressed_ && event->type == kEventKeyTyped && event->key == kCtrlZ && human && game->GetMoveCount() > 1 &&
      GameInProgress()) {
    event->claimed = true;
    game->UndoMove();
    return;
  }
  if (game->IsHumanInput() && !pressed_ && event->type == kEventKeyTyped && (event->key == 'R' || event->key == 'r') &&
      game->GetMoveCount() >= 2 && GameInProgress()) {
    event->claimed = true;
    game->ConfirmResign();
    return;
  }
  if (event->type == kEventMouseMoved)
    hint_->Hide();
  // During a hold, events off the board still pass, so that the release is seen and ends it.
  if (!(OnMe(event) || pressed_) || !game->IsHumanInput() || (event->modifiers & kModRightButton))
    return;
  int x, y;
  ReversiGame::ScreenToSquare(event->x, event->y, x, y);
  // A held press skips the legality test for the same reason: the pointer may be released over an
  // illegal square.
  if (!game->IsLegalMove(x, y) && !pressed_)
    return;
  switch (event->type) {
  case kEventMousePressed:
    if (!InPressArea(event->x, event->y))
      return;
    event->claimed = true;
    pressed_ = 1;
    pressedX_ = x;
    pressedY_ = y;
    ShowHint(x, y);
    break;
  case kEventMouseReleased:
    if (!pressed_)
      return;
    event->claimed = true;
    pressed_ = 0;
    hint_->Hide();
    if (OnMe(event) && x == pressedX_ && y == pressedY_)
      game->PostMove(kReversiPickSquare, x, y, 0);
    break;
  case kEventMouseMoved:
    ShowHint(x, y);
    break;
  default:
    break;
  }
}

void ReversiBoard::ShowHint(int x, int y) {
  if (pressed_ && (x != pressedX_ || y != pressedY_))
    return;
  ReversiGame *game = gReversiGame;
  ReversiPlayer *mover = game ? game->GetCurrentPlayer() : nullptr;
  if (!mover)
    return;
  hint_->SetView(game->GetDiscView());
  hint_->SetCel(mover->colour == 1 ? (pressed_ ? kHintPressed1 : kHint1) : (pressed_ ? kHintPressed2 : kHint2));
  int px, py;
  ReversiGame::SquareToScreen(x, y, px, py);
  hint_->SetPosition(px, py);
  hint_->Show();
}
