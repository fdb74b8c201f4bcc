/*
 * Runs the game as a chain of modes kept in MJGravityState: HandleState does the work of the
 * current mode and sets the next one. A deal leads to a look for moves, both waking the room's
 * script at once to go on, and then to a wait, in which the tiles themselves set the Remove or
 * Drop mode. The state, display and room are reached through gMahjong and may be null, so they are
 * tested before use.
 */
#include "mahjong/MJGravityGame.h"
#include "mahjong/MJGravityDisplay.h"
#include "mahjong/MJGravityDropDraggedTileScript.h"
#include "mahjong/MJGravityRemoveTilesScript.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoom.h"
#include "mahjong/rules/MJGravityState.h"
#include "platform/sysfuncs.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"

#include <cstring>
#include <span>

namespace {
const int kUndo = 3005004, kDealSound = 3041;

MJGravityState *State() { return gMahjong.gravityState; }
MahjongRoom *FamilyRoom() { return gMahjong.room; }

void Wake(int ticks) {
  if (FamilyRoom())
    FamilyRoom()->WakeScript(ticks);
}
} // namespace

void MJGravityGame::NewGame() {
  MJGravityState *s = State();
  if (!s)
    return;
  // NewBoard gets the flag before it is cleared, so a replay request holds for one deal only.
  s->NewBoard(replaySame_);
  replaySame_ = false;
  if (Shell *shell = GetProductShell())
    shell->PlaySound(kDealSound, nullptr, 0, -1, -1, 0);
  DisableUndo();
  s->SetMode(kGravityLook);
  Wake(0);
}

void MJGravityGame::HandleState() {
  MJGravityState *s = State();
  MJGravityDisplay *d = gMahjong.gravityDisplay;
  MahjongRoom *room = FamilyRoom();
  if (!s || !d || !room)
    return;
  // Skipped in Remove mode: the removal script still needs the listed tiles and their actors as
  // they are, and the saved copy stays at the last step stored before it.
  if (s->GetMode() != kGravityRemove) {
    s->StoreSavedCopy();
    d->Refresh();
  }
  switch (s->GetMode()) {
  case kGravityDeal:
    NewGame();
    break;
  case kGravityLook:
    busy_ = false;
    if (s->AnyMovesLeft()) {
      if (s->CheckColorCleared()) {
        s->AddScore(1);
        d->UpdateScoreText();
      }
      s->SetMode(kGravityWait);
    } else {
      // With no move left, an empty board goes through Cleared and its win animation first; with 3
      // tiles left the game goes straight to Over.
      s->SetMode(s->GetNumTilesOnBoard() ? kGravityOver : kGravityCleared);
    }
    Wake(0);
    break;
  case kGravityWait:
    s->ResetListAndSelection();
    break;
  case kGravityRemove:
    room->DisableMenuItem(kUndo);
    room->RunStepScript(new MJGravityRemoveTilesScript);
    break;
  case kGravityDrop:
    room->DisableMenuItem(kUndo);
    room->RunStepScript(new MJGravityDropDraggedTileScript);
    break;
  case kGravityCleared:
    if (room->GetScript()) {
      // State 1 is the one that comes back to HandleState, which by then finds the Over mode set
      // below.
      room->GetScript()->SetNextState(1);
      room->StartWinAnimation(room->GetScript(), 0, -1);
    }
    s->SetMode(kGravityOver);
    break;
  case kGravityOver:
    UpdateStatistics();
    d->ShowFinalScoreDialog();
    break;
  case kGravityReplay:
    d->ShowReplayDialog();
    break;
  default:
    ReportAssert("false", "MahjongGravityGame", __LINE__);
    break;
  }
}

void MJGravityGame::Undo() {
  MJGravityState *s = State();
  if (!s)
    return;
  if (!s->CanUndo())
    ReportAssert("mjGravityState->CanUndo()", "MahjongGravityGame", __LINE__);
  // DisableUndo follows at once, so only one step can be taken back.
  s->Undo();
  DisableUndo();
  // No step follows an undo: a save now must hold the game it leaves on the screen.
  if (s->GetMode() != kGravityRemove)
    s->StoreSavedCopy();
  if (gMahjong.gravityDisplay)
    gMahjong.gravityDisplay->Refresh();
}

void MJGravityGame::EnableUndoIfPossible() {
  MJGravityState *s = State();
  if (!s || !s->HasUndoPosition())
    return;
  s->SetCanUndo(true);
  if (FamilyRoom())
    FamilyRoom()->EnableMenuItem(kUndo, true);
}

void MJGravityGame::DisableUndo() {
  if (MJGravityState *s = State()) {
    s->ClearUndo();
    s->SetCanUndo(false);
  }
  if (FamilyRoom())
    FamilyRoom()->DisableMenuItem(kUndo);
}

void MJGravityGame::UpdateStatistics() {
  MJGravityState *s = State();
  Shell *shell = GetProductShell();
  uint8_t *block = MJGravityState::SettingsBlock();
  if (!s || !block)
    return;
  CountGravityGame(block, s->GetScore(), s->GetLargestGroup(), s->GetNumTilesOnBoard());
  if (shell)
    shell->SaveMainPlayer();
}

void MJGravityGame::GetSavedState(uint8_t *blob) const {
  // Gives the last stored copy, not the live board, so a save asked for during a removal holds the
  // position stored before it.
  if (State() && blob)
    std::memcpy(blob, State()->GetSavedCopy().data(), kGravitySaveSize);
}

bool MJGravityGame::RestoreSavedState(const uint8_t *blob) {
  MJGravityState *s = State();
  MJGravityDisplay *d = gMahjong.gravityDisplay;
  if (!s || !blob || !MJGravityState::IsValidBlob(std::span<const uint8_t>(blob, kGravitySaveSize)))
    return false;
  if (d)
    d->StopAll();
  busy_ = false;
  s->ReadBlob(std::span<const uint8_t>(blob, kGravitySaveSize));
  if (d)
    d->Refresh();
  if (FamilyRoom() && FamilyRoom()->GetScript())
    FamilyRoom()->GetScript()->QueueState(1, 0);
  // A blob stored in Remove mode goes back to waiting for the player instead of starting a
  // removal.
  if (s->GetMode() == kGravityRemove)
    s->SetMode(kGravityWait);
  if (s->CanUndo())
    EnableUndoIfPossible();
  else
    DisableUndo();
  return true;
}
