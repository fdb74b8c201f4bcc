/*
 * Draws the current position and turns a person's presses and drags into moves. Show rebuilds the
 * picture from gCheckersState, dealing the men out to 24 reusable piece displays, and sets the
 * markers and the pass button to match. HandleEvent keeps the picked-up square in selected_ and
 * the piece under the pointer in dragged_; TryMove asks the state whether the move is legal and
 * hands a legal one to gCheckersGame. The three board types share this path and differ in views,
 * offsets and hit tests. Build must run before Show, which uses the piece displays without testing
 * them for null.
 */
#include "checkers/CheckersDisplay.h"
#include "checkers/CheckersGame.h"
#include "checkers/CheckersDisplayScript.h"
#include "checkers/CheckersFlyScript.h"
#include "checkers/CheckersObjects.h"
#include "checkers/CheckersSlantedBoard.h"
#include "checkers/CheckersManDisplay.h"
#include "checkers/CheckersPlayerDisplay.h"
#include "checkers/CheckersRoom.h"
#include "checkers/CheckersStandingsDialog.h"
#include "checkers/CheckersTexts.h"
#include "checkers/rules/CheckersState.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokactor.h"
#include "voklib/vokbutton.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"

#include <cstdlib>
#include <string>

namespace {
const int kBoardView = 3401000, kPerspectiveView = 3401050, kPerspectiveMarker = 3401059, kMarkerView = 3401002, kFrogRoomView = 3401100, kFrogBoardView = 3401101;
const int kFrogMarkerUp = 3401104, kFrogMarkerDown = 3401105, kFrogPriority = 3, kFrogMarkerPriority = 4;
const int kCroak = 3011;
// A higher priority lies in front: board picture 1, markers and ripples 2, frog board 3, frog
// markers 4, pieces 5, a dragged piece 500 and the fly 2000, so the fly passes over even a dragged
// piece.
const int kBoardPriority = 1, kMarkerPriority = 2, kPiecePriority = 5, kDraggedPriority = 500;
const int kMarkerDx = 2; // markers stand 2 pixels right of a piece's square
// The squares are 51 or 52 pixels apart, not evenly spaced, so their edges are looked up here
// instead of being multiplied out.
const int kColumns[8] = {112, 163, 214, 266, 317, 368, 420, 471};
const int kRows[8] = {10, 62, 113, 164, 216, 267, 319, 370};
const int kSquareSize = 52;
const int kStepSound = 5006, kJumpSound = 3042, kRefusedSound = 3401000;
const int kPassItem = 3003004;
const int kRippleView = 3401121, kEdgeRippleView = 3401126, kFlyView = 3401220;
const int kRipplePriority = 2, kFlyPriority = 2000;

} // namespace

CheckersDisplay::CheckersDisplay() {
  for (int seat = 0; seat < 2; ++seat)
    seats_[seat].SetSeat(seat);
}

CheckersDisplay::~CheckersDisplay() {
  for (CheckersPieceDisplay *&piece : pieces_) {
    delete piece;
    piece = nullptr;
  }
  delete selection_;
  delete target_;
  delete frogBoard_;
  for (vokView *&ripple : ripples_) {
    delete ripple;
    ripple = nullptr;
  }
  delete fly_;
  if (standings_)
    standings_->Dispose(); // the shell deletes it at the end of the tick
}

// Without a state, or with an option outside 0..2, the standard board is used, so callers need
// only compare with 1 and 2.
int CheckersDisplay::GetBoardType() {
  const int type = gCheckersState ? static_cast<int>(gCheckersState->options.boardType) : 0;
  return type >= 0 && type <= 2 ? type : 0;
}

// On the standard board one view holds all men and the cel tells them apart. On the frog board the
// view tells the men apart and the cel gives the facing. On the perspective board the view depends
// on the square, because men change size with depth.
int CheckersDisplay::GetPieceView(int cell, CheckersPoint square) {
  if (GetBoardType() == 2)
    return checkers_slanted::PieceView(square);
  if (GetBoardType() != 1)
    return 3401001;
  switch (cell) {
  case -1:
    return 3401110;
  case -2:
    return 3401111;
  case 1:
    return 3401112;
  case 2:
    return 3401113;
  default:
    return 3401110;
  }
}

// A man faces its player's forward direction, a king the way it last moved.
int CheckersDisplay::GetPieceCel(int cell, CheckersPoint square) {
  if (GetBoardType() == 2)
    return checkers_slanted::PieceCel(cell, square);
  if (GetBoardType() == 1) {
    CheckersState *state = gCheckersState;
    // The -1 stands when there is no state and gives cel 15, facing up the screen; only a
    // direction of 1 gives cel 7. kingDirection is stored row by row, so column 3 of row 2 is
    // entry 2 * 8 + 3 = 19.
    int facing = -1;
    if (state && CheckersState::IsPieceKing(cell) && CheckersState::IsPointOnBoard(square))
      facing = state->position.kingDirection[square.y * 8 + square.x];
    else if (state)
      facing = CheckersState::GetPlayerDirection(state->GetColorPlayer(CheckersState::GetPieceColor(cell)));
    return facing == 1 ? 7 : 15;
  }
  switch (cell) {
  case -2:
    return 1;
  case 1:
    return 3;
  case 2:
    return 4;
  default:
    return 0;
  }
}

// May run again on the same display: each object is made only if it is missing, while the hit test
// of the pieces and the frog flags are set anew for the current board type. Without a main plane
// pass_ stays null, which is why its users test it.
void CheckersDisplay::Build() {
  Init(kBoardView, 0, 0, kBoardPriority, -1);
  for (CheckersPieceDisplay *&piece : pieces_) {
    if (!piece)
      piece = new CheckersPieceDisplay;
    piece->SetPixelHitTest(GetBoardType() != 1); // the frogs are hit by their rectangle
  }
  for (vokView **marker : {&selection_, &target_})
    if (!*marker) {
      *marker = new vokView;
      (*marker)->Init(kMarkerView, 0, 0, kMarkerPriority, -1);
      (*marker)->Hide();
    }
  if (vokPlane *plane = gShell ? gShell->GetMainPlane() : nullptr; plane && !pass_) {
    pass_ = plane->AddButton(nullptr, kPassButton, 3401004, 554, 376, 3, "", 31, 31, 31, 31, 0);
    if (pass_)
      pass_->Hide();
  }
  if (!frogBoard_) {
    frogBoard_ = new vokView;
    frogBoard_->Init(kFrogBoardView, 0, 0, kFrogPriority, -1);
    frogBoard_->Hide();
  }
  for (vokView *&ripple : ripples_)
    if (!ripple) {
      ripple = new vokView;
      ripple->Init(kRippleView, 0, 0, kRipplePriority, -1);
      ripple->Hide();
    }
  if (!fly_) {
    fly_ = new vokActor;
    fly_->Init(kFlyView, 0, 0, kFlyPriority, -1);
    fly_->Hide();
    fly_->SetScript(new CheckersFlyScript);
  }
  croaking_ = flyEaten_ = false;
  if (!GetScript())
    SetScript(new CheckersDisplayScript);
}

// Off the board the answer is 0, which is no square's edge. Column 1 of row 0 gives x = 163 + 1 =
// 164 and y = 10 - 1 = 9.
int CheckersDisplay::GetSquareX(CheckersPoint p) { return CheckersState::IsPointOnBoard(p) ? kColumns[p.x] + 1 : 0; }
int CheckersDisplay::GetSquareY(CheckersPoint p) { return CheckersState::IsPointOnBoard(p) ? kRows[p.y] - 1 : 0; }

int CheckersDisplay::GetSquareCentreX(CheckersPoint p) {
  return GetBoardType() == 2 ? checkers_slanted::CentreX(p) : GetSquareX(p) + kSquareSize / 2;
}

int CheckersDisplay::GetSquareCentreY(CheckersPoint p) {
  return GetBoardType() == 2 ? checkers_slanted::CentreY(p) : GetSquareY(p) + kSquareSize / 2;
}

// Frog pictures are placed 214 pixels left of and 165 above the corner of their square, so the
// frog on column 1 of row 0 is set at -50, -156. PlaceMarker applies the same offsets to keep
// marker and frog together.
int CheckersDisplay::GetPieceX(CheckersPoint square, int cell) {
  return GetBoardType() == 2 ? checkers_slanted::PieceX(square, cell) : GetSquareX(square) + GetFrogOffsetX();
}

int CheckersDisplay::GetPieceY(CheckersPoint square, int cell) {
  return GetBoardType() == 2 ? checkers_slanted::PieceY(square, cell) : GetSquareY(square) + GetFrogOffsetY();
}

CheckersPoint CheckersDisplay::ScreenToSquare(int x, int y) {
  if (GetBoardType() == 2)
    return checkers_slanted::FindSquare(x, y);
  // Only squares whose column and row add up to an odd number are in play; a point on any other
  // gives kNoSquare. Diagonal neighbours can share a corner pixel: 215, 112 lies in both column 2
  // of row 1 and column 1 of row 2, and the upper row wins because it is searched first.
  for (int8_t sy = 0; sy < 8; ++sy)
    for (int8_t sx = 0; sx < 8; ++sx) {
      if ((sx + sy) % 2 == 0)
        continue;
      const CheckersPoint p{sx, sy};
      const int left = GetSquareX(p), top = GetSquareY(p);
      if (x >= left && x <= left + kSquareSize - 1 && y >= top && y <= top + kSquareSize - 1)
        return p;
    }
  return kNoSquare;
}

void CheckersDisplay::Show() {
  CheckersState *state = gCheckersState;
  if (!state)
    return;
  const bool frogs = GetBoardType() == 1, perspective = GetBoardType() == 2;
  SetView(frogs ? kFrogRoomView : perspective ? kPerspectiveView : kBoardView);
  SetCel(0);
  vokView::Show();
  if (frogBoard_) {
    if (frogs)
      frogBoard_->Show();
    else
      frogBoard_->Hide();
  }
  if (!frogs) {
    if (fly_)
      fly_->Hide();
    for (vokView *ripple : ripples_)
      if (ripple)
        ripple->Hide();
  }
  // The k-th occupied square (x outer, y inner) goes to piece display k; a piece being
  // dragged keeps its place under the pointer.
  int used = 0;
  for (int8_t x = 0; x < 8; ++x)
    for (int8_t y = 0; y < 8; ++y) {
      const int cell = state->GetBoardPiece({x, y});
      // The count is held to 24, the size of pieces_, so a position with more men cannot run past
      // the array.
      if (cell == 0 || used >= 24)
        continue;
      CheckersPieceDisplay *piece = pieces_[used++];
      if (piece == dragged_ && piece->square == CheckersPoint{x, y})
        continue;
      // Displays are dealt out in scan order, so after a move or a capture the same display may
      // stand for another man. No pointer to a piece display should be taken to follow one man
      // across a redraw.
      if (piece == dragged_)
        dragged_ = nullptr; // the position changed under the drag
      piece->SetPriority(kPiecePriority);
      piece->SetPiece(state->GetColorPlayer(CheckersState::GetPieceColor(cell)), {x, y}, cell);
      piece->SetMotion(nullptr);
    }
  // Displays left over after captures lose their square as well as their picture, so a stale
  // square cannot match in FindPiece or PieceAt.
  for (int i = used; i < 24; ++i) {
    if (pieces_[i] == dragged_)
      dragged_ = nullptr;
    pieces_[i]->Hide();
    pieces_[i]->square = kNoSquare;
  }
  // A piece the person has picked up stays picked up over a redraw (a comment ending); in a
  // multiple jump the jumper is picked up again.
  const bool keep = selected_ != kNoSquare &&
                    CheckersState::GetPieceColor(state->GetBoardPiece(selected_)) == state->GetCurrentPlayerColor();
  // During a person's multiple jump selected_ is set directly, without Select, because the markers
  // below show the last hop instead of the jumper alone.
  const bool jumping = state->position.jumper != kNoSquare && PersonToMove();
  if (jumping)
    selected_ = state->position.jumper;
  else
    Select(keep && PersonToMove() ? selected_ : kNoSquare);
  // The markers show the last move (a jump's last hop in a multiple jump), or the piece
  // picked up.
  const CheckersPoint lastFrom = state->position.lastFrom, lastTo = state->position.lastTo;
  // During a drag the target marker is left to the mouse handling, which shows it only over a
  // legal square.
  if (target_ && !dragged_)
    target_->Hide();
  if ((selected_ == kNoSquare || jumping) && CheckersState::IsPointOnBoard(lastFrom) &&
      CheckersState::IsPointOnBoard(lastTo)) {
    // The man has already left lastFrom, and for an empty square FacesUp would answer for the
    // player now to move. The rows give the facing instead: from row 5 to row 4 is up the screen.
    PlaceMarker(selection_, lastFrom, lastFrom.y > lastTo.y);
    PlaceMarker(target_, lastTo, FacesUp(lastTo));
  } else if (jumping) {
    PlaceMarker(selection_, selected_, FacesUp(selected_));
  }
  // A person may end a multiple jump early only while jumps are not compulsory.
  const bool canPass = !state->IsMustJump() && state->position.jumper != kNoSquare && PersonToMove();
  if (pass_) {
    // The button is moved on each redraw because the perspective board has it higher up than the
    // other two.
    pass_->SetPosition(554, perspective ? 173 : 376);
    if (canPass)
      pass_->Show();
    else
      pass_->Hide();
  }
  if (gCheckersRoom)
    gCheckersRoom->EnableMenuItem(kPassItem, canPass);
  UpdatePlayers();
}

bool CheckersDisplay::IsPassShown() const { return pass_ && !pass_->IsHidden(); }

// Records the square even when there is no marker to show. It leaves the target marker alone, so
// callers hide that themselves where they need to.
void CheckersDisplay::Select(CheckersPoint square) {
  selected_ = square;
  if (!selection_)
    return;
  if (square == kNoSquare) {
    selection_->Hide();
    return;
  }
  PlaceMarker(selection_, square, FacesUp(square));
}

// Whether the frog on a square faces up the screen: a man its player's way, a king the way
// it last moved; an empty square the way of the player to move.
bool CheckersDisplay::FacesUp(CheckersPoint square) {
  CheckersState *state = gCheckersState;
  if (!state)
    return true;
  const int cell = state->GetBoardPiece(square);
  if (cell == 0)
    return CheckersState::GetPlayerDirection(state->GetCurrentPlayer()) == -1;
  // Cel 15 means up only on the frog board; elsewhere the answer has no effect, since PlaceMarker
  // looks at it for frogs alone.
  return GetPieceCel(cell, square) == 15;
}

void CheckersDisplay::PlaceMarker(vokView *marker, CheckersPoint square, bool up) {
  if (!marker)
    return;
  if (GetBoardType() == 1) {
    marker->SetView(up ? kFrogMarkerUp : kFrogMarkerDown);
    marker->SetCel(0);
    // The frog board picture has priority 3 and would cover a marker left at 2. The same two
    // markers serve the other boards too, so each branch sets the priority again.
    marker->SetPriority(kFrogMarkerPriority);
    marker->SetPosition(GetSquareX(square) + GetFrogOffsetX() + kMarkerDx, GetSquareY(square) + GetFrogOffsetY());
  } else if (GetBoardType() == 2) {
    // Each cel of the perspective marker frames its own square in its place.
    marker->SetView(kPerspectiveMarker);
    marker->SetCel(checkers_slanted::MarkerCel(square));
    marker->SetPriority(kMarkerPriority);
    marker->SetPosition(0, 0);
  } else {
    marker->SetView(kMarkerView);
    marker->SetCel(0);
    marker->SetPriority(kMarkerPriority);
    marker->SetPosition(GetSquareX(square) + kMarkerDx, GetSquareY(square));
  }
  marker->Show();
}

// Where a dragged piece lands: its middle on the perspective board, the mouse elsewhere.
CheckersPoint CheckersDisplay::DropSquare(const vokEvent *event) const {
  if (GetBoardType() == 2 && dragged_)
    return ScreenToSquare(dragged_->GetLeft() + dragged_->GetWidth() / 2, dragged_->GetTop() + dragged_->GetHeight() / 2);
  return ScreenToSquare(event->x, event->y);
}

CheckersPieceDisplay *CheckersDisplay::PieceAt(const vokEvent *event) const {
  CheckersPieceDisplay *top = nullptr;
  // Men may overlap, above all on the perspective board or during a drag, so the one with the
  // highest priority is taken; at equal priority the earlier display in pieces_ stays.
  for (CheckersPieceDisplay *piece : pieces_)
    if (piece && !piece->IsHidden() && piece->square != kNoSquare && piece->OnMe(event) &&
        (!top || piece->GetPriority() > top->GetPriority()))
      top = piece;
  return top;
}

CheckersPieceDisplay *CheckersDisplay::FindPiece(CheckersPoint square) const {
  for (CheckersPieceDisplay *piece : pieces_)
    if (piece && !piece->IsHidden() && piece->square == square)
      return piece;
  return nullptr;
}

// False once the game is finished, which also shuts off mouse input, the pass button and the
// refusal sound.
bool CheckersDisplay::PersonToMove() const {
  Shell *shell = GetProductShell();
  return gCheckersState && shell && !gCheckersState->IsGameFinished() &&
         shell->IsPlayerHuman(gCheckersState->GetCurrentPlayer());
}

void CheckersDisplay::HandleEvent(vokEvent *event) {
  CheckersState *state = gCheckersState;
  // Input waits while the room's script is busy, so a person cannot change the position in the
  // middle of a turn step. This test also lets TryMove use the state and the room without checking
  // them.
  if (!event || event->claimed || !state || !gCheckersRoom || gCheckersRoom->IsScriptBusy() || !PersonToMove())
    return;
  if (event->modifiers & kModRightButton)
    return;
  const CheckersPoint square = ScreenToSquare(event->x, event->y);
  const int mine = state->GetCurrentPlayerColor();
  switch (event->type) {
  case kEventMousePressed: {
    // A piece is hit by its own pixels (by its rectangle on the frog board); a press on no
    // piece moves the piece picked up to the square under it.
    if (CheckersPieceDisplay *hit = PieceAt(event)) {
      event->claimed = true;
      const bool own = CheckersState::GetPieceColor(state->GetBoardPiece(hit->square)) == mine;
      // The press is claimed even when the man may not be picked up: an opponent's man, or one
      // other than the jumper in a multiple jump.
      if (!own || (state->position.jumper != kNoSquare && hit->square != state->position.jumper))
        return;
      Select(hit->square);
      if (target_)
        target_->Hide();
      dragged_ = hit;
      // The distance from the pointer to the picture's corner is kept, so the man does not leap
      // under the pointer. Pressed at 200 with its left edge at 180, it keeps 20 and follows to
      // 230 when the pointer reaches 250.
      dragDx_ = event->x - dragged_->GetLeft();
      dragDy_ = event->y - dragged_->GetTop();
      dragged_->SetPriority(kDraggedPriority);
      // Cleared at each press and set by the first mouse movement, this tells a drag from a click
      // when the button is released.
      moved_ = false;
    } else if (square != kNoSquare && selected_ != kNoSquare) {
      event->claimed = true;
      TryMove(square, false);
    }
    break;
  }
  case kEventMouseMoved:
    if (dragged_) {
      event->claimed = true;
      moved_ = true;
      dragged_->SetPosition(event->x - dragDx_, event->y - dragDy_);
      if (GetBoardType() == 2) {
        // The piece shrinks and grows with the depth of the square nearest to its middle.
        const int cell = state->GetBoardPiece(dragged_->square);
        const CheckersPoint near = checkers_slanted::FindNearestSquare(
            dragged_->GetLeft() + dragged_->GetWidth() / 2, dragged_->GetTop() + dragged_->GetHeight() / 2);
        if (near != kNoSquare) {
          dragged_->SetView(GetPieceView(cell, near));
          dragged_->SetCel(GetPieceCel(cell, near));
        }
      }
      // The target marker shows where the piece may land.
      const CheckersPoint drop = DropSquare(event);
      if (target_ && drop != kNoSquare && state->IsMoveLegal(state->GetCurrentPlayer(), dragged_->square, drop))
        PlaceMarker(target_, drop, FacesUp(dragged_->square));
      else if (target_)
        target_->Hide();
    }
    break;
  case kEventMouseReleased: {
    if (!dragged_)
      return;
    event->claimed = true;
    // The drop square must be found before the man is put back, because on the perspective board
    // it comes from the dragged picture's own position.
    const CheckersPoint drop = DropSquare(event);
    const int cell = state->GetBoardPiece(dragged_->square);
    if (target_)
      target_->Hide();
    dragged_->SetPriority(kPiecePriority);
    dragged_->SetView(GetPieceView(cell, dragged_->square));
    dragged_->SetCel(GetPieceCel(cell, dragged_->square));
    // The man goes back to its starting square whether or not the move is legal; a legal move is
    // then played from there by DoMove.
    dragged_->SetPosition(GetPieceX(dragged_->square, cell), GetPieceY(dragged_->square, cell));
    dragged_ = nullptr;
    // A click, or a drag that ends on its own square, makes no move and leaves the man picked up,
    // so a later press on an empty square can move it.
    if (moved_ && drop != selected_)
      TryMove(drop, true);
    break;
  }
  default:
    break;
  }
}

void CheckersDisplay::TryMove(CheckersPoint to, bool dragged) {
  CheckersState *state = gCheckersState;
  const int player = state->GetCurrentPlayer();
  int reason = 0;
  if (!state->IsMoveLegal(player, selected_, to, &reason)) {
    // A drop outside the playable squares counts as kCheckersNotLegal whatever reason the state
    // gave.
    if (dragged) // a click on a square out of reach makes no sound
      ShowIllegalMove(to == kNoSquare ? kCheckersNotLegal : reason);
    // These two refusals make no sound in ShowIllegalMove; they are passed on as event 4 with a
    // turn step queued, for clicks and drags alike.
    if (reason == kCheckersMustGoOn || reason == kCheckersMustJump) {
      state->position.event = 4;
      gCheckersRoom->QueueTurnStep(0);
    }
    return;
  }
  // The start is copied first, because Select overwrites selected_ and DoMove still needs it.
  const CheckersPoint from = selected_;
  Select(kNoSquare);
  if (gCheckersGame)
    gCheckersGame->DoMove(player, from, to, !dragged || GetBoardType() == 1); // frogs always hop
}

void CheckersDisplay::ShowIllegalMove(int reason) {
  Shell *shell = GetProductShell();
  if (shell && reason == kCheckersNotLegal && PersonToMove())
    shell->PlaySound(GetBoardType() == 1 ? kCroak : kRefusedSound);
}

void CheckersDisplay::PlayMoveSound(CheckersPoint from, CheckersPoint to) {
  // A change of one column is a step and anything more a jump: column 2 to 3 steps, 2 to 4 jumps.
  // Frogs croak for both.
  if (Shell *shell = GetProductShell())
    shell->PlaySound(GetBoardType() == 1 ? kCroak : std::abs(to.x - from.x) == 1 ? kStepSound : kJumpSound);
}

void CheckersDisplay::UpdatePlayers() {
  for (CheckersPlayerDisplay &seat : seats_)
    seat.Update();
}

void CheckersDisplay::Hide() {
  vokProp::Hide();
  if (selection_)
    selection_->Hide();
  if (target_)
    target_->Hide();
  for (CheckersPieceDisplay *piece : pieces_)
    if (piece)
      piece->Hide();
  for (CheckersPlayerDisplay &seat : seats_)
    seat.Hide();
}

// The dialog is made when it is shown: a plane, even hidden, stands in the way of the board's
// input.
void CheckersDisplay::ShowStandings() {
  if (!standings_) {
    standings_ = new CheckersStandingsDialog;
    standings_->CreateControls();
  }
  standings_->ShowResult();
}

void CheckersDisplay::CloseStandings() {
  if (standings_)
    standings_->Dispose(); // the shell deletes it at the end of the tick
  // Clearing the pointer makes the next ShowStandings build a new dialog instead of using the
  // disposed one.
  standings_ = nullptr;
}

// Ends whatever runs over time: the room's script, speech, moving men, ripples and the fly. The
// men are not put back in place here; as dragged_ is cleared, the next Show places them all.
void CheckersDisplay::StopAll() {
  CheckersRoom *room = gCheckersRoom;
  if (vokScript *script = room ? room->GetScript() : nullptr) {
    if (room->IsScriptBusy())
      script->SetScript(nullptr);
    script->ClearTicks();
  }
  if (Shell *shell = GetProductShell())
    shell->SilenceCharacters();
  for (CheckersPieceDisplay *piece : pieces_)
    if (piece)
      piece->SetMotion(nullptr);
  dragged_ = nullptr;
  for (vokView *ripple : ripples_)
    if (ripple)
      ripple->Hide();
  if (fly_) {
    fly_->SetMotion(nullptr);
    if (vokScript *fly = fly_->GetScript())
      fly->QueueState(0, 0);
  }
  // While this flag is set CheckersDisplayScript starts no croak, so it must not outlast the meal
  // that was just broken off.
  flyEaten_ = false;
}

// A ripple starts under a frog, or, without one, where the ripple before it is. Skipped on
// a copy run from the hard disk.
void CheckersDisplay::ShowRipple(int index, CheckersPieceDisplay *piece) {
  vokView *ripple = GetRipple(index);
  if (gFramework.fullCopy || !ripple)
    return;
  if (piece) {
    // Frogs in column 0 or in the upper left quarter get the edge picture: column 3 of row 2 does,
    // column 3 of row 4 does not.
    const CheckersPoint p = piece->square;
    ripple->SetPosition(piece->GetX(), piece->GetY());
    ripple->SetView(p.x == 0 || (p.x < 4 && p.y < 4) ? kEdgeRippleView : kRippleView);
  } else if (vokView *before = GetRipple(index - 1)) {
    ripple->SetPosition(before->GetX(), before->GetY());
    ripple->SetView(kRippleView);
  }
  ripple->SetCel(0);
  ripple->Show();
}

int CheckersDisplay::GetFrogJumpView(CheckersPoint square) {
  const int cell = gCheckersState ? gCheckersState->GetBoardPiece(square) : -1;
  // The four views follow from two choices: a man of colour -1 gives 3401200, a king adds 1 and
  // colour 1 adds 2, so a king of colour 1 gives 3401203. Call it while the frog is still on its
  // square in the state.
  return 3401200 + (CheckersState::IsPieceKing(cell) ? 1 : 0) + (CheckersState::GetPieceColor(cell) == 1 ? 2 : 0);
}

void CheckersDisplay::HandleButton(int id) {
  CheckersState *state = gCheckersState;
  // The conditions under which Show offers the button are tested again, so a call at any other
  // time changes nothing. StopJumping comes before the queued step, which then finds the jump
  // ended.
  if (id != kPassButton || !state || state->IsMustJump() || state->position.jumper == kNoSquare || !PersonToMove())
    return;
  state->StopJumping();
  if (gCheckersRoom)
    gCheckersRoom->QueueTurnStep(0);
}
