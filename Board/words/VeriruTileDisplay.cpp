/*
 * Keeps a tile and its letter, a second view one priority above it, moving and showing as one, and
 * turns mouse events into requests to the room. A left press starts a drag, moves carry the tile,
 * and the release becomes either a selection or a drop. The tile does not change its own square on
 * a drop: it asks the room, and SetTile later gives it its square, letter and look.
 */
#include "words/VeriruTileDisplay.h"
#include "words/VeriruRoom.h"
#include "shell/Character.h"
#include "voklib/vokevent.h"
#include "voklib/vokview.h"

VeriruTileDisplay::~VeriruTileDisplay() { delete letterView_; }

void VeriruTileDisplay::Attach() {
  vokActor::Attach();
  // The letter view is made once; a later Attach keeps it. The destructor deletes it.
  if (letterView_)
    return;
  letterView_ = new vokView;
  ReleaseFromRoomChange(letterView_);
  letterView_->Init(kLetterView, GetX(), GetY(), GetPriority() + 1, -1);
  letterView_->Hide();
}

void VeriruTileDisplay::SetPosition(int x, int y) {
  vokActor::SetPosition(x, y);
  if (letterView_)
    letterView_->SetPosition(x, y);
}

void VeriruTileDisplay::SetPriority(int priority) {
  vokActor::SetPriority(priority);
  if (letterView_)
    letterView_->SetPriority(priority + 1);
}

void VeriruTileDisplay::Hide() {
  vokActor::Hide();
  pressed = false;
  if (letterView_)
    letterView_->Hide();
}

void VeriruTileDisplay::Show() {
  vokActor::Show();
  if (letterView_)
    letterView_->Show();
}

bool VeriruTileDisplay::WantsEvent(vokEvent *event) {
  VeriruRoom *room = gVeriruRoom;
  if (!event || event->claimed || !room || !room->AcceptsTileInput())
    return false;
  // A move or release matters to this tile only while it is dragged, wherever the pointer is by
  // then.
  if (event->type == kEventMouseMoved || event->type == kEventMouseReleased)
    return dragging;
  return vokActor::WantsEvent(event);
}

void VeriruTileDisplay::OnLeftDown(vokEvent *event) {
  VeriruRoom *room = gVeriruRoom;
  if (!OnMe(event) || event->claimed || !room)
    return;
  // Claimed before the turn is checked, so a press on a tile is used up even when the tile may not
  // be moved.
  event->claimed = true;
  if (!square.InRack() && room->State().IsFixed(square)) {
    room->LookUpWordAt(square, true);
    return;
  }
  if (!room->HumanToMove() || room->State().turnTicksLeft <= 0)
    return;
  TrackMouseDown(event);
  dragging = pressed = true;
  downX_ = event->x;
  downY_ = event->y;
  // The grip inside the tile, which keeps it from jumping to the pointer: a tile at 100,50 pressed
  // at 112,58 has grip 12,8, and a move to 200,90 puts it at 188,82.
  grabX_ = event->x - GetX();
  grabY_ = event->y - GetY();
  SetPriority(kHeldPriority);
}

void VeriruTileDisplay::OnMouseMove(vokEvent *event) {
  if (!dragging)
    return;
  SetPosition(event->x - grabX_, event->y - grabY_);
  event->claimed = true;
}

void VeriruTileDisplay::OnLeftUp(vokEvent *event) {
  if (!dragging || event->claimed)
    return;
  TrackMouseUp(event);
  event->claimed = true;
  dragging = pressed = false;
  // Lowered before the room is looked for, so the tile leaves its held priority even if the room
  // is gone.
  SetPriority(kRestPriority);
  VeriruRoom *room = gVeriruRoom;
  if (!room)
    return;
  const int dx = event->x - downX_, dy = event->y - downY_;
  // Up to 3 pixels of travel counts as a click: 2,2 gives 8 and selects, 3,1 gives 10 and drops.
  if (dx * dx + dy * dy <= 9) { // a click without a drag selects it (again)
    room->SelectTile(this);
    return;
  }
  DropAt(event->x, event->y);
}

// Also called by VeriruTimerDisplay for a selected tile when a square is clicked, so it must not
// rely on a drag having taken place.
void VeriruTileDisplay::DropAt(int x, int y) {
  VeriruRoom *room = gVeriruRoom;
  if (!room)
    return;
  VeriruSquare target;
  if (!room->TargetAt(x, y, target)) {
    room->Refresh();
    return;
  }
  if (target == square) { // back on its own square or slot: selected
    room->SelectTile(this);
    return;
  }
  room->MoveTileByPerson(letter, square, target);
}

void VeriruTileDisplay::OnRightDown(vokEvent *event) {
  VeriruRoom *room = gVeriruRoom;
  if (!OnMe(event) || event->claimed || !room || square.InRack())
    return;
  event->claimed = true;
  if (room->State().IsFixed(square)) {
    room->LookUpWordAt(square, false);
    return;
  }
  // A negative slot means the rack is full, and the tile then stays where it is.
  const int slot = room->State().FindEmptyRackSlot();
  if (room->HumanToMove() && slot >= 0)
    room->MoveTileByPerson(letter, square, VeriruState::MakeSquare(-1, slot));
}

void VeriruTileDisplay::SetTile(VeriruSquare s, int owner, char l, bool isNew, bool selected) {
  square = s;
  letter = l;
  // Selection wins over everything else. A fixed board tile of seat 2 gets cel 2; a rack tile, a
  // new one or one with an owner outside 0..3 gets cel 4.
  SetCel(selected ? kSelectedCel : (isNew || s.InRack() || owner < 0 || owner > 3) ? kNewCel : owner);
  if (letterView_)
    letterView_->SetCel(l >= 'A' && l <= 'Z' ? l - 'A' : 0);
  Show();
}
