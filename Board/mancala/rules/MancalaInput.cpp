// A person's input on the board: press on a pit of the mover's row, release on the same
// pit to sow it; Ctrl+Z undoes, R resigns.
#include "mancala/rules/MancalaGame.h"
#include "mancala/rules/MancalaPits.h"

using namespace mancala;

int MancalaGame::PitUnder(int x, int y) const {
  for (int p = 0; p < kPits; ++p)
    if (IsInPit(28, x, y, p))
      return p;
  return -1;
}

bool MancalaGame::HandleInput(InputKind kind, int x, int y, int modifiers, int key) {
  // ProcessMove clears this flag on each move, so input is ignored while stones are being sown.
  if (humanMayAct != 1)
    return false;
  if (kind == kKey) {
    // Keys wait until the button is up; an undo in mid-press would change the board under the
    // pressed pit.
    if (pressed)
      return false;
    // 26 is the control character of Ctrl+Z. The conditions match those that enable the undo menu.
    if (key == 26) {
      if (IsHuman(currentPlayer) && moveCount > 0 && !fresh && !movesLost) {
        Undo(false);
        return true;
      }
      return false;
    }
    if ((key == 'R' || key == 'r') && host_.IsResignEnabled()) {
      ConfirmResign();
      return true;
    }
    return false;
  }
  if (modifiers & kModRight)
    return false;
  // Each mouse event starts by clearing both marks, and the cases below show them again where they
  // still apply.
  ShowPitHighlight(-1, false);
  ShowLanding(-1, false);
  const int pit = PitUnder(x, y);
  const bool counts = pit >= 0 && InRow(currentPlayer, pit) && CountInPit(pit) > 0;
  const bool showCounts = Options().showCounts != 0;
  const bool left = (modifiers & kModLeft) != 0;
  switch (kind) {
  case kPress:
    if (left && !pressed && counts) {
      pressed = true;
      pressedPit = pit;
      ShowPitHighlight(pit, true);
      ShowLanding(pit, showCounts);
    }
    return pit >= 0;
  case kRelease:
    // The pit is tested again on release. Letting go over another pit sows nothing and drops the
    // press.
    if (left && pressed && pit == pressedPit && counts) {
      pressed = false;
      selectedPit = static_cast<int16_t>(pit);
      ShowLanding(-1, false);
      PostMove(Sow, 0, static_cast<int16_t>(pit));
      return true;
    }
    pressedPit = -1;
    if (left && pressed)
      pressed = false;
    return pit >= 0;
  case kMove:
    // While a pit is held, only that pit lights up.
    if (counts && (!pressed || pit == pressedPit)) {
      ShowPitHighlight(pit, true);
      ShowLanding(pit, showCounts);
    }
    return false;
  default:
    return false;
  }
}
