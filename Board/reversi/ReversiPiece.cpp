/*
 * Returns a disc to its unplaced state, attaching it if needed.
 */
#include "reversi/ReversiPiece.h"

void ReversiPiece::Reset() {
  if (!IsAttached())
    Attach();
  SetPriority(10);
  colour = 0;
  SetPixelHitTest(true);
}
