// The display's own script: the client a talking character cues when its line ends. At the end
// of a game it runs a person's win animation, then shows the final scores.
#pragma once
#include "voklib/vokscript.h"

class DblCrossLinesScript : public vokScript {
public:
  enum { kWaiting = 0, kLineDone = 1, kWinAnimation = 2, kFinalScores = 3 };

  DblCrossLinesScript() = default;
  void ChangeState(int state) override;
};
