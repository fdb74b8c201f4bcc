// The computer's Reversi search: a fixed-depth alpha-beta over an explicit stack of
// position frames, cut against the nearest frame of the other side, with leaves scored by
// a simple disc count (skills 1 and 2) or by edges, mobility and frontier (skill 3).
// Allocates nothing and does not recurse; scores are from the computer's view.
#pragma once
#include "reversi/rules/ReversiRules.h"

#include <cstdint>

struct ReversiSearchFrame {
  ReversiPosition position;
  int8_t depth;           // moves from the root
  int16_t cachedMobility; // -1 until computed
  int32_t best;           // kReversiNoValue until a child reports
  int8_t childIndex;
  struct {
    int32_t x, y;
  } moves[60]; // (-1, -1): none or explored
};

constexpr int32_t kReversiNoValue = -1000000000;

class ReversiAI {
public:
  // The computer is the side to move of `root`; `moveCount` the discs placed in the game.
  void Prepare(const ReversiRules &rules, const ReversiPosition &root, int moveCount, int skill);
  void Search();
  int BestX() const { return bestX_; }
  int BestY() const { return bestY_; }

  void GenerateMoves(ReversiSearchFrame &frame) const;
  bool IsCutoff(int32_t value, int &childIndex);
  int32_t Evaluate(const ReversiPosition &position, ReversiSearchFrame *ancestor);
  int32_t GameOverScore(const ReversiPosition &position) const;
  int32_t SimpleScore(const ReversiPosition &position) const;
  int32_t EdgeScore(const ReversiPosition &position) const;
  int32_t EdgeValue(const ReversiPosition &position, int edge) const; // row 0, row 7, column 0, column 7
  int32_t XSquarePenalty(const ReversiPosition &position, int x, int y, int cornerX, int cornerY) const;
  int32_t Mobility(const ReversiPosition &position, ReversiSearchFrame *ancestor) const;
  int32_t Potential(const ReversiPosition &position) const;
  static int32_t EdgeWeight(int n) { return 6 * n + n / 4 + 312; }
  static int32_t MobilityWeight(int n) { return n <= 25 ? 2 * n + 50 : n + 75; }
  static int32_t Ratio(int a, int b) { return (a - b) * 1000 / (a + b + 2); }

  int Skill() const { return skill_; }
  int MaxDepth() const { return maxDepth_; }

private:
  bool IsComputer(const ReversiPosition &position) const { return position.side == computerSeat_; }
  int32_t ForComputer(const ReversiPosition &position, int32_t value) const {
    return IsComputer(position) ? value : -value;
  }
  ReversiSearchFrame *NearestOpposite(int from, int side);

  ReversiRules rules_;
  int computerSeat_ = 0;
  int moveCount_ = 0;
  int skill_ = 3;
  int32_t bestX_ = -1, bestY_ = -1;
  int16_t ply_ = 0;
  int16_t maxDepth_ = 4;
  ReversiSearchFrame frames_[64];
};
