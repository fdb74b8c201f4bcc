/*
 * Turns presses, drags and releases on the flat board into moves, and keeps its markers in step
 * with those of the 3D board. HandleEvent records the origin in selected_ and the goal in target_,
 * then Attempt asks the engine. A refused move is undone on the screen; an accepted one is copied
 * into the game's fields and posted. Markers and pieces are held by engine square, and the flip is
 * applied only when a square is turned into pixels or back.
 */
#include "chess/PDAChessBoard.h"
#include "chess/ChessBoard.h"
#include "chess/ChessEngine.h"
#include "chess/ChessGame.h"
#include "chess/ChessPDA.h"
#include "chess/ChessPiece.h"
#include "chess/ChessRoom.h"
#include "chess/PDAChessPiece.h"
#include "platform/trace.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"
#include "voklib/vokview.h"

namespace {
const int kBoardPriority = 350, kMarkerView = 2459, kMarkerPriority = 352, kPiecePriority = 355,
          kDraggedPriority = 400;

// Markers start hidden; PlaceMarker shows them, and only while the panel is up.
vokView *NewMarker(int cel) {
  vokView *v = new vokView;
  v->Attach();
  v->SetView(kMarkerView);
  v->SetCel(cel);
  v->SetPriority(kMarkerPriority);
  v->Hide();
  return v;
}

bool PanelShown() { return gChessPDA && gChessPDA->IsShown(); }

// A press stops a talking computer character first; the press itself goes on.
bool StopTalkingCharacter() {
  Shell *shell = GetProductShell();
  if (!shell)
    return false;
  // Stops at the first talking computer seat, so one press silences one character.
  for (int seat = 0; seat < 2; ++seat) {
    Player *p = shell->GetSeatPlayer(seat);
    if (!shell->IsPlayerHuman(seat) && p && p->IsCharacterTalking()) {
      if (Character *c = p->GetCharacter())
        c->StopSpeaking(true);
      return true;
    }
  }
  return false;
}
} // namespace

PDAChessBoard::~PDAChessBoard() {
  delete from_;
  delete to_;
  delete check_;
}

// May run again: the old markers are deleted and new ones made, while the remembered from and to
// squares carry over to them.
void PDAChessBoard::Attach() {
  vokActor::Attach();
  SetView(gChessPDA ? gChessPDA->BoardView() : 2505);
  SetPriority(kBoardPriority);
  if (gChessPDA)
    squareTable = gChessPDA->squares;
  delete from_;
  delete to_;
  delete check_;
  from_ = NewMarker(0);
  to_ = NewMarker(0);
  check_ = NewMarker(1);
  if (fromSquare_ != -1)
    PlaceMarker(from_, fromSquare_);
  if (toSquare_ != -1)
    PlaceMarker(to_, toSquare_);
  Show();
}

// The range test is made on the turned index, because square -1 becomes 64 on a flipped board.
// Without a table or a valid square the result is 0.
int PDAChessBoard::GetSquareX(int square) const {
  const int i = flipped_ ? 63 - square : square;
  return squareTable && i >= 0 && i < 64 ? squareTable[i].x : 0;
}

int PDAChessBoard::GetSquareY(int square) const {
  const int i = flipped_ ? 63 - square : square;
  return squareTable && i >= 0 && i < 64 ? squareTable[i].y : 0;
}

// A square's hit box is as wide as the step to the next column (51 pixels on marble).
int PDAChessBoard::SquareAt(int x, int y) const {
  if (!squareTable)
    return -1;
  // Entry 8 is the first square of the second row, which gives the height. The far edges are
  // exclusive, so with evenly spaced squares a point on a shared edge belongs to one square only.
  const int w = squareTable[1].x - squareTable[0].x, h = squareTable[8].y - squareTable[0].y;
  for (int i = 0; i < 64; ++i)
    if (x >= squareTable[i].x && x < squareTable[i].x + w && y >= squareTable[i].y && y < squareTable[i].y + h)
      return flipped_ ? 63 - i : i;
  return -1;
}

// The position is set even while the panel is hidden; RefreshMarkers can show the marker later
// from the remembered square.
void PDAChessBoard::PlaceMarker(vokView *marker, int square) {
  if (!marker || square < 0 || square > 63)
    return;
  marker->SetPosition(GetSquareX(square), GetSquareY(square));
  if (PanelShown())
    marker->Show();
}

void PDAChessBoard::ShowFromMarker(int square) {
  fromSquare_ = square;
  PlaceMarker(from_, square);
}

void PDAChessBoard::ShowToMarker(int square) {
  toSquare_ = square;
  PlaceMarker(to_, square);
}

void PDAChessBoard::ShowCheckMarker(int square) {
  checkSquare_ = square;
  PlaceMarker(check_, square);
}

// Forgets the square as well, so RefreshMarkers will not bring the marker back. HideMarkers, by
// contrast, keeps all three squares.
void PDAChessBoard::HideFromMarker() {
  fromSquare_ = -1;
  if (from_)
    from_->Hide();
}

void PDAChessBoard::HideToMarker() {
  toSquare_ = -1;
  if (to_)
    to_->Hide();
}

void PDAChessBoard::HideCheckMarker() {
  checkSquare_ = -1;
  if (check_)
    check_->Hide();
}

void PDAChessBoard::RefreshMarkers() {
  if (fromSquare_ != -1)
    PlaceMarker(from_, fromSquare_);
  if (toSquare_ != -1)
    PlaceMarker(to_, toSquare_);
  if (checkSquare_ != -1)
    PlaceMarker(check_, checkSquare_);
}

void PDAChessBoard::HideMarkers() {
  for (vokView *m : {from_, to_, check_})
    if (m)
      m->Hide();
}

void PDAChessBoard::RemovePieceAt(int square) {
  if (PDAChessPiece *p = gChessPDA ? gChessPDA->PieceAt(square) : nullptr)
    p->Free();
}

// Pieces are reused: RemovePieceAt marks one as free and this takes the first free one. If none is
// free, nothing is added.
void PDAChessBoard::AddPiece(int square, int32_t code) {
  if (PDAChessPiece *p = gChessPDA ? gChessPDA->FirstFreePiece() : nullptr)
    p->Place(square, code);
}

void PDAChessBoard::Flip() {
  // The flag changes before Rebuild, so squares looked up from then on already use the new
  // orientation.
  flipped_ = !flipped_;
  HideFromMarker();
  HideToMarker();
  if (gChessPDA)
    gChessPDA->Rebuild();
}

void PDAChessBoard::HandleEvent(vokEvent *event) {
  if (!event)
    return;
  // The press that silences a character is not also taken as a click on a square.
  if (event->type == kEventMousePressed && StopTalkingCharacter())
    return;
  ChessGame *game = gChessGame;
  // A drag under way still gets its events when the pointer leaves the board; otherwise the
  // release could be missed. While movePosted is set, no further input is taken.
  if (!game || !gChessPDA || gChessPDA->movePosted || !game->CanPersonMove() ||
      (gChessRoom && gChessRoom->IsScriptBusy()) || !((OnMe(event) && PanelShown()) || dragging_) || event->claimed)
    return;
  const bool left = (event->modifiers & kModLeftButton) != 0;
  ChessBoard *board3d = game->GetBoard();
  switch (event->type) {
  case kEventMousePressed: {
    if (dragging_ || !left)
      return;
    if (game->engineToMove) {
      DebugPrintf("I'm thinking!\n");
      return;
    }
    hover_ = SquareAt(event->x, event->y);
    if (hover_ == -1) {
      dragging_ = false;
      return;
    }
    pressed_ = gChessPDA->PieceAt(hover_);
    // An empty square can only be the goal of a second click, so it needs a piece still standing
    // on selected_.
    if (!pressed_) {
      target_ = hover_;
      PDAChessPiece *p = gChessPDA->PieceAt(selected_);
      if (!p)
        return;
      Attempt(p, nullptr, false);
    } else {
      ChessPiece *same = board3d ? board3d->PieceAt(hover_) : nullptr;
      if (!same)
        return;
      // A piece of the side to move becomes the new selection, even if another was selected
      // before. The early return keeps pressed_ and dragging_, which the lines after the branches
      // would clear.
      if (board3d->IsSideToMovePiece(same->GetCode())) {
        selected_ = pressed_->GetSquare();
        HideToMarker();
        ShowFromMarker(selected_);
        board3d->HideToMarker();
        board3d->ShowFromMarker(selected_);
        dragging_ = true;
        event->claimed = true;
        return;
      }
      // A piece of the other side is a capture by second click, made with the piece selected
      // earlier.
      target_ = hover_;
      PDAChessPiece *p = gChessPDA->PieceAt(selected_);
      if (!p)
        return;
      Attempt(p, pressed_, false);
    }
    pressed_ = nullptr;
    dragging_ = false;
    event->claimed = true;
    break;
  }
  case kEventMouseMoved:
    if (!dragging_ || !pressed_)
      return;
    hover_ = SquareAt(event->x, event->y);
    if (hover_ == -1) {
      HideToMarker();
      if (board3d)
        board3d->HideToMarker();
    } else {
      ShowToMarker(hover_);
      if (board3d)
        board3d->ShowToMarker(hover_);
      // The dragged piece jumps from square to square instead of following the pointer. Its own
      // square changes with each step, so only selected_ still holds the origin.
      pressed_->SetSquare(hover_);
      pressed_->SetPriority(kDraggedPriority);
    }
    break;
  case kEventMouseReleased: {
    if (!dragging_)
      return;
    dragging_ = false;
    if (!pressed_)
      return;
    pressed_->SetPriority(kPiecePriority);
    target_ = SquareAt(event->x, event->y);
    // The dragged piece already stands on the square it was last over, so the search for a
    // captured piece has to leave it out. Off the board it goes back to its origin. selected_ is
    // kept in either case, so after a refused drop a click on another square can still complete
    // the move.
    if (target_ == -1)
      pressed_->SetSquare(selected_);
    else
      Attempt(pressed_, gChessPDA->PieceAtExcept(target_, pressed_), true);
    pressed_ = nullptr;
    break;
  }
  default:
    break;
  }
}

// Shows the result first and asks the engine second. Free leaves the captured piece's code and
// square alone, so Activate is enough to restore it if the engine returns no move.
void PDAChessBoard::Attempt(PDAChessPiece *piece, PDAChessPiece *captured, bool afterRelease) {
  ChessGame *game = gChessGame;
  ChessBoard *board3d = game->GetBoard();
  if (captured)
    captured->Free();
  piece->SetSquare(target_);
  const ChessMove *move = game->GetEngine()->MakeMove(game->CurrentColour(), selected_, target_, -1);
  if (!move) {
    if (captured)
      captured->Activate();
    piece->SetSquare(selected_);
    // Only a drag has shown a to marker before the attempt, so only a drag has one to take away.
    if (afterRelease) {
      HideToMarker();
      if (board3d)
        board3d->HideToMarker();
    }
    game->EnableInput(true);
    if (board3d)
      board3d->UpdateCheckMarker();
    return;
  }
  ShowToMarker(move->to);
  if (board3d)
    board3d->ShowToMarker(move->to);
  game->movePiece = move->piece;
  game->moveFrom = move->from;
  game->moveTo = move->to;
  game->moveFlags = move->flags;
  game->moveCaptured = move->cap;
  game->moveExtra = move->extra;
  // The side to move after this one: true when Black has just moved.
  game->whiteToMove = game->CurrentColour() == CHSBLACK;
  // Set before PostMove, so HandleEvent already turns input away while the move is being posted.
  gChessPDA->movePosted = true;
  game->PostMove();
  // As on the 3D board: the person's turn ends with the move, so no second move slips in
  // while the display ends and the opponent comments.
  game->EnableInput(false);
}
