#include "backgammon/Stone.h"

#include "backgammon/BackBoard.h"
#include "backgammon/BackGeometry.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoom.h"
#include "voklib/vokevent.h"

using namespace backgammon;

void Stone::Init(int colour, int point) {
  owner_ = colour;
  point_ = point;
  dragging_ = hovering_ = false;
}

void Stone::Doit() {
  vokActor::Doit();
  UpdateLook();
}

// Board stones by their own column and depth band; a stone in the hand or on its way takes
// the column its origin stands in by the board's slanted lines; bar stones keep the bar's
// picture; stones in a tray are shown by the tray's picture instead.
void Stone::UpdateLook() {
  if (!roomBack || !roomBack->theGame) return;
  const BackBoard &board = *roomBack->theGame->board;
  const bool moving = board.movingStone == this || GetMotion() != nullptr;
  if (!moving && (point_ < 0 || point_ >= 24)) return;
  const int column = moving ? ColumnAt(GetX(), GetY()) : ColumnOf(point_);
  if (column >= 0 && GetView() != views::kFirstStoneColumn + column) SetView(views::kFirstStoneColumn + column);
  const int shown = roomBack->theGame->ShownColour(owner_);
  const int cel = DepthBand(GetY()) + (shown == 1 ? 0 : 12);
  if (cel != GetCel()) SetCel(cel);
}

void Stone::ReturnToPoint() {
  dragging_ = false;
  if (roomBack && roomBack->theGame) roomBack->theGame->board->ArrangeAll();
}

// A press picks up a stone the person may move (any of its point's stones); any other stone
// pressed is held without following the mouse and its release plays nothing. Resting on a
// stone shows where it may go.
void Stone::HandleEvent(vokEvent *e) {
  if (IsHidden() || !roomBack || !roomBack->theGame) return;
  BackBoard &board = *roomBack->theGame->board;
  if (e->claimed || (!dragging_ && !OnMe(e))) {
    if (hovering_) {
      hovering_ = false;
      board.HideDestinations();
    }
    return;
  }
  switch (e->type) {
  case kEventMousePressed:
    if (!dragging_ && (e->modifiers & kModRightButton)) {
      board.AutoMove(this);
    } else if (!dragging_ && (e->modifiers & kModLeftButton)) {
      if (board.PickUp(this)) {
        SavePriority();
        SetPriority(kHeldPriority);
        dragX_ = e->x - GetX();
        dragY_ = e->y - GetY();
      }
      dragging_ = true;
    }
    e->claimed = true;
    break;
  case kEventMouseMoved:
    if (dragging_ && board.movingStone == this) {
      SetPosition(e->x - dragX_, e->y - dragY_);
      UpdateLook();
    }
    if (!board.movingStone || board.movingStone == this) {
      hovering_ = true;
      if (!roomBack->IsAnimating()) board.ShowDestinations(this);
    }
    break;
  case kEventMouseReleased:
    if (dragging_ && (e->modifiers & kModLeftButton)) {
      dragging_ = false;
      e->claimed = true;
      board.Drop(this, e->x, e->y);
    }
    break;
  default:
    break;
  }
}
