// Legal moves of the side to move for the dice uses left, and the phase of a side.
#pragma once
#include "Palmgammon/rules/board.h"
#include "Palmgammon/rules/packed_move.h"

#include <array>

namespace gammon {

enum Phase : int {
  kPhaseOpening = 0,
  kPhaseContact = 1,
  kPhaseRace = 2,
  kPhaseBearOff = 3,
  kPhaseOnBar = 4,
  kPhaseClosedOut = 5,
  kPhaseGameOver = 6,
};

inline constexpr int kMaxMoves = 62;

struct MoveList {
  int phase = kPhaseOpening;  // of the side to move
  int count = 0;
  std::array<Move, kMaxMoves> moves{};

  const Move *begin() const { return moves.data(); }
  const Move *end() const { return moves.data() + count; }
  const Move *Find(int from, int to) const;
};

bool IsGameOver(const Board &b);  // a side has borne off every stone
bool HasContact(const Board &b);
int GetPhase(const Board &b, int side);
bool IsBlockedFor(const Board &b, int side, int point);
int HitsOf(const Board &b, const Move &m);

// One stone's move on the board: stones it meets alone go to their bar; uses follow the move.
void ApplyMove(Board &b, const Move &m);

// Every move that can begin a full play of the roll under the standard rules:
// as many dice as possible are used, and the higher die when only one can be.
int GenerateMoves(const Board &b, MoveList &list);

} // namespace gammon
