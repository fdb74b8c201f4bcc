// A move on the screen: the checker slides one step or hops along its chain of jumps with
// a landing sound and a pause after each hop, plays the entering effect the first time the
// seat reaches its target, then the move is made and the characters may comment.
#pragma once
#include "chinesecheckers/rules/ChineseAI.h"
#include "voklib/vokscript.h"

class ChineseCheckerDisplay;

class ChineseMoveScript : public vokScript {
public:
  ChineseMoveScript(int seat, int start, int end);
  void HandleState() override;
  int GetHop() const { return hop_; }

private:
  void MoveTo(int point);
  int seat_, start_, end_;
  int hop_ = 0;
  ChineseCheckerDisplay *actor_ = nullptr;
  bool commenting_ = false;
  ChineseComment comment_;
};
