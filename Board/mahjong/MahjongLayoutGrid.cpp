/*
 * Lets a left press on the layout maker's grid add a tile, which the same press can then drag.
 */
#include "mahjong/MahjongLayoutGrid.h"
#include "mahjong/MJLayoutMakerDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongTileDisplay.h"
#include "mahjong/rules/MJMahjongState.h"
#include "voklib/vokevent.h"

namespace {
const int kGridView = 2043;
}

void MahjongLayoutGrid::Init() { vokView::Init(kGridView, 1, 1, 0, -1); }

bool MahjongLayoutGrid::WantsEvent(vokEvent *event) {
  return event->type == kEventMousePressed && (event->modifiers & kModLeftButton) && !event->claimed && IsShown() &&
         OnMe(event);
}

void MahjongLayoutGrid::OnLeftDown(vokEvent *event) {
  MJLayoutMakerDisplay *display = gMahjong.makerDisplay;
  const MJMahjongState *state = gMahjong.classicState;
  // A full layout leaves the press unclaimed and places nothing.
  if (!display || !state || state->CountTilesInLayout() >= MAHJONG_MAXTILES)
    return;
  const int tile = display->PlaceTile(event, -1);
  display->UpdateTileCount();
  // Only a tile that found a place follows the pointer.
  if (MahjongTileDisplay *actor = tile >= 0 ? display->FindTileActor(tile) : nullptr)
    actor->TrackMouseDown(event);
  // The press counts as used even when PlaceTile found no room for a tile.
  event->claimed = true;
}
