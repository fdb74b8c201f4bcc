// The adviser: the listed hands of each strategy, with the cards to hold and the code.
#include "tests/Demo/videopoker/poker_fixture.h"

#include <gtest/gtest.h>

namespace {
// Runs Advise over a table of hands and compares the cards to hold and the advice code, then
// checks how a code is set and which text number it leads to. Advise leaves its results in the
// adviser itself: advice holds indexes into ai.hand, CountAdvice() of them, and adviceCode goes
// with them.
struct AdviceCase {
  int variant;
  const char *hand;
  const char *hold; // the cards advised, in hand order
  int code;
};

// The same cards can give another code on another variant: 7c 8d 9h Ts 2c is 31 on variant 0 and
// 29 on variant 1. An empty hold means that no card is kept.
const AdviceCase kCases[] = {
    {1, "Th Jh Qh Kh 4c", "Th Jh Qh Kh", 2},
    {1, "Jc Jd 3h 6s 9c", "Jc Jd", 43},
    {1, "5c 5d 3h 9s Kc", "5c 5d", 45},
    {0, "7c 8d 9h Ts 2c", "7c 8d 9h Ts", 31},
    {1, "7c 8d 9h Ts 2c", "7c 8d 9h Ts", 29},
    {0, "2s 5s 9s Ks 3h", "2s 5s 9s Ks", 35},
    {0, "Tc Jc Qc Kc Ac", "Tc Jc Qc Kc Ac", 1}, // kept, not broken for four to a straight flush
    {0, "5h 6h 7h 8h 9h", "5h 6h 7h 8h 9h", 1},
    {0, "6h 7h 8h 9h Tc", "6h 7h 8h 9h", 9},
    {3, "Tc Td 4h 8s 2c", "Tc Td", 43},
    {0, "Tc Td 4h 8s 2c", "Tc Td", 45},
    {2, "Ac Ad Ah As 5c", "Ac Ad Ah As 5c", 1},
    {0, "3c 6d 9h Js Kc", "Js Kc", 52},
    {5, "2c 5d Js Qs Ks", "Js Qs Ks 2c", 3},
    {5, "5c 5d 8h Js 3c", "5c 5d", 46},
    {5, "2c 2d 2h Ks 7c", "2c 2d 2h", 41},
    {8, "Ah Ks 9c 6d 3s", "Ks Ah", 50},
    {8, "Jo Ac 3d 6h 9s", "Ac Jo", 44},
    {9, "Jo Jh 3d 6c 9s", "Jo Jh", 44},
    {10, "2c 2d 2h 2s 9c", "2c 2d 2h 2s", 22},
    {10, "3c 6d 9h Js Kc", "", 0},
};

TEST(VideoPokerAdviser, AdvisesTheListedHands) {
  // One adviser serves the whole table, so a code or card left over from the previous hand would
  // show up as a mismatch.
  VideoPokerAI ai;
  for (const AdviceCase &c : kCases) {
    Hand hand(c.hand), hold(c.hold);
    ai.Advise(c.variant, hand.cards);
    std::vector<Card> advised;
    for (int k = 0; k < ai.CountAdvice(); ++k)
      advised.push_back(ai.hand[ai.advice[k]]);
    // Both lists are sorted, so the order of the advice does not matter, but a card advised twice
    // still fails.
    std::sort(advised.begin(), advised.end());
    std::vector<Card> expected = ParseCards(c.hold);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(advised, expected) << "variant " << c.variant << ": " << c.hand;
    EXPECT_EQ(ai.adviceCode, c.code) << "variant " << c.variant << ": " << c.hand;
  }
}

TEST(VideoPokerAdviser, FirstCodeSetWinsAndZeroClears) {
  VideoPokerAI ai;
  ai.SetAdviceCode(21);
  ai.SetAdviceCode(3);
  EXPECT_EQ(ai.adviceCode, 21);
  ai.SetAdviceCode(0);
  EXPECT_EQ(ai.adviceCode, 0);
}

TEST(VideoPokerAdviser, TextsFollowTheCodeAndTheVariant) {
  const struct {
    // Code 43 has a different text on variants 3, 1 and 8; the unknown code 99 gets the same text
    // as code 0.
    int variant, code, text;
  } cases[] = {{0, 0, 3208016}, {0, 3, 3208023}, {8, 36, 3208053}, {10, 36, 3208054}, {3, 43, 3208060},
               {1, 43, 3208061}, {8, 43, 3208062}, {8, 44, 3208063}, {9, 44, 3208064}, {0, 52, 3208072},
               {0, 34, 3208040}, {0, 99, 3208016}};
  for (const auto &c : cases)
    EXPECT_EQ(VideoPokerAI::GetAdviceTextNumber(c.variant, c.code), c.text) << c.variant << " " << c.code;
}
} // namespace
