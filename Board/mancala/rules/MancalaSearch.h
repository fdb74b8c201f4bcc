// The computer player: a depth-limited minimax with cutoffs over a fixed stack of frames.
// Depth counts turn changes, so extra sowings are followed without using it up; moves
// within 5 points of the best are chosen between at random at the root.
#pragma once
#include "mancala/rules/MancalaSnapshot.h"

#include <cstdint>
#include <functional>

struct MancalaSearchFrame {
  MancalaSnapshot snapshot;
  int8_t plies = 0;
  int32_t value = -10000;
  int8_t chosen = 0;
  uint8_t candidates[6] = {};
};

class MancalaSearch {
public:
  static constexpr int kFrames = 100;
  static constexpr int32_t kUnvalued = -10000;
  static constexpr uint8_t kNone = 0xFF;

  // The evaluation's parameters: all stones in play; random is 0..n-1 (the application's).
  void Start(const MancalaSnapshot &root, int skill, int stoneTotal, std::function<int(int)> random);
  void Run();
  void OrderMoves(MancalaSearchFrame &frame) const;
  bool TryCutoff(int32_t v, int &index);
  // False (and the snapshot unchanged) for an empty pit.
  static bool Sow(MancalaSnapshot &s, int pit);
  int16_t Evaluate(const MancalaSnapshot &s);

  int16_t best = -1;
  int16_t level = 0;
  int16_t deepest = 0;
  int32_t nodes = 0, leaves = 0, cutoffs = 0;
  int16_t maxPlies = 3;
  int searchingSide = 0;
  int stoneTotal = 48;
  MancalaSearchFrame frames[kFrames];

private:
  std::function<int(int)> random_;
};

namespace mancala {
// The captures open on a snapshot: FindThreats to the side not to move (by the victim's
// place in its row), FindCaptures to the side to move (by the capturing pit's place).
void FindThreats(const MancalaSnapshot &s, int16_t out[6]);
void FindCaptures(const MancalaSnapshot &s, int16_t out[6]);
int16_t Evaluate(const MancalaSnapshot &s, int searchingSide, int stoneTotal);
// At least two captures open to the side that has just moved that take more than a
// pit's starting stones.
bool IsOpponentInTrouble(const MancalaSnapshot &s, int stonesPerPit);
} // namespace mancala
