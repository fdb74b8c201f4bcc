// A rated line position the computer player searches from, and the list of the best 30,
// kept in falling rating order.
#pragma once
#include "words/rules/VeriruState.h"
#include <cstddef>
#include <vector>

class VeriruHost;

struct VeriruAIMove {
  VeriruSquare anchor{-1, -1};
  char letters[VERIRU_BOARD_DIMENSION + 1] = {}; // the line's letters, "-" empty; index = coordinate
  int rating = -1;                               // -1: not in use
  int direction = WOD_HORIZONTAL;
  int offset = 0; // squares before the anchor the word starts
  int length = 0; // the longest word the search may build from the start
};

class VeriruAIMoveList {
public:
  static constexpr int kSize = 30;
  void Init(int size) { moves_.assign(std::size_t(size), VeriruAIMove{}); }
  void Reset() {
    for (VeriruAIMove &m : moves_)
      m.rating = -1;
  }
  int Size() const { return int(moves_.size()); }
  const std::vector<VeriruAIMove> &All() const { return moves_; }
  VeriruAIMove *At(int index, VeriruHost &host);
  // Takes the candidate in place of the last move when it rates at least as high and is two
  // squares long or more; ties keep the older moves first.
  void Offer(const VeriruAIMove &candidate);

private:
  std::vector<VeriruAIMove> moves_;
};
