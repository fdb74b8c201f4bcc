/*
 * Keeps the memory game's views in step with its state. Init creates the markers, a panel for each
 * occupied seat and a fixed pool of tile views, none of them bound to a cell yet. Refresh then
 * hands pool views to the cells that still hold tiles, so it needs Init to have run. StopAll halts
 * whatever is in progress, and the showdown dialog is made anew each time it is shown.
 */
#include "mahjong/MJMemoryDisplay.h"
#include "mahjong/MJMemoryGame.h"
#include "mahjong/MJMemoryMessageDisplay.h"
#include "mahjong/MJMemoryPlayerDisplay.h"
#include "mahjong/MJMemoryShowdownDialog.h"
#include "mahjong/MJMemoryTileDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"
#include "voklib/vokview.h"

namespace {
const int kMarkerView = 3005000, kTileView = 2044, kTilePriority = 5;

// A seat can have a player object and still be empty; kind 0 marks that case.
bool SeatHolds(int seat) {
  Shell *shell = GetProductShell();
  Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr;
  return player && player->GetSettings()->kind != 0;
}
} // namespace

MJMemoryDisplay::~MJMemoryDisplay() {
  for (MJMemoryPlayerDisplay *&panel : panels_) {
    delete panel;
    panel = nullptr;
  }
  for (MJMemoryTileDisplay *&tile : tiles_) {
    delete tile;
    tile = nullptr;
  }
  for (vokView *&marker : markers_) {
    delete marker;
    marker = nullptr;
  }
  delete message_;
  message_ = nullptr;
  // The dialog is let go through Dispose, unlike the views above, which are deleted directly.
  if (showdown_)
    showdown_->Dispose();
  showdown_ = nullptr;
}

void MJMemoryDisplay::Init() {
  Shell *shell = GetProductShell();
  if (gShell && shell)
    gShell->SetWindowTitle(shell->GetString("SID_MEMORY_MEMORYTILES"));
  if (gMahjong.room)
    gMahjong.room->SetBackground();
  for (int i = 0; i < kMarkers; ++i) {
    markers_[i] = new vokView;
    markers_[i]->Init(kMarkerView, 0, 0, 2000 - i, -1);
    markers_[i]->Hide();
  }
  for (int seat = 0; seat < 2; ++seat)
    if (SeatHolds(seat)) {
      panels_[seat] = new MJMemoryPlayerDisplay;
      panels_[seat]->Init(seat);
    }
  for (MJMemoryTileDisplay *&tile : tiles_) {
    tile = new MJMemoryTileDisplay;
    tile->vokView::Init(kTileView, 0, 0, kTilePriority, -1);
    tile->Hide();
  }
  message_ = new MJMemoryMessageDisplay;
}

void MJMemoryDisplay::Refresh(bool panelsOnly) {
  const MJMemoryState *s = gMahjong.memoryState;
  if (gMahjong.room)
    gMahjong.room->SetBackground();
  // Seats may fill or empty between calls, so panels are created and deleted here as well as in
  // Init.
  for (int seat = 0; seat < 2; ++seat) {
    if (SeatHolds(seat)) {
      if (!panels_[seat]) {
        panels_[seat] = new MJMemoryPlayerDisplay;
        panels_[seat]->Init(seat);
      }
      panels_[seat]->Refresh();
    } else {
      delete panels_[seat];
      panels_[seat] = nullptr;
    }
  }
  const bool solo = !s || s->GetNumPlayersInGame() == 1;
  // Markers count triplets in a solo game only; with two players the number is 0 and they are all
  // hidden.
  const int triplets = s && solo ? s->GetTriplets(0) : 0;
  for (int i = 0; i < kMarkers; ++i)
    if (markers_[i]) {
      if (i < triplets)
        markers_[i]->Show();
      else
        markers_[i]->Hide();
    }
  if (panelsOnly || !s)
    return;
  // Views are handed out in row order and are not tied to a cell. If (1, 0) is gone, cell (2, 0)
  // gets tiles_[1], so a view found before a refresh may stand for another cell afterwards; use
  // FindTile again.
  int k = 0;
  if (s->GetPhase() >= 1)
    for (int y = 0; y < s->GetRows(); ++y)
      for (int x = 0; x < s->GetColumns(); ++x) {
        if (s->IsTileRemoved(x, y) || k >= kTiles)
          continue;
        MJMemoryTileDisplay *tile = tiles_[k++];
        // A reused view may still carry the fade, cycle or priority of an earlier effect, so these
        // are reset before it is placed.
        tile->SetAlpha(255);
        tile->SetCycle(nullptr);
        tile->SetPriority(kTilePriority);
        tile->PlaceAt(x, y);
      }
  // Views left over are unbound and hidden. Before phase 1 no cell takes a view, so this clears
  // the whole board.
  for (; k < kTiles; ++k) {
    tiles_[k]->Unbind();
    tiles_[k]->SetAlpha(255);
    tiles_[k]->Hide();
  }
}

MJMemoryTileDisplay *MJMemoryDisplay::FindTile(MJMemoryPoint cell) const {
  // A cell with a negative x finds nothing, whatever column an unused view reports.
  for (MJMemoryTileDisplay *tile : tiles_)
    if (tile && tile->GetColumn() == cell.x && tile->GetRow() == cell.y && cell.x >= 0)
      return tile;
  return nullptr;
}

void MJMemoryDisplay::StopAll() {
  if (vokScript *room = gMahjong.room ? gMahjong.room->GetScript() : nullptr) {
    if (room->GetChild())
      room->SetScript(nullptr);
    room->ClearTicks();
  }
  for (MJMemoryTileDisplay *tile : tiles_)
    if (tile)
      tile->SetCycle(nullptr);
  // A child script dropped above can no longer lower the busy flag, so it is lowered here.
  if (gMahjong.memoryGame)
    gMahjong.memoryGame->SetBusy(false);
  if (message_)
    message_->Hide();
}

void MJMemoryDisplay::ShowShowdownDialog() {
  // An earlier dialog must go before its pointer is overwritten, or it could no longer be disposed
  // of.
  if (showdown_)
    showdown_->Dispose();
  showdown_ = new MJMemoryShowdownDialog(gMahjong.memoryState);
  showdown_->CreateControls();
  showdown_->Center(0, 0);
  showdown_->Show();
}
