// A piece of the options page's set-up panel, on its board or in its palette, dragged with
// the left button and removed with the right; and the panel's board, on which a click
// places the chosen palette piece.
#pragma once
#include "voklib/vokview.h"

class ChessSetupPiece : public vokView {
public:
  void HandleEvent(vokEvent *event) override;
  bool OnBoard() const { return rank > 0; }

  char letter = ' ';
  signed char rank = -1; // 1..8; -1 in the palette
  char file = -1;        // 'a'..'h'; -1 in the palette
  bool dragging = false;
};

class ChessSetupBoard : public vokView {
public:
  void HandleEvent(vokEvent *event) override;
};
