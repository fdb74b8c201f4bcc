/*
 * Plays gRumMoveList as a loop of states. State 1 picks an entry and starts its picture moving,
 * state 2 lands it and marks the entry spent, and state 3 goes back for another. When GetNextMove
 * returns a negative entry, state 4 cues the next turn step on the room's script and removes this
 * script.
 */
#include "rummysquares/RumMoveTilesScript.h"
#include "rummysquares/RumDisplay.h"
#include "rummysquares/RumObjects.h"
#include "rummysquares/RumRoom.h"
#include "rummysquares/RumTileDisplay.h"
#include "rummysquares/rules/RumHost.h"
#include "rummysquares/rules/RumState.h"
#include "shell/Shell.h"
#include "voklib/vokmotion.h"

namespace {
const int kLandSound = 3016007, kDoneSound = 3016013;

void Play(int sound) {
  if (Shell *shell = GetProductShell())
    shell->PlaySound(sound, nullptr, 0, -1, -1, 0);
}
} // namespace

void RumMoveTilesScript::HandleState() {
  RumState *state = gRumState;
  RumDisplay *display = gRumDisplay;
  switch (GetState()) {
  case 0:
    entry_ = 0;
    QueueState(1, 0);
    return;
  case 1: {
    entry_ = state && display ? state->GetNextMove([display](int x, int y) { return display->IsTileShownAt(x, y); })
                              : -1;
    if (entry_ < 0) {
      QueueState(4, 0);
      return;
    }
    const RumMoveList::Entry &e = gRumMoveList.entries[entry_];
    RUM_ASSERT(0 <= e.tile && e.tile < RUM_NUM_TILES, "Board/rummyCubesDisplay");
    RumTileDisplay *picture = display->GetTile(e.tile);
    if (!picture) {
      // The entry is spent although nothing flew, otherwise state 1 could pick it again without
      // end.
      gRumMoveList.entries[entry_].tile = -1;
      QueueState(1, 0);
      return;
    }
    picture->Show();
    // Raised above the resting priority of 500 for the flight, so it passes over tiles lying on
    // the board; state 2 sets it back.
    picture->SetPriority(5000);
    picture->SetPosition(e.fromX, e.fromY);
    // Set before the motion starts, because the motion gets this script to cue on arrival and must
    // find state 2 waiting.
    SetNextState(2);
    picture->SetMotion(new vokMotionTo(this, e.toX, e.toY, false));
    Shell *shell = GetProductShell();
    picture->SetMoveSpeed(shell ? shell->GetSpeed(0) / 2 : 0);
    return;
  }
  case 2:
    if (entry_ >= 0) {
      RumMoveList::Entry &e = gRumMoveList.entries[entry_];
      if (RumTileDisplay *picture = display ? display->GetTile(e.tile) : nullptr)
        picture->SetPriority(500);
      e.tile = -1;
    }
    Play(kLandSound);
    QueueState(3, 0);
    return;
  case 3:
    QueueState(1, 0);
    return;
  default: {
    Play(kDoneSound);
    vokScript *room = gRumRoom ? gRumRoom->GetScript() : nullptr;
    if (room && room->GetChild() == this) {
      room->QueueState(1, 0);
      room->SetScript(nullptr); // deletes this script: nothing may follow
    }
    return;
  }
  }
}
