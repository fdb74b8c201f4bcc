// The six-byte record of an act that changes a game (a roll, a stone move, a double and its
// answer, an undo, a resignation), each byte signed, and its one-line text form.
#pragma once
#include <cstddef>
#include <cstdint>

namespace backgammon {

enum BackgammonActionType : int8_t {
  kActionNone = 0,
  kActionSeedAI = 1,
  kActionRoll = 2,        // first, second: the dice (0 keeps a die's value)
  kActionMoveStone = 3,   // first: from, second: the stone's index in its stack, third: to
  kActionOfferDouble = 4, // first: the offering side
  kActionDouble = 5,      // first: 1 accepted, 0 refused
  kActionUndoMove = 6,
  kActionResign = 7,
};

struct BackgammonAction {
  int8_t type = kActionNone, first = 0, second = 0, third = 0, fourth = 0, fifth = 0;
};

constexpr std::size_t kActionSize = 6;
void WriteAction(const BackgammonAction &action, uint8_t *bytes);
BackgammonAction ReadAction(const uint8_t *bytes);

// One line for a record; the empty string for an unknown type.
void DescribeAction(const BackgammonAction &action, char *text, std::size_t size);

} // namespace backgammon
