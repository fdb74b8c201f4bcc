// The effect when a seat's first checker enters its target triangle: the entering picture
// plays once over the point with its sound, then the checker is itself again and the move
// goes on a second later.
#pragma once
#include "voklib/vokscript.h"

class ChineseCheckerDisplay;

class ChineseEnterFinishScript : public vokScript {
public:
  ChineseEnterFinishScript(vokScript *caller, int seat, int point, ChineseCheckerDisplay *actor);
  void HandleState() override;
  static int GetView(int colour);

private:
  vokScript *mover_;
  int seat_, point_;
  ChineseCheckerDisplay *actor_;
};
