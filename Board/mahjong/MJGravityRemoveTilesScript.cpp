/*
 * Plays a removal as a small state machine: state 0 scores and fades the group, 1 waits for the
 * fades, 2 collects the tiles that can move, 3 moves them one cell, and 4 hands control back to
 * the room. States 2 and 3 alternate until nothing falls, then until no column shifts. With
 * animations off the same states run with zero ticks and no motion. The group must already be in
 * the state's tile list at the start.
 */
#include "mahjong/MJGravityRemoveTilesScript.h"
#include "mahjong/MJGravityDisplay.h"
#include "mahjong/MJGravityGame.h"
#include "mahjong/MJGravityScriptCommon.h"
#include "mahjong/MJGravityTile.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/MJGravityTileMotion.h"
#include "voklib/vokcycle.h"

#include <algorithm>

using namespace MJGravityScripts;

void MJGravityRemoveTilesScript::ChangeState(int state) {
  vokScript::ChangeState(state);
  MJGravityState *s = gMahjong.gravityState;
  MJGravityDisplay *d = gMahjong.gravityDisplay;
  MJGravityGame *game = gMahjong.gravityGame;
  if (!s || !d || !game)
    return;
  switch (state) {
  case 0: {
    SetNextState(1);
    const int n = s->GetTileListCount();
    if (n > s->GetLargestGroup())
      s->SetLargestGroup(n);
    game->SetBusy(true);
    // One sound number higher for each 5 tiles, up to 3114: 7 tiles give 3111, 20 or more give
    // 3114.
    Play(std::min(3110 + n / 5, 3114));
    s->AddScore(0);
    if (!Animated()) {
      SetTicks(0);
      break;
    }
    for (int i = 0; i < n; ++i)
      if (MJGravityTile *tile = d->GetTileAt(s->GetListedTile(i).x, s->GetListedTile(i).y)) {
        tile->SetCycleSpeed(Speed() / 2 + 2);
        // Only the last tile cues this script, so that it is not cued once per tile.
        tile->SetCycle(new vokCycleFade(i == n - 1 ? this : nullptr, 25, true, -1));
      }
    break;
  }
  case 1: {
    const int n = s->GetTileListCount();
    for (int i = 0; i < n; ++i) {
      MJGravityTile *tile = d->GetTileAt(s->GetListedTile(i).x, s->GetListedTile(i).y);
      // All listed fades must be over first: one still running brings the script back here in 4
      // ticks.
      if (tile && tile->GetCycle()) {
        SetNextState(1);
        SetTicks(4);
        return;
      }
    }
    SetNextState(2);
    phase_ = 0;
    if (Animated()) {
      SetTicks(2 * Speed());
      d->UpdateScoreText();
    } else {
      SetTicks(0);
    }
    break;
  }
  case 2:
    Collect();
    break;
  case 3:
    Step();
    break;
  case 4:
    game->SetBusy(false);
    game->EnableUndoIfPossible();
    s->SetMode(kGravityLook);
    if (gMahjong.room && gMahjong.room->GetScript()) {
      // Kept in a local, since this object is gone after the next line.
      vokScript *room = gMahjong.room->GetScript();
      room->SetScript(nullptr); // deletes this script: nothing may follow
      room->SetTicks(0);
    }
    return;
  default:
    break;
  }
}

void MJGravityRemoveTilesScript::Collect() {
  MJGravityState *s = gMahjong.gravityState;
  MJGravityDisplay *d = gMahjong.gravityDisplay;
  const bool falling = phase_ == 0;
  const int k = falling ? s->CollectFallingTiles() : s->CollectShiftingTiles();
  bool &first = falling ? fallCollected_ : shiftCollected_;
  if (!first) {
    first = true;
    // Played once per phase, on its first step: 30 falling tiles give 3105, 13 give 3107, 12 give
    // 3106.
    if (k > 0 && Animated())
      Play(falling ? (k > 25 ? 3105 : k > 12 ? 3107 : 3106) : 3104);
  }
  if (k == 0) {
    if (falling) {
      phase_ = 2;
      SetNextState(2);
    } else {
      SetNextState(4);
    }
    SetTicks(0);
    return;
  }
  SetNextState(3);
  if (!Animated()) {
    SetTicks(0);
    return;
  }
  const int w = d->TileWidth(), h = d->TileHeight();
  for (int i = 0; i < k; ++i)
    if (MJGravityTile *tile = d->GetTileAt(s->GetListedTile(i).x, s->GetListedTile(i).y)) {
      // Neighbouring cells overlap by 8 pixels across and 10 down, so a tile 60 high moves down by
      // 50.
      const int x = falling ? tile->GetX() : tile->GetX() - w + 8;
      const int y = falling ? tile->GetY() + h - 10 : tile->GetY();
      tile->SetMoveSpeed(Speed() / 2);
      tile->SetMotion(new MJGravityTileMotion(i == k - 1 ? this : nullptr, x, y, false));
    }
  ClearTicks(); // the last tile's motion cues
}

void MJGravityRemoveTilesScript::Step() {
  MJGravityState *s = gMahjong.gravityState;
  MJGravityDisplay *d = gMahjong.gravityDisplay;
  const bool falling = phase_ == 0;
  SetNextState(2);
  // The cells change only here, after the motion has been shown, and board and actor change
  // together so that the two stay in step.
  const int k = falling ? s->CollectFallingTiles() : s->CollectShiftingTiles();
  for (int i = 0; i < k; ++i) {
    const MJGravityCell c = s->GetListedTile(i);
    MJGravityTile *tile = d->GetTileAt(c.x, c.y);
    if (falling) {
      s->MoveTileDown(c.x, c.y, 1);
      if (tile)
        tile->SetCell(c.x, c.y + 1);
    } else {
      s->MoveTileLeft(c.x, c.y, 1);
      if (tile)
        tile->SetCell(c.x - 1, c.y);
    }
  }
  if (!falling) {
    s->AddScore(2);
    if (Animated())
      d->UpdateScoreText();
  }
  SetTicks(0);
}
