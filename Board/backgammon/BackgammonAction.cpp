/*
 * Converts an action to and from its six bytes and words it as text. Byte position alone ties a
 * value to its member, so the field lists of WriteAction and ReadAction must keep the same order.
 */
#include "backgammon/BackgammonAction.h"

#include <cstdio>

namespace backgammon {

void WriteAction(const BackgammonAction &a, uint8_t *bytes) {
  const int8_t fields[kActionSize] = {a.type, a.first, a.second, a.third, a.fourth, a.fifth};
  // A negative field survives the round trip: -1 is stored as 255 and read back as -1.
  for (std::size_t i = 0; i < kActionSize; ++i) bytes[i] = static_cast<uint8_t>(fields[i]);
}

BackgammonAction ReadAction(const uint8_t *bytes) {
  BackgammonAction a;
  int8_t *fields[kActionSize] = {&a.type, &a.first, &a.second, &a.third, &a.fourth, &a.fifth};
  for (std::size_t i = 0; i < kActionSize; ++i) *fields[i] = static_cast<int8_t>(bytes[i]);
  return a;
}

void DescribeAction(const BackgammonAction &a, char *text, std::size_t size) {
  // Even the default case writes a terminator, so there must be room for one character; longer
  // lines are cut to size.
  if (!text || size == 0) return;
  const short first = a.first, second = a.second, third = a.third, fifth = a.fifth;
  switch (a.type) {
  case kActionNone: std::snprintf(text, size, "NONE"); break;
  case kActionSeedAI: std::snprintf(text, size, "SEEDAI: seed = %hd.", fifth); break;
  case kActionRoll: std::snprintf(text, size, "ROLL: die1 = %hd, die2 = %hd.", first, second); break;
  // The stack index in second is not printed.
  case kActionMoveStone: std::snprintf(text, size, "MOVESTONE: from: %hd, to: %hd.", first, third); break;
  case kActionOfferDouble: std::snprintf(text, size, "OFFER DOUBLE:"); break;
  case kActionDouble: std::snprintf(text, size, "DOUBLE:"); break;
  case kActionUndoMove: std::snprintf(text, size, "UNDO MOVE"); break;
  case kActionResign: std::snprintf(text, size, "RESIGN"); break;
  default: text[0] = '\0'; break;
  }
}

} // namespace backgammon
