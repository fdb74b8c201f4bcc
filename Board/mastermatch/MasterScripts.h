// The Master Match display's animations, each run as the room script's child: a peg
// dropping into its hole and the lids opening or one lid closing.
#pragma once
#include "voklib/vokscript.h"

class MasterPieceDropScript : public vokScript {
public:
  MasterPieceDropScript(int player, int board, int row, int position, int colour)
      : player_(player), board_(board), row_(row), position_(position), colour_(colour) {}
  void HandleState() override;

private:
  int player_, board_, row_, position_, colour_;
};

class MasterOpenLidsScript : public vokScript {
public:
  void HandleState() override;
};

class MasterCloseLidScript : public vokScript {
public:
  explicit MasterCloseLidScript(int board) : board_(board) {}
  void HandleState() override;

private:
  int board_;
};

// A child script's end: it leaves the room script, which steps again at the next tick.
void EndMasterChildScript(vokScript *script);
