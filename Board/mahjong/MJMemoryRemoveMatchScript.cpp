/*
 * Takes a matched pair off the board in two states. The constructor notes the picked cells and
 * their tile actors while the selection still exists. State 0 books the match and starts both
 * removal effects; state 1 takes the pair out of the shared state, chooses the next phase and
 * frees the game.
 */
#include "mahjong/MJMemoryRemoveMatchScript.h"
#include "mahjong/MJMemoryDisplay.h"
#include "mahjong/MJMemoryGame.h"
#include "mahjong/MJMemoryScriptCommon.h"
#include "mahjong/MJMemoryTileDisplay.h"
#include "platform/hostcalls.h"
#include "platform/trace.h"
#include "platform/sysfuncs.h"

namespace {
const char kSource[] = "MahjongMemoryDisplay";
}

MJMemoryRemoveMatchScript::MJMemoryRemoveMatchScript() {
  MJMemoryState *s = gMahjong.memoryState;
  if (s)
    s->GetSelectedTiles(tileOne_, tileTwo_);
  if (!(tileOne_.x >= 0 && tileTwo_.x >= 0))
    ReportAssert("tileOneIndex.x >= 0 && tileTwoIndex.x >= 0", kSource, __LINE__);
  if (MJMemoryDisplay *d = gMahjong.memoryDisplay) {
    firstTile_ = d->FindTile(tileOne_);
    secondTile_ = d->FindTile(tileTwo_);
  }
  if (gMahjong.memoryGame)
    gMahjong.memoryGame->SetBusy(true);
  DebugPrintf("Removing pair of tiles whose values are %i.\n", s ? s->GetTileFace(tileOne_.x, tileOne_.y) : 0);
  if (!(firstTile_ && secondTile_))
    ReportAssert("firstTile && secondTile", kSource, __LINE__);
}

void MJMemoryRemoveMatchScript::ChangeState(int state) {
  vokScript::ChangeState(state);
  MJMemoryState *s = gMahjong.memoryState;
  if (!s) {
    MJMemoryScripts::End();
    return;
  }
  switch (state) {
  case 0: {
    // Set before the early exit, so that state 1 follows even when there is no actor to animate.
    SetNextState(1);
    if (!firstTile_ || !secondTile_) { // nothing to animate: on at once
      SetTicks(0);
      break;
    }
    if (firstTile_->IsHidden() || secondTile_->IsHidden())
      ReportAssert("!(firstTile->IsHidden() || secondTile->IsHidden())", kSource, __LINE__);
    firstTile_->PlaceAt(tileOne_.x, tileOne_.y);
    secondTile_->PlaceAt(tileTwo_.x, tileTwo_.y);
    const int player = s->GetCurrentPlayer();
    s->SetMatches(player, -1);
    s->SetTurns(player, -1);
    // Only the panels are redrawn, so the new score shows while the tiles are left to their
    // effects.
    if (gMahjong.memoryDisplay)
      gMahjong.memoryDisplay->Refresh(true);
    DebugPrintf("Removing tiles at %d, %d and %d, %d\n", tileOne_.x, tileOne_.y, tileTwo_.x, tileTwo_.y);
    firstTile_->StartRemoval(nullptr);
    // Only the second effect is handed this script; the first gets null and has nothing to report
    // to.
    secondTile_->StartRemoval(this);
    break;
  }
  case 1:
    s->RemoveMatch(tileOne_, tileTwo_);
    // Asked after the pair is gone. A finished game comes before an empty board, so a last pair
    // that does both leads to 5 and not to a new deal at 0. Otherwise phase 2 lets the picking go
    // on.
    s->SetPhase(s->IsGameOver() ? 5 : s->IsBoardCleared() ? 0 : 2);
    if (gMahjong.memoryGame)
      gMahjong.memoryGame->SetBusy(false);
    s->ClearSelections();
    MJMemoryScripts::End();
    break;
  default:
    ReportAssert("false", kSource, __LINE__);
    break;
  }
}
