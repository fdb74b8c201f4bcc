// A play the computer player found and checked on the board, and a list of them with the
// choice by chance.
#pragma once
#include "words/rules/VeriruState.h"
#include <string>
#include <vector>

class VeriruHost;

struct VeriruAIPlay {
  std::string text; // the whole main word, board letters too
  int offset = 0;   // squares from the word's start to the anchor
  VeriruSquare anchor{-1, -1};
  int direction = WOD_HORIZONTAL;
  int score = -1;     // -1: not in use
  VeriruSquare start; // the first square, set when the play is chosen
};

class VeriruAIPlayList {
public:
  void Init(int size) { plays_.assign(size_t(size), VeriruAIPlay{}); }
  void Reset() {
    for (VeriruAIPlay &p : plays_)
      p.score = -1;
  }
  int Size() const { return int(plays_.size()); }
  VeriruAIPlay *At(int index, VeriruHost &host);
  const VeriruAIPlay &operator[](int index) const { return plays_[size_t(index)]; }
  int CountUsed() const;
  // The best play up to the first one not in use; a better one is passed over when
  // Random(100) is at most `chance`. -1: none.
  int PickBest(int chance, VeriruHost &host) const;
  void SortByScore(); // highest first, stable

private:
  std::vector<VeriruAIPlay> plays_;
};
