/*
 * Steps a piece's cel by one in the spin's direction and wraps it at the range ends, timed from
 * the last step taken.
 */
#include "Demo/ravuro/rules/PRSpin.h"
#include "Demo/ravuro/rules/PRBall.h"

PRSpin::PRSpin(int direction, int firstCel, int lastCel, int startCel)
    : direction_(direction), first_(firstCel), last_(lastCel),
      start_(startCel >= firstCel && startCel <= lastCel ? startCel : firstCel) {}

void PRSpin::Init(PRPiece &piece, int tick) {
  piece.cel = start_;
  lastTick_ = tick;
}

void PRSpin::Doit(PRPiece &piece, int tick, int celSpeed) {
  if (tick - lastTick_ < celSpeed)
    return;
  // Counted from this call, so a late tick makes one step and does not catch up.
  lastTick_ = tick;
  int cel = piece.cel + direction_;
  if (cel > last_)
    cel = first_;
  else if (cel < first_)
    cel = last_;
  piece.cel = cel;
}
