// One tile moved between the rack and the board: a person's drop (the tile already lies
// where it was dropped) or one letter of the computer's word, which slides there. After a
// computer's letter the next one follows.
#pragma once
#include "words/rules/VeriruState.h"
#include "voklib/vokscript.h"

class VeriruTileDisplay;

class VeriruMoveTileScript : public vokScript {
public:
  // playIndex: the next letter of the computer's word, -1 for a person's move.
  VeriruMoveTileScript(char letter, VeriruSquare from, VeriruSquare to, int playIndex);
  ~VeriruMoveTileScript() override;
  void ChangeState(int state) override;

private:
  char letter_;
  VeriruSquare from_, to_;
  int16_t playIndex_;
  VeriruTileDisplay *moving_ = nullptr;
};
