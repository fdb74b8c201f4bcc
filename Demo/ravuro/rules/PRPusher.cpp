/*
 * Shifts the whole field by one row and then brings the board's row offsets, links, lowest row and
 * preview up to date. Pieces move first, since the later calls work on the new layout. PushDown
 * ends by checking whether the game is lost or drawn.
 */
#include "Demo/ravuro/rules/PRPusher.h"
#include "Demo/ravuro/rules/PRBoard.h"

using namespace ravuro;

void PRPusher::Reset() {
  level = 0;
  ResetLights();
}

int PRPusher::CeilingY() const { return board_->GetY() + 27 * level; }

void PRPusher::PushDown(bool skipCheck) {
  PRBoard &b = *board_;
  if (b.busy || b.stopped || level >= kDeadRow || b.BottomRowOccupied())
    return;
  // Working from the bottom up empties each cell before the piece above moves into it. PushUp runs
  // the other way for the same reason.
  for (int r = kDeadRow; r > level; r--)
    for (int c = 0; c < kColumns; c++)
      b.GetGrid(r - 1, c)->MovePieceTo(*b.GetGrid(r, c));
  b.ToggleRowShifts();
  if (!b.roundsMode)
    for (int c = 0; c < kColumns; c++) {
      PRGrid *left = c > 0 ? b.GetGrid(0, c - 1) : nullptr;
      // The draw stands first so that it is made for column 0 too; moving it would change the
      // random sequence.
      const bool copy = b.GetHost()->RandomInRange(1, 100) <= 25 && left && left->HasPiece();
      b.PlaceNew(0, c, copy ? left->Kind() : b.GetHost()->RandomNumber(kColours), true);
    }
  b.GetHost()->PlaySound(kPushChannel, 3014421);
  b.UpdateLinks();
  if (b.roundsMode) {
    b.GetHost()->Trace("Pushing ceiling down\n");
    level++;
    b.playTop += 27;
  }
  b.UpdateLowestRow();
  b.UpdatePreview();
  if (skipCheck || !b.BottomRowOccupied())
    return;
  if (b.roundsMode) {
    b.GetHost()->DeadZoneReached(b.playerIndex);
    return;
  }
  PRBoard *other = b.GetHost()->OtherBoard(&b);
  // The other board's waiting push is made before judging, so that both boards can fill up
  // together and draw. Passing true keeps that call from judging as well.
  if (other && other->pushPending && !other->busy && !other->stopped && !other->HasRunningEffects()) {
    other->pushPending = false;
    other->PushDown(true);
  }
  if (other && other->BottomRowOccupied())
    b.GetHost()->Draw();
  else
    b.GetHost()->DeadZoneReached(b.playerIndex);
}

void PRPusher::PushUp() {
  PRBoard &b = *board_;
  if (b.busy || b.stopped || level <= 0 || b.BottomRowOccupied())
    return;
  for (int r = 1; r <= kLastDropRow; r++)
    for (int c = 0; c < kColumns; c++)
      b.GetGrid(r, c)->MovePieceTo(*b.GetGrid(r - 1, c));
  b.ToggleRowShifts();
  b.UpdateLinks();
  b.GetHost()->Trace("Pushing ceiling up\n");
  level--;
  b.UpdateLowestRow();
  b.playTop -= 27;
  b.UpdatePreview();
}
