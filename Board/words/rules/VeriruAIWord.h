// A word on the Veriru board as the computer player sees it: where it starts, its
// direction and the empty squares before and after it; and the list of the board's words.
#pragma once
#include "words/rules/VeriruState.h"
#include <string>
#include <vector>

class VeriruGame;
class VeriruHost;

struct VeriruAIWord {
  VeriruSquare origin{-1, -1}; // x -1: not in use
  int spaceBefore = 0, spaceAfter = 0;
  std::string text;
  int direction = WOD_HORIZONTAL;

  bool InUse() const { return origin.x >= 0; }
  // Records the word at `spot` and counts the empty squares around it.
  void Set(const VeriruState &state, VeriruSquare spot, int direction, const std::string &text, VeriruHost &host);
  int First() const { return direction == WOD_HORIZONTAL ? origin.x : origin.y; }
  int End() const { return First() + int(text.size()); } // the coordinate after the last letter
  int GetRoomBefore() const;
  int GetRoomAfter() const;
  bool HasRoom() const;
};

class VeriruAIWordList {
public:
  void Reset() {
    for (VeriruAIWord &w : words_)
      w.origin = VeriruSquare{-1, -1};
  }
  // The runs of two letters or more, across and down, rows from the top.
  void Build(const VeriruState &state, const VeriruGame &game, VeriruHost &host);
  int CountUsed() const;
  int Size() const { return int(words_.size()); }
  const VeriruAIWord *At(int index, VeriruHost &host) const;

private:
  VeriruAIWord &FindFree();
  std::vector<VeriruAIWord> words_;
};
