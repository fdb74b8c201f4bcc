/*
 * Draws one cell of the memory grid and turns a left press on it into a pick. PlaceAt binds the
 * actor to a cell and chooses back or face from the state. WantsEvent lets a press through only in
 * phase 2 while the game is not busy, and OnLeftDown then selects the tile, moves the state to
 * phase 3 and wakes the room's script.
 */
#include "mahjong/MJMemoryTileDisplay.h"
#include "mahjong/MJMemoryGame.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/rules/MJMemoryState.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"

namespace {
const int kChineseBack = 2044, kEgyptianBack = 1050, kBackCel = 2, kChineseFaces = 2061, kEgyptianFaces = 1043;
const int kSpacing = 70;

bool Busy() { return gMahjong.memoryGame && gMahjong.memoryGame->IsBusy(); }
} // namespace

MahjongScreenPlace MJMemoryTileDisplay::GridOrigin(int columns, int rows) {
  if (columns == 4)
    return {180 + 80, 100 + 65, 0};
  return {110 + 80, (rows == 6 ? 30 : 100) + 65, 0};
}

void MJMemoryTileDisplay::PlaceAt(int x, int y) {
  const MJMemoryState *s = gMahjong.memoryState;
  if (!s)
    return;
  column_ = x, row_ = y;
  // Row and column share one number: cell (3, 2) gets 203. It stays unique while there are fewer
  // than 100 columns.
  SetTileIndex(100 * y + x);
  const bool egyptian = s->GetTileSet() == 1;
  // In phase 1 every tile is drawn face up, selected or not.
  if (!s->IsTileSelected(x, y) && s->GetPhase() != 1) {
    SetView(egyptian ? kEgyptianBack : kChineseBack);
    SetCel(kBackCel);
  } else {
    SetView(egyptian ? kEgyptianFaces : kChineseFaces);
    // Faces count from 1 and cels from 0.
    SetCel(s->GetTileFace(x, y) - 1);
  }
  const MahjongScreenPlace origin = GridOrigin(s->GetColumns(), s->GetRows());
  SetPosition(origin.x + kSpacing * x, origin.y + kSpacing * y);
  Show();
}

bool MJMemoryTileDisplay::WantsEvent(vokEvent *event) {
  const MJMemoryState *s = gMahjong.memoryState;
  if (!event || Busy() || event->claimed || !OnMe(event) || !s || s->GetPhase() != 2)
    return false;
  return event->type == kEventMousePressed && (event->modifiers & kModLeftButton);
}

void MJMemoryTileDisplay::OnLeftDown(vokEvent *) {
  MJMemoryState *s = gMahjong.memoryState;
  if (!s)
    return;
  s->SetFresh(false);
  MJMemoryPoint first, second;
  s->GetSelectedTiles(first, second);
  // An unbound actor has column -1. Two points already filled mean that both picks are made, so a
  // third is refused.
  if (column_ < 0 || s->IsTileSelected(column_, row_) || Busy() || (first.x >= 0 && second.x >= 0))
    return;
  if (Shell *shell = GetProductShell())
    shell->PlaySound(s->GetTileSet() == 1 ? 3102 : 3103, nullptr, 0, -1, -1, 0);
  s->SetTileSelected(column_, row_, true);
  s->SetPhase(3);
  if (gMahjong.room)
    gMahjong.room->WakeScript(0);
}
