// The working half of the 3D board: a person's moves by drag or two clicks, the engine's
// move handed to the game, and each accepted move shown step by step with its sounds.
#include "chess/ChessBoard.h"
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessGame.h"
#include "chess/ChessPDA.h"
#include "chess/ChessPiece.h"
#include "chess/ChessPosition.h"
#include "chess/ChessRoom.h"
#include "chess/ChessZone.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"
#include "voklib/vokscript.h"
#include "voklib/vokview.h"

namespace {
const int kMoveSound = 3043, kCaptureSound = 3006000, kPromoteSound = 3081, kCastleSound = 3082;
const int kStateGameOver = 6;
const char *kSource = "Board/chessmisc";

vokScript *RoomScript() { return gChessRoom ? gChessRoom->GetScript() : nullptr; }

bool IsPieceCode(int32_t c) { return c != 0 && c >= -6 && c <= 6; }

// Copies the move into the game, where QueueMoveDisplay reads it back, so the display does not
// need the engine's move pointer.
void FillPendingMove(ChessGame &game, const ChessMove &m, int moverColour) {
  game.movePiece = m.piece;
  game.moveFrom = m.from;
  game.moveTo = m.to;
  game.moveFlags = m.flags;
  game.moveCaptured = m.cap;
  game.moveExtra = m.extra;
  // Names the side to move after this move, hence true when Black has just moved.
  game.whiteToMove = moverColour == CHSBLACK;
}
} // namespace

// Turns mouse events into moves. A press on a piece of the side to move selects it and starts a
// drag; a press elsewhere with a selection, or a release over a zone, sets target_ and calls
// Attempt. A drag in progress is followed even off the board, so its release is not lost. A plain
// click also ends in Attempt with the piece's own square; once refused, selected_ is kept and the
// next press can be the second click.
void ChessBoard::HandleEvent(vokEvent *event) {
  ChessGame *game = gChessGame;
  if (!event || !game || !game->CanPersonMove() || (gChessRoom && gChessRoom->IsScriptBusy()) ||
      !(OnMe(event) || dragging_) || event->claimed || game->busy)
    return;
  const bool left = (event->modifiers & kModLeftButton) != 0;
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
      pressed_ = nullptr;
      return;
    }
    pressed_ = PieceAt(hover_);
    ChessPiece *selectedPiece = selected_ >= 0 ? PieceAt(selected_) : nullptr;
    if (!pressed_) {
      if (!selectedPiece)
        return;
      target_ = hover_;
      Attempt(selectedPiece, nullptr);
    } else if (IsSideToMovePiece(pressed_->GetCode())) {
      selected_ = pressed_->GetSquare();
      HideToMarker();
      ShowFromMarker(selected_);
      if (gChessPDA) {
        gChessPDA->GetBoard()->HideToMarker();
        gChessPDA->GetBoard()->ShowFromMarker(selected_);
      }
      // Leaves here with pressed_ still set, because the move and release events work on it.
      dragging_ = true;
      event->claimed = true;
      return;
    } else {
      if (!selectedPiece)
        return;
      target_ = hover_;
      Attempt(selectedPiece, pressed_);
    }
    ClearFade();
    dragging_ = false;
    event->claimed = true;
    pressed_ = nullptr;
    break;
  }
  case kEventMouseMoved: {
    hover_ = SquareAt(event->x, event->y);
    if (hover_ == -1) {
      if (!dragging_)
        ClearFade();
    } else if (hover_ != faded_) {
      // faded_ holds one square, which gets alpha 255 back before another is dimmed to 80.
      if (faded_ != -1)
        FadeFront(faded_, 255);
      if (PieceAt(hover_)) {
        FadeFront(hover_, 80);
        faded_ = hover_;
      } else {
        faded_ = -1;
      }
    }
    if (dragging_ && pressed_) {
      if (hover_ == -1) {
        HideToMarker();
        if (gChessPDA)
          gChessPDA->GetBoard()->HideToMarker();
      } else {
        ShowToMarker(hover_);
        // The dragged piece really changes square as it moves, so it may share one with another
        // piece; selected_ keeps its starting square.
        pressed_->SetSquare(hover_);
      }
    }
    break;
  }
  case kEventMouseReleased: {
    if (!dragging_ || !left)
      return;
    dragging_ = false;
    ChessZone *zone = ZoneAt(event->x, event->y);
    if (!zone) {
      if (pressed_)
        pressed_->SetSquare(selected_);
    } else if (pressed_) {
      target_ = zone->GetSquare();
      ClearFade();
      pressed_->SetAlpha(255);
      // The dragged piece may already stand on the target, so the lookup leaves it out and finds
      // the piece beneath.
      Attempt(pressed_, PieceAtExcept(target_, pressed_));
    }
    event->claimed = true;
    pressed_ = nullptr;
    ClearFade();
    break;
  }
  default:
    break;
  }
}

// Needs selected_ and target_ set. The display is changed before the engine is asked: the captured
// piece is taken and the mover placed on the target. If MakeMove returns null, both are put back,
// the input is enabled again, and selected_ is left as it was.
void ChessBoard::Attempt(ChessPiece *piece, ChessPiece *captured) {
  ChessGame *game = gChessGame;
  if (captured)
    captured->Capture();
  piece->SetSquare(target_);
  const ChessMove *move = game->GetEngine()->MakeMove(game->CurrentColour(), selected_, target_, -1);
  if (!move) {
    if (captured)
      captured->Release();
    DebugPrintf("illegal move!\n");
    piece->SetSquare(selected_);
    HideToMarker();
    if (gChessPDA)
      gChessPDA->GetBoard()->HideToMarker();
    game->EnableInput(true);
    UpdateCheckMarker();
    return;
  }
  ShowToMarker(move->to);
  if (gChessPDA)
    gChessPDA->GetBoard()->ShowToMarker(move->to);
  FillPendingMove(*game, *move, game->CurrentColour());
  game->PostMove();
  game->EnableInput(false);
}

// Asks the engine for a move of the current colour and tries it on the position before the game
// gets it. A refused move is asked for once more at level 1, and the level is then restored. With
// no usable move, or a game no longer in progress, the room script is sent to the game-over state
// instead.
void ChessBoard::PlayComputerMove() {
  ChessGame *game = gChessGame;
  ChessEngine *engine = game->GetEngine();
  ChessCore *core = engine->GetCore();
  const int c = game->CurrentColour();
  auto ask = [&] { return c == CHSWHITE ? engine->GetWhiteMove() : engine->GetBlackMove(); };
  const ChessMove *move = ask();
  if (move) {
    ChessUndo scratch;
    const bool made = c == CHSWHITE ? ChessPosition::MakeWhiteMove(*move, scratch)
                                    : ChessPosition::MakeBlackMove(*move, scratch);
    if (made) {
      ChessPosition::UnmakeMove(scratch);
    } else {
      const int level = core->GetLevel();
      core->SetLevel(1);
      move = ask();
      core->SetLevel(level);
      // The second answer is tried too: a refused one takes the no-move path.
      if (move) {
        ChessUndo again;
        if ((c == CHSWHITE ? ChessPosition::MakeWhiteMove(*move, again) : ChessPosition::MakeBlackMove(*move, again)))
          ChessPosition::UnmakeMove(again);
        else
          move = nullptr;
      }
    }
  }
  if (!move || engine->GetGameState() != CHESS_IN_PROGRESS) {
    game->engineToMove = 0;
    game->SetBusy(true);
    if (vokScript *script = RoomScript()) {
      script->SetNextState(kStateGameOver);
      script->SetTicks(60);
    }
    return;
  }
  FillPendingMove(*game, *move, c);
  game->PostMove();
  game->EnableInput(true);
}

// Queues the steps that show the pending move. With shown set, the mover already stands on its
// target, as Attempt leaves it, so its move and capture steps are flagged and PlayNextStep leaves
// the pieces alone.
void ChessBoard::QueueMoveDisplay(bool shown) {
  ChessGame *game = gChessGame;
  game->ClearAnimation();
  const int32_t piece = game->movePiece, from = game->moveFrom, to = game->moveTo, flags = game->moveFlags,
                extra = game->moveExtra;
  if (piece == 0)
    ReportAssert("piece", kSource, __LINE__);
  if (!IsPieceCode(piece))
    ReportAssert("(piece==WPAWN) || (piece==WKNIGHT) || (piece==WBISHOP) || (piece==WKING) || (piece==WROOK) || "
                 "(piece==WQUEEN) || (piece==BPAWN) || (piece==BKNIGHT) || (piece==BBISHOP) || (piece==BKING) || "
                 "(piece==BROOK) || (piece==BQUEEN)",
                 kSource, __LINE__);
  if (gChessPDA)
    gChessPDA->ShowLastMove(from, to);
  ShowLastMove(from, to);
  const bool capture = (flags & (MOVE_EN_PASSANT | MOVE_CAPTURE)) != 0;
  // The pawn taken en passant stands on extra, not on to. Attempt does not remove it, so its step
  // is never flagged as shown.
  if (flags & MOVE_EN_PASSANT)
    game->AddRemoveStep(extra, false);
  else if (capture)
    game->AddRemoveStep(to, shown);
  if (!shown)
    game->AddSoundStep(kMoveSound, 0, false);
  game->AddMoveStep(piece, from, to, shown, extra);
  if (capture)
    game->AddSoundStep(kCaptureSound, 0, true);
  const bool white = piece > 0;
  if (flags & MOVE_PROMOTION) {
    // Queued after the move step, because the change looks for the piece on its new square; extra
    // is the new piece code here.
    game->AddChangeStep(extra, to, false);
    game->AddSoundStep(kPromoteSound, 0, true);
  } else if (flags & MOVE_CASTLE_KING) {
    game->AddSoundStep(kMoveSound, 0, false);
    // White's rook goes from h1 (63) to f1 (61), Black's from h8 (7) to f8 (5). The move step
    // before it carried only the king.
    game->AddMoveStep(white ? WROOK : BROOK, white ? 63 : 7, white ? 61 : 5, false, 0);
    game->AddSoundStep(kCastleSound, 0, true);
  } else if (flags & MOVE_CASTLE_QUEEN) {
    game->AddSoundStep(kMoveSound, 0, false);
    game->AddMoveStep(white ? WROOK : BROOK, white ? 56 : 0, white ? 59 : 3, false, 0);
    game->AddSoundStep(kCastleSound, 0, true);
  }
}

// Plays one queued step for the room script and returns true, or returns false once the queue is
// empty or there is no script. The caller names the state the script enters next, and it is set
// before the queue is read, so it holds for the empty queue too.
bool ChessBoard::PlayNextStep(int state) {
  vokScript *script = RoomScript();
  if (!script)
    return false;
  script->SetNextState(state);
  const ChessAnimStep *step = gChessGame->NextAnimationStep();
  if (!step) {
    if (gChessPDA)
      gChessPDA->SyncWithEngine();
    UpdateCheckMarker();
    script->SetTicks(0);
    return false;
  }
  switch (step->kind) {
  case 1:
    if (!step->flag) {
      if (ChessPiece *p = PieceAt(step->from)) {
        p->SetAlpha(255);
        p->SetSquare(step->to);
      } else {
        ReportAssert("tPiece", kSource, __LINE__);
      }
    }
    script->SetTicks(0);
    break;
  case 0:
    if (!step->flag)
      RemovePieceAt(step->value);
    script->SetTicks(0);
    break;
  case 2:
    if (!step->flag) {
      if (ChessPiece *p = PieceAt(step->to))
        p->SetCode(step->value);
      else
        ReportAssert("promPiece", kSource, __LINE__);
    }
    script->SetTicks(0);
    break;
  case 3:
    if (Shell *shell = GetProductShell()) {
      if (step->flag) {
        // A flagged sound hands the script to PlaySound and sets no zero ticks, so the next step
        // is not started at once as after an unflagged one.
        script->ClearTicks();
        shell->PlaySound(step->value, script, 0, -1, -1, 0);
      } else {
        shell->PlaySound(step->value, nullptr, 0, -1, -1, 0);
        script->SetTicks(0);
      }
    } else {
      script->SetTicks(0);
    }
    break;
  default:
    script->SetTicks(0);
    break;
  }
  return true;
}

void ChessBoard::UndoMoveDisplay(const ChessUndo &undo) {
  // The kind: 2 normal and 5 promotion touch two squares, 3 en passant three, 4 castling four.
  const int n = undo.count == 5 ? 2 : undo.count >= 2 && undo.count <= 4 ? undo.count : 0;
  // Squares that were empty before the move are cleared first, then the recorded pieces return.
  // For e2-e4 that takes the pawn off e4 and then puts one on e2.
  for (int i = 0; i < n; ++i)
    if (undo.type[i] == 0)
      RemovePieceAt(undo.sq[i]);
  for (int i = 0; i < n; ++i)
    RestorePieceAt(undo.sq[i], undo.type[i]);
  if (ChessEngine *engine = gChessGame ? gChessGame->GetEngine() : nullptr)
    engine->GetCore()->TakeBack();
  selected_ = -1;
  target_ = -1;
}
