/*
 * Moves the selected tile down one row at a time by switching between state 1, which tests the
 * cell below and starts the motion, and state 2, which updates the board. State 3 ends the fall,
 * lets the display test the group and removes this script from the room.
 */
#include "mahjong/MJGravityDropDraggedTileScript.h"
#include "mahjong/MJGravityDisplay.h"
#include "mahjong/MJGravityGame.h"
#include "mahjong/MJGravityScriptCommon.h"
#include "mahjong/MJGravityTile.h"
#include "mahjong/MJGravityTileMotion.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"

using namespace MJGravityScripts;

void MJGravityDropDraggedTileScript::ChangeState(int state) {
  vokScript::ChangeState(state);
  MJGravityState *s = gMahjong.gravityState;
  MJGravityDisplay *d = gMahjong.gravityDisplay;
  MJGravityGame *game = gMahjong.gravityGame;
  if (!s || !d || !game)
    return;
  const MJGravityCell at = s->GetSelectedTile();
  MJGravityTile *tile = d->GetTileAt(at.x, at.y);
  switch (state) {
  case 0:
    if (Animated())
      Play(3106);
    [[fallthrough]];
  case 1:
    // The fall ends with no selection, on the bottom row or above an occupied cell.
    if (!s->HasSelectedTile() || at.y + 1 >= MJ_GRAVITY_TILEROWS || s->GetTileColorFromBoard(at.x, at.y + 1)) {
      SetNextState(3);
      SetTicks(0);
      break;
    }
    SetNextState(2);
    if (Animated() && tile) {
      tile->SetMoveSpeed(Speed() / 2);
      // One row is the tile height less the 10 pixels of overlap, as in CellToScreen: 56 gives 46.
      tile->SetMotion(new MJGravityTileMotion(this, tile->GetX(), tile->GetY() + d->TileHeight() - 10, false));
      ClearTicks();
    } else {
      SetTicks(0);
    }
    break;
  case 2:
    SetNextState(1);
    SetTicks(0);
    s->MoveTileDown(at.x, at.y, 1);
    if (tile)
      tile->SetCell(at.x, at.y + 1);
    // The selection must follow the tile, since every state looks up its cell from it.
    s->SetSelectedTile(at.x, at.y + 1);
    break;
  case 3: {
    game->SetBusy(false);
    if (tile) {
      tile->Release();
      if (!Animated()) {
        const MJGravityPoint p = d->CellToScreen(at.x, at.y);
        tile->SetPosition(p.x, p.y);
        tile->Show();
      }
    }
    const bool animated = Animated();
    // The group test has to come before the room drops this script, which ends the object.
    if (s->HasSelectedTile())
      d->FinishDrag();
    if (gMahjong.room && gMahjong.room->GetScript()) {
      vokScript *room = gMahjong.room->GetScript();
      room->SetScript(nullptr); // deletes this script: nothing may follow
      room->SetTicks(animated ? 0 : 15);
    }
    return;
  }
  default:
    break;
  }
}
