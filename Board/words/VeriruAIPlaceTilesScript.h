// The computer's chosen word laid letter by letter: each rack letter for an empty square
// slides there (VeriruMoveTileScript, which starts this script again with the next index);
// letters already on the board are passed over. The word complete, the turn ends.
#pragma once
#include "words/rules/VeriruState.h"
#include "voklib/vokscript.h"

#include <string>

class VeriruAIPlaceTilesScript : public vokScript {
public:
  static constexpr size_t kMaxLetters = 13;

  // direction: 1 across, 2 down.
  VeriruAIPlaceTilesScript(VeriruSquare start, int direction, const std::string &word, int index);
  void ChangeState(int state) override;

private:
  VeriruSquare start_;
  int16_t direction_;
  std::string word_;
  int16_t index_;
};
