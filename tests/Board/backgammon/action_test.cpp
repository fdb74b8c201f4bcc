// The six-byte action record: its bytes are signed both ways, and its text form names each
// type with its arguments and nothing for an unknown type.
#include "backgammon/BackgammonAction.h"

#include <gtest/gtest.h>

#include <string>

namespace backgammon {
namespace {

TEST(BackgammonAction, TheTextFormOfEachRecord) {
  struct Case {
    BackgammonAction action;
    const char *text;
  };
  // The rows show which fields each text reads: a move takes the first and third, a roll the first
  // two, a seed the fifth. The types 9 and -1 have nonzero arguments, yet must give no text.
  const Case cases[] = {
      {{kActionMoveStone, 5, 0, 9, 0, 0}, "MOVESTONE: from: 5, to: 9."},
      {{kActionRoll, 3, 6, 0, 0, 0}, "ROLL: die1 = 3, die2 = 6."},
      {{kActionSeedAI, 0, 0, 0, 0, -3}, "SEEDAI: seed = -3."},
      {{kActionRoll, -1, 0, 0, 0, 0}, "ROLL: die1 = -1, die2 = 0."},
      {{kActionNone, 0, 0, 0, 0, 0}, "NONE"},
      {{kActionOfferDouble, 1, 0, 0, 0, 0}, "OFFER DOUBLE:"},
      {{kActionDouble, 0, 0, 0, 0, 0}, "DOUBLE:"},
      {{kActionUndoMove, 0, 0, 0, 0, 0}, "UNDO MOVE"},
      {{kActionResign, 0, 0, 0, 0, 0}, "RESIGN"},
      {{9, 1, 2, 3, 4, 5}, ""},
      {{-1, 1, 2, 3, 4, 5}, ""},
  };
  for (const Case &c : cases) {
    // The old content shows that an empty result was really written: a call that left the buffer
    // alone would yield "stale".
    char text[64] = "stale";
    DescribeAction(c.action, text, sizeof text);
    EXPECT_EQ(std::string(text), c.text);
  }
  // Eight bytes hold seven characters and the terminator.
  char small[8];
  DescribeAction({kActionMoveStone, 5, 0, 9, 0, 0}, small, sizeof small);
  EXPECT_EQ(std::string(small), "MOVESTO") << "a short buffer is cut, not overrun";
}

TEST(BackgammonAction, TheBytesAreSignedBothWays) {
  const BackgammonAction a{kActionMoveStone, 27, -2, 0, 127, -128};
  uint8_t bytes[kActionSize];
  WriteAction(a, bytes);
  // Checks the stored bytes themselves, as a round trip alone would not notice writing and reading
  // being wrong in the same way. In two's complement -2 is 0xFE and -128 is 0x80.
  EXPECT_EQ(bytes[2], 0xFE);
  EXPECT_EQ(bytes[5], 0x80);
  const BackgammonAction back = ReadAction(bytes);
  EXPECT_EQ(back.type, a.type);
  EXPECT_EQ(back.first, 27);
  EXPECT_EQ(back.second, -2);
  EXPECT_EQ(back.fourth, 127);
  EXPECT_EQ(back.fifth, -128);
}

} // namespace
} // namespace backgammon
