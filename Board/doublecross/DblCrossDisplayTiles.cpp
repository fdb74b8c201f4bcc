// The display's side of a person's tiles: picking up, dragging with the word lines, and
// dropping on the board, judged before the server is asked.
#include "doublecross/DblCrossComments.h"
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossRoom.h"
#include "doublecross/DblCrossRoomScript.h"
#include "doublecross/DblCrossTileDisp.h"
#include "doublecross/DblCrossTimer.h"
#include "doublecross/rules/DblCrossClient.h"
#include "doublecross/rules/DblCrossServer.h"
#include "voklib/vokbutton.h"

namespace {
const int kNewLettersItem = 3301003;
// Gives null both when there is no room and when the room runs some other kind of script, so
// callers test the result before using it.
DblCrossRoomScript *TheScript() {
  return gDblCrossRoom ? dynamic_cast<DblCrossRoomScript *>(gDblCrossRoom->GetScript()) : nullptr;
}
} // namespace

// ---- A person's tiles ----

bool DblCrossDisplay::AcceptsTileInput() const {
  // A missing script or timer does not block input; a locked script or a timer that has reached 0
  // does. DragOver and DropTile both ask here, so the two agree on when a tile may be played.
  const DblCrossRoomScript *script = TheScript();
  return InGame() && !paused_ && !reportShowing_ && !gameOverShown_ && !dealing_ && acceptMessages_ &&
         !(script && script->IsInputLocked()) &&
         IsHumanSeat(curPlayer_) && !turnEnding_ &&
         (!timer_ || timer_->GetTicks() > 0);
}

// At most one tile is held. Picking up another, or passing null, first sends the one held before
// back to its slot; null then also clears the ghost and the word lines.
void DblCrossDisplay::PickUp(DblCrossTileDisp *tile, int px, int py) {
  if (held_ && held_ != tile) {
    held_->SetLit(false);
    SendHome(held_);
  }
  held_ = tile;
  idleTicks_ = -1;
  if (!tile) {
    HideGhost();
    board_.HideWordLines();
    return;
  }
  tile->SetLit(true);
  tile->Refresh();
  // A half-transparent copy follows the pointer until the tile is put down.
  if (!ghost_) {
    ghost_ = NewTile(tile->GetLetter(), DblCrossTileDisp::kUnstableBody);
    ghost_->SetLayer(kGhostPriority);
  }
  ghost_->SetLetter(tile->GetLetter());
  ghost_->SetKind(tile->IsDirectionalBomb() ? tile->GetKind() : 0);
  ghost_->SetColour(tile->GetColour());
  ghost_->SetAlpha(128);
  // A negative coordinate stands for no pointer position and centres the ghost on the tile's home:
  // HomeX 100 gives 113, and MoveGhost takes the 13 off again.
  MoveGhost(px < 0 ? tile->HomeX() + 13 : px, py < 0 ? tile->HomeY() + 13 : py);
}

void DblCrossDisplay::MoveGhost(int px, int py) {
  if (!ghost_ || !held_)
    return;
  const int x = px - 13, y = py - 13;
  // Keeps the ghost's corner within 0 to 600 by 0 to 450: a pointer at (5, 470) gives (-8, 457),
  // held to (0, 450).
  ghost_->SetHome(x < 0 ? 0 : x > 600 ? 600 : x, y < 0 ? 0 : y > 450 ? 450 : y);
  ghost_->Refresh();
}

void DblCrossDisplay::HideGhost() {
  if (ghost_)
    ghost_->HideAll();
}

void DblCrossDisplay::SendHome(DblCrossTileDisp *tile) {
  const int seat = tile ? tile->GetOwner() : -1;
  if (seat < 0 || seat > 3)
    return;
  if (tile->IsDirectionalBomb())
    players_[seat]->BombRack().SendHome(tile, shown_.numPlayers);
  else
    players_[seat]->Rack().SendHome(tile, shown_.numPlayers, MainSettings().directionalBombs != 0);
}

// A refused or stray drop glides back to its slot through the room script.
void DblCrossDisplay::SlideHome(DblCrossTileDisp *tile) {
  const int seat = tile ? tile->GetOwner() : -1;
  DblCrossRoomScript *script = TheScript();
  // Without a room script nothing can run the glide, so SendHome puts the tile back at once; it
  // ignores null and owners outside 0 to 3.
  if (seat < 0 || seat > 3 || !script) {
    SendHome(tile);
    return;
  }
  tile->dragging = false;
  const int n = shown_.numPlayers, slot = tile->GetRackSlot();
  if (tile->IsDirectionalBomb())
    script->SlideBack(tile, DblCrossBombRack::SlotX(seat, n), DblCrossBombRack::SlotY(seat, n, slot));
  else
    script->SlideBack(tile, DblCrossRack::SlotX(seat, n, slot, MainSettings().directionalBombs != 0),
                      DblCrossRack::SlotY(seat, n, slot));
}

void DblCrossDisplay::CancelDrag() {
  HideGhost();
  // Covers both ways a tile can be off its slot: held, or marked as dragging in a rack. Tiles jump
  // straight back here, while SlideDraggedTileHome glides the first one it finds.
  if (DblCrossTileDisp *t = held_) {
    held_ = nullptr;
    t->SetLit(false);
    SendHome(t);
  }
  for (int seat = 0; seat < 4; ++seat) {
    for (int slot = 0; slot < DblCrossRack::kSlots; ++slot)
      if (DblCrossTileDisp *t = players_[seat]->Rack().Tile(slot); t && t->dragging)
        SendHome(t);
    for (int slot = 0; slot < DblCrossBombRack::kSlots; ++slot)
      if (DblCrossTileDisp *t = players_[seat]->BombRack().Tile(slot); t && t->dragging)
        SendHome(t);
  }
  board_.HideWordLines();
}

bool DblCrossDisplay::SlideDraggedTileHome() {
  for (int seat = 0; seat < 4; ++seat) {
    for (int slot = 0; slot < DblCrossRack::kSlots; ++slot)
      if (DblCrossTileDisp *t = players_[seat]->Rack().Tile(slot); t && t->dragging) {
        board_.HideWordLines();
        SlideHome(t);
        return true;
      }
    for (int slot = 0; slot < DblCrossBombRack::kSlots; ++slot)
      if (DblCrossTileDisp *t = players_[seat]->BombRack().Tile(slot); t && t->dragging) {
        SlideHome(t);
        return true;
      }
  }
  return false;
}

void DblCrossDisplay::DragOver(int px, int py) {
  DblCrossServer *server = client_ ? client_->GetServer() : nullptr;
  if (server && server->GetState() && AcceptsTileInput())
    board_.ShowWordLines(*server->GetState(), px, py);
}

void DblCrossDisplay::Refused(const char *text, DblCrossTileDisp *tile) {
  if (comments_) {
    comments_->Clear();
    comments_->AddComment(-1, text);
  }
  SlideHome(tile);
}

void DblCrossDisplay::DropTile(DblCrossTileDisp *tile, int px, int py) {
  if (!tile)
    return;
  if (held_ == tile) {
    held_ = nullptr;
    HideGhost();
  }
  // The drag is tidied up before the drop is judged, so each way out below leaves no lit tile,
  // dragging mark or word lines behind.
  idleTicks_ = -1;
  tile->SetLit(false);
  tile->dragging = false;
  board_.HideWordLines();
  const int seat = tile->GetOwner(), slot = tile->GetRackSlot();
  DblCrossServer *server = client_ ? client_->GetServer() : nullptr;
  int x, y;
  const bool onBoard = DblCrossBoard::ScreenToCell(px, py, &x, &y);
  // A failure here returns the tile without a message; Refused is kept for a letter on a wrong
  // square. x and y are used only past this test, once ScreenToCell has accepted the point.
  if (!onBoard || !server || !server->GetState() || seat != curPlayer_ || !AcceptsTileInput() || slot < 0) {
    SlideHome(tile);
    return;
  }
  const DblCrossState &s = *server->GetState();
  if (tile->IsDirectionalBomb()) {
    // The code is read before the tile is taken and deleted. A bomb skips CanPlaceLetter and is
    // not put on the board here; the client gets its cell and the slot it came from.
    const int16_t code = int16_t(tile->GetKind());
    DblCrossTileDisp *bomb = players_[seat]->BombRack().Take(slot);
    DeleteTile(bomb);
    PlaySound(1006);
    client_->PlayBomb(code, x, y, int16_t(seat), int16_t(slot));
    return;
  }
  if (!DblCrossBoard::CanPlaceLetter(s, x, y)) {
    Refused(s.Cell(x, y) == DBL_BLOCK_SPACE ? "Can't Play on Block Square" : "Tile must connect to stable tile", tile);
    return;
  }
  // Take empties the slot without deleting the tile, so the same object moves to the board and its
  // letter can still be read for PlayTile below.
  board_.Place(players_[seat]->Rack().Take(slot), x, y);
  PlaySound(1006);
  if (gDblCrossRoom)
    gDblCrossRoom->EnableMenuItem(kNewLettersItem, false);
  if (buttons_[2])
    buttons_[2]->SetEnabled(false);
  client_->PlayTile(tile->GetLetter(), x, y, int16_t(seat), int16_t(slot));
}
