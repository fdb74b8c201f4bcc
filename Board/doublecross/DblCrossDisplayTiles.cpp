// The display's side of a person's tiles: picking up, dragging with the word lines, and
// dropping on the board, judged before the server is asked.
#include "doublecross/DblCrossComments.h"
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossRoom.h"
#include "doublecross/DblCrossTileDisp.h"
#include "doublecross/DblCrossTimer.h"
#include "doublecross/rules/DblCrossClient.h"
#include "doublecross/rules/DblCrossServer.h"
#include "voklib/vokbutton.h"

namespace {
const int kNewLettersItem = 3301003;
} // namespace

// ---- A person's tiles ----

bool DblCrossDisplay::AcceptsTileInput() const {
  return InGame() && !paused_ && !reportShowing_ && !gameOverShown_ && !dealing_ && acceptMessages_ &&
         IsHumanSeat(curPlayer_) && !turnEnding_ &&
         (!timer_ || timer_->GetTicks() > 0);
}

void DblCrossDisplay::PickUp(DblCrossTileDisp *tile) {
  if (held_ && held_ != tile) {
    held_->SetLit(false);
    SendHome(held_);
  }
  held_ = tile;
  idleTicks_ = -1;
  if (tile) {
    tile->SetLit(true);
    tile->Refresh();
  } else {
    board_.HideWordLines();
  }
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

void DblCrossDisplay::CancelDrag() {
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
  PlaySound(1023);
  SendHome(tile);
}

void DblCrossDisplay::DropTile(DblCrossTileDisp *tile, int px, int py) {
  if (!tile)
    return;
  if (held_ == tile)
    held_ = nullptr;
  idleTicks_ = -1;
  tile->SetLit(false);
  tile->dragging = false;
  board_.HideWordLines();
  const int seat = tile->GetOwner(), slot = tile->GetRackSlot();
  DblCrossServer *server = client_ ? client_->GetServer() : nullptr;
  int x, y;
  const bool onBoard = DblCrossBoard::ScreenToCell(px, py, &x, &y);
  if (!onBoard || !server || !server->GetState() || seat != curPlayer_ || !AcceptsTileInput() || slot < 0) {
    SendHome(tile);
    return;
  }
  const DblCrossState &s = *server->GetState();
  if (tile->IsDirectionalBomb()) {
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
  board_.Place(players_[seat]->Rack().Take(slot), x, y);
  PlaySound(1006);
  if (gDblCrossRoom)
    gDblCrossRoom->EnableMenuItem(kNewLettersItem, false);
  if (buttons_[2])
    buttons_[2]->SetEnabled(false);
  client_->PlayTile(tile->GetLetter(), x, y, int16_t(seat), int16_t(slot));
}
