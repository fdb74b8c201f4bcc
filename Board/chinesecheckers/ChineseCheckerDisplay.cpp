/*
 * Carries one checker through a drag: a press lifts it, moves keep it under the pointer, and the
 * release turns the pointer's place into a board point. The game state is only read here; a legal
 * move is handed to a ChineseMoveScript run by the room.
 */
#include "chinesecheckers/ChineseCheckerDisplay.h"
#include "chinesecheckers/ChineseDisplay.h"
#include "chinesecheckers/ChineseMoveScript.h"
#include "chinesecheckers/ChineseObjects.h"
#include "chinesecheckers/ChineseRoom.h"
#include "chinesecheckers/rules/ChineseState.h"
#include "shell/Shell.h"
#include "voklib/vokevent.h"

namespace {
const int kDragPriority = 600, kRestPriority = 500, kDragAlpha = 150;
// Where the pointer holds the checker: a press at (300, 200) puts its origin at (284, 191). This
// is also the middle of the box PointAt tests, so a checker drops where it appears to be.
const int kGrabX = 16, kGrabY = 9;
} // namespace

void ChineseCheckerDisplay::Stop() {
  SetMotion(nullptr);
  if (dragging_) {
    dragging_ = false;
    SetPriority(kRestPriority);
    SetAlpha(255);
  }
}

void ChineseCheckerDisplay::HandleEvent(vokEvent *event) {
  ChineseState *state = gChineseState;
  ChineseRoom *room = gChineseRoom;
  Shell *shell = GetProductShell();
  if (!event || event->claimed || !state || !room || !shell || room->IsScriptBusy() || IsHidden())
    return;
  const bool mine = state->GetPlayerToMove() == seat_ && shell->IsPlayerHuman(seat_);
  switch (event->type) {
  case kEventMousePressed:
    if (!OnMe(event))
      return;
    // Claimed before the turn is checked, so a press on a checker that cannot be dragged does not
    // reach another checker under it.
    event->claimed = true;
    // Only the left button drags.
    if (!mine || dragging_ || !(event->modifiers & kModLeftButton) || (event->modifiers & kModRightButton))
      return;
    dragging_ = true;
    SetPosition(event->x - kGrabX, event->y - kGrabY);
    SetPriority(kDragPriority);
    SetAlpha(kDragAlpha);
    break;
  case kEventMouseMoved:
    if (dragging_) {
      SetPosition(event->x - kGrabX, event->y - kGrabY);
      event->claimed = true;
    }
    break;
  case kEventMouseReleased: {
    if (!dragging_ || !(event->modifiers & kModLeftButton))
      return;
    event->claimed = true;
    dragging_ = false;
    SetPriority(kRestPriority);
    SetAlpha(255);
    // The drag moved only the view, so the state still holds the starting point.
    const int start = state->current.seats[seat_].checkers[index_];
    const int end = ChineseDisplay::PointAt(event->x, event->y);
    if (mine && state->IsLegalMove(start, end))
      room->RunChildScript(new ChineseMoveScript(seat_, start, end));
    else
      room->QueueTurnStep(0); // the refresh puts the checker back on its point
    break;
  }
  default:
    break;
  }
}
