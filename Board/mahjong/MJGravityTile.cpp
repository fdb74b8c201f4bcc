/*
 * Turns mouse input on a tile into moves. HandleEvent lets input through only in Wait mode with
 * the game not busy; a press marks the tile as held, a release over it tries to remove its group,
 * and a pointer move slides it sideways if moveable tiles are on. The tile does not play the
 * result itself: it sets the Remove or Drop mode and wakes the room, whose next step starts the
 * matching script.
 */
#include "mahjong/MJGravityTile.h"
#include "mahjong/MJGravityDisplay.h"
#include "mahjong/MJGravityGame.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"
#include "voklib/vokplane.h"

namespace {
const int kTileView = 3005010, kRefusedSound = 3008017, kStepSound = 3115;

void Play(int sound) {
  if (Shell *shell = GetProductShell())
    shell->PlaySound(sound, nullptr, 0, -1, -1, 0);
}

void Wake() {
  if (gMahjong.room)
    gMahjong.room->WakeScript(0);
}
} // namespace

void MJGravityTile::Attach() {
  vokActor::Attach();
  SetView(kTileView);
  SetPriority(10);
  color_ = 1;
  SetCel(1);
}

void MJGravityTile::HandleEvent(vokEvent *event) {
  MJGravityState *s = gMahjong.gravityState;
  MJGravityGame *game = gMahjong.gravityGame;
  // A held tile keeps getting events when the pointer has left it, or a drag would stop at the
  // tile's edge.
  if (!event || event->claimed || !s || !game || IsHidden() || (!OnMe(event) && !held_) || game->IsBusy() ||
      s->GetMode() != kGravityWait)
    return;
  switch (event->type) {
  case kEventMousePressed:
    if ((event->modifiers & kModLeftButton) && !held_) {
      held_ = true;
      // Undo is off from the press on; EnableUndoIfPossible can bring it back if no move comes of
      // it.
      game->DisableUndo();
    }
    event->claimed = true;
    break;
  case kEventMouseReleased:
    ButtonUp(event);
    break;
  case kEventMouseMoved:
    if (MJGravityState::GetMoveableTiles() && held_)
      PointerMoved(event);
    break;
  default:
    break;
  }
}

void MJGravityTile::ButtonUp(vokEvent *event) {
  MJGravityState *s = gMahjong.gravityState;
  MJGravityGame *game = gMahjong.gravityGame;
  MJGravityDisplay *display = gMahjong.gravityDisplay;
  // No selected tile means that nothing was slid since the press, so the release counts as a
  // click.
  if ((event->modifiers & kModLeftButton) && held_ && OnMe(event) && !s->HasSelectedTile()) {
    s->SetFresh(false);
    // A result of 1 with a minimum of 2 is refused: the mode stays Wait, and the step woken below
    // resets the tile list.
    if (s->RemoveGroup(column_, row_, true) >= MJGravityState::GetMinimumTiles()) {
      s->SetMode(kGravityRemove);
    } else {
      game->EnableUndoIfPossible();
      Play(kRefusedSound);
    }
    Wake();
    if (GetPlane())
      GetPlane()->SetDragging(nullptr);
    event->claimed = true;
  } else if (held_ && s->HasSelectedTile() && MJGravityState::GetMoveableTiles()) {
    // Colour 0 is an empty cell; a tile in the bottom row has nothing to fall into.
    if (row_ + 1 < MJ_GRAVITY_TILEROWS && !s->GetTileColorFromBoard(column_, row_ + 1)) {
      s->SetMode(kGravityDrop);
      Wake();
      return; // still held: the drop lets it fall
    }
    if (display)
      display->FinishDrag();
  }
  held_ = false;
}

void MJGravityTile::PointerMoved(vokEvent *event) {
  MJGravityState *s = gMahjong.gravityState;
  MJGravityGame *game = gMahjong.gravityGame;
  MJGravityDisplay *display = gMahjong.gravityDisplay;
  if (!display)
    return;
  MJGravityPoint to = display->ScreenToCell(event->x, event->y);
  // At most one column per move: from column 3, a pointer over column 7 gives 4.
  if (to.x < column_ - 1)
    to.x = column_ - 1;
  if (to.x > column_ + 1)
    to.x = column_ + 1;
  if (to.x == column_ && to.y == row_)
    return;
  const bool covered = row_ > 0 && s->GetTileColorFromBoard(column_, row_ - 1);
  // The bounds are tested before the board is read. Leaving the row, meeting a filled cell or
  // having a tile on top ends the drag.
  if (to.x < 0 || to.y < 0 || to.y != row_ || to.x >= MJ_GRAVITY_TILECOLS || s->GetTileColorFromBoard(to.x, to.y) ||
      covered) {
    held_ = false;
    if (s->HasSelectedTile()) {
      display->FinishDrag();
    } else {
      game->EnableUndoIfPossible();
      s->ClearSelectedTile();
    }
    return;
  }
  s->SetFresh(false);
  // Only the first slide of a drag saves the undo position, before the board changes, so later
  // slides do not overwrite it.
  if (!s->HasSelectedTile()) {
    s->CopyBoardToScratch();
    s->SaveUndo();
  }
  s->SetSelectedTile(to.x, to.y);
  s->SetTileColor(to.x, to.y, s->GetTileColorFromBoard(column_, row_));
  s->SetTileColor(column_, row_, 0);
  SetCell(to.x, to.y);
  if (to.y < MJ_GRAVITY_TILEROWS - 1 && s->GetTileColorFromBoard(to.x, to.y + 1))
    if (MJGravityTile *below = display->GetTileAt(to.x, to.y + 1))
      SetPriority(below->GetPriority() - 1);
  const MJGravityPoint at = display->CellToScreen(to.x, to.y);
  SetPosition(at.x, at.y);
  Show();
  Play(kStepSound);
  // Over an empty cell the hold ends and the drop script takes over.
  if (to.y + 1 < MJ_GRAVITY_TILEROWS && !s->GetTileColorFromBoard(to.x, to.y + 1)) {
    s->SetMode(kGravityDrop);
    held_ = false;
    Wake();
  }
  event->claimed = true;
}
