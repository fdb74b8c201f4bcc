/*
 * Handles one peg picture through pressing, dragging and dropping. WantsEvent decides from the
 * state whether the peg may react; a left press then saves its place and lifts it, moves follow
 * the pointer, and the release finds the nearest hole and asks the game to remove or play a peg.
 * What a board shows comes from the game state, so a pile peg that was placed goes back to its
 * pile and the board's own peg picture takes over.
 */
#include "mastermatch/MasterPieceDisplay.h"
#include "mastermatch/MasterDisplay.h"
#include "mastermatch/MasterLayout.h"
#include "mastermatch/MasterPlayerDisplay.h"
#include "mastermatch/MasterRoom.h"
#include "mastermatch/MasterTray.h"
#include "mastermatch/rules/MasterGame.h"
#include "mastermatch/rules/MasterHost.h"
#include "mastermatch/rules/MasterState.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "voklib/vokevent.h"

using namespace MasterLayout;

namespace {
const int kHitByte = 250, kDragPriority = 1000, kPileBottom = 101;

MasterPlayerDisplay *CurrentPanel() {
  if (!gMasterRoom || !gMasterRoom->Display() || !gMasterRoom->State())
    return nullptr;
  const int current = gMasterRoom->State()->GetCurrentPlayer();
  return current < 0 ? nullptr : gMasterRoom->Display()->GetPanel(current);
}

int CurrentPlayer() { return gMasterRoom && gMasterRoom->State() ? gMasterRoom->State()->GetCurrentPlayer() : -1; }

int RandomIn(int from, int to) { return from + RandomNumber(to - from + 1); }
} // namespace

// Ends by showing the peg, so a caller that wants it hidden has to call Hide afterwards. A colour
// outside 0 to 7 is reported and leaves the picture as it was.
void MasterPieceDisplay::Setup(int owner, int row, int position, int colour) {
  owner_ = owner;
  row_ = row;
  position_ = position;
  colour_ = colour;
  if (!IsAttached())
    Attach();
  SetPixelHitTest(true);
  SetHitByte(kHitByte);
  const int view = PegView(colour);
  if (view < 0)
    ReportAssert("false", "masterdisplay", 799);
  else if (view != GetView())
    SetView(view);
  vokActor::Show();
}

bool MasterPieceDisplay::IsPilePeg() const { return row_ == kPileRow; }

bool MasterPieceDisplay::WantsEvent(vokEvent *event) {
  MasterRoom *room = gMasterRoom;
  if (IsHidden() || !room || !room->State())
    return false;
  const bool mouse = event->type == kEventMousePressed || event->type == kEventMouseReleased ||
                     event->type == kEventMouseMoved;
  // A pressed peg goes on taking events away from its picture, or a fast drag would lose it.
  if (mouse && !OnMe(event) && !IsPressed())
    return false;
  if (room->IsComputerToMove() || room->IsScriptBusy())
    return false;
  const MasterState &state = *room->State();
  const int current = state.GetCurrentPlayer();
  if (IsPilePeg()) {
    if (owner_ != current || MasterHost::IsPlayerComputer(current))
      return false;
  } else if (row_ == -1) {
    if (state.Board(owner_).codeSet)
      return false;
  } else if (state.Board(owner_).rowScored[row_ & 15]) {
    // Scored rows are fixed, but pressing a peg on the player's own board still picks its colour.
    // That happens here because the event is then refused and doesn't reach OnLeftDown.
    if (event->type == kEventMousePressed && owner_ == current && CurrentPanel())
      CurrentPanel()->SelectColor(colour_);
    return false;
  }
  return vokActor::WantsEvent(event);
}

void MasterPieceDisplay::OnLeftDown(vokEvent *event) {
  if (MasterPlayerDisplay *panel = CurrentPanel())
    panel->SelectColor(colour_);
  event->claimed = true;
  TrackMouseDown(event);
  // Saved before the peg is lifted; Restore and ReturnToPile work from these values.
  savedX_ = GetX();
  savedY_ = GetY();
  savedPriority_ = GetPriority();
  savedCel_ = GetCel();
  SetCel(kDragCel);
  SetPosition(event->x - kDragGrabX, event->y - kDragGrabY);
  SetPriority(kDragPriority);
}

void MasterPieceDisplay::OnMouseMove(vokEvent *event) {
  if (IsLeftPressed())
    SetPosition(event->x - kDragGrabX, event->y - kDragGrabY);
}

void MasterPieceDisplay::Restore() {
  SetPosition(savedX_, savedY_);
  SetPriority(savedPriority_);
  SetCel(savedCel_);
  vokActor::Show();
}

void MasterPieceDisplay::OnLeftUp(vokEvent *event) {
  if (!IsLeftPressed())
    return;
  TrackMouseUp(event);
  event->claimed = true;
  MasterRoom *room = gMasterRoom;
  if (!room || !room->Display() || !room->Game())
    return;
  MasterGame &game = *room->Game();
  const int current = CurrentPlayer();
  vokActor::Hide();
  int board = 0, row = 0, position = 0;
  const bool found = room->Display()->FindNearestHole(event->x, event->y, board, row, position);
  const bool ownPlace = found && !IsPilePeg() && board == owner_ && row == row_ && position == position_;
  // Dropped back in its own hole: the state hasn't changed, so the peg hidden above returns with
  // the next refresh.
  if (ownPlace) {
    room->Continue(0);
    return;
  }
  // Taken out of its old hole first, so that a move leaves no peg behind and a drop away from the
  // holes takes it off the board.
  if (!IsPilePeg())
    game.RemovePeg(current, owner_, row_, position_);
  if (!found) {
    if (IsPilePeg())
      Restore();
    room->Continue(0);
    return;
  }
  const bool placed = game.PlayPeg(current, board, row, position, colour_, true);
  if (IsPilePeg()) {
    if (placed)
      ReturnToPile();
    else
      Restore();
  }
  if (!placed)
    room->Continue(0);
}

void MasterPieceDisplay::OnRightDown(vokEvent *event) {
  if (IsPressed())
    return;
  vokActor::OnRightDown(event);
  // OnRightUp does nothing, so the press flags are cleared here; left set, they would keep
  // WantsEvent accepting mouse events away from the peg.
  pressed_ = rightPressed_ = false;
  if (IsPilePeg() || !gMasterRoom || !gMasterRoom->Game())
    return;
  event->claimed = true;
  gMasterRoom->Game()->RemovePeg(CurrentPlayer(), owner_, row_, position_);
  if (MasterPlayerDisplay *panel = CurrentPanel())
    panel->SelectColor(colour_);
  gMasterRoom->Continue(0);
}

void MasterPieceDisplay::ReturnToPile() {
  MasterRoom *room = gMasterRoom;
  MasterPlayerDisplay *panel = room && room->Display() ? room->Display()->GetPanel(owner_) : nullptr;
  if (!panel)
    return;
  // Pegs that lay below this one move up a step and it takes 101, which keeps the pile's
  // priorities distinct: when it lay at 105, those at 101 to 104 become 102 to 105. The saved
  // value is compared because a drag has raised the current one to 1000.
  for (int j = 0; j < kPegsPerPile; ++j) {
    MasterPieceDisplay *other = panel->GetPilePeg(colour_, j);
    if (other && other != this && other->GetPriority() < savedPriority_)
      other->SetPriority(other->GetPriority() + 1);
  }
  const int v = RandomNumber(kPileCels);
  const Scatter &s = PileScatter(v);
  MasterTray *tray = panel->GetTray(colour_);
  SetCel(v);
  SetPosition(tray->GetX() + RandomIn(s.xFrom, s.xTo), tray->GetY() + RandomIn(s.yFrom, s.yTo));
  SetPriority(kPileBottom);
  vokActor::Show();
}
