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
  dragging_ = false;
}

void Stone::Doit() {
  vokActor::Doit();
  UpdateLook();
}

// Board stones (and a stone in the hand) by column and depth; bar stones from the bar picture;
// stones in a tray are shown by the tray's picture instead.
void Stone::UpdateLook() {
  if (!roomBack || !roomBack->theGame) return;
  const int shown = roomBack->theGame->ShownColour(owner_);
  if (point_ == kBarLight || point_ == kBarDark) {
    if (dragging_) {
      SetView(views::kFirstStoneColumn + 6);
      SetCel(DepthBand(GetY()) + (shown == 1 ? 0 : 12));
    }
    return;
  }
  if (point_ < 0 || point_ >= 24) return;
  const int column = ColumnOf(point_);
  if (GetView() != views::kFirstStoneColumn + column) SetView(views::kFirstStoneColumn + column);
  const int cel = DepthBand(GetY()) + (shown == 1 ? 0 : 12);
  if (cel != GetCel()) SetCel(cel);
}

void Stone::ReturnToPoint() {
  dragging_ = false;
  if (roomBack && roomBack->theGame) roomBack->theGame->board->ArrangeAll();
}

void Stone::HandleEvent(vokEvent *e) {
  if (IsHidden() || !roomBack || !roomBack->theGame) return;
  BackBoard &board = *roomBack->theGame->board;
  switch (e->type) {
  case kEventMousePressed:
    if (e->claimed || dragging_ || !OnMe(e)) return;
    if ((e->modifiers & kModRightButton) && board.AutoMove(this)) {
      e->claimed = true;
    } else if ((e->modifiers & kModLeftButton) && board.PickUp(this)) {
      dragging_ = true;
      dragX_ = e->x - GetX();
      dragY_ = e->y - GetY();
      SavePriority();
      SetPriority(900);
      e->claimed = true;
    }
    break;
  case kEventMouseMoved:
    if (dragging_) {
      SetPosition(e->x - dragX_, e->y - dragY_);
      UpdateLook();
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
