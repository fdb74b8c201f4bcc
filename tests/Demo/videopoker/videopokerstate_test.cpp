// One machine's hand: actions, deal and draw, holds, the tutor's check, payouts, leaving.
#include "Demo/shell/LogicalDeck.h"
#include "Demo/videopoker/rules/VideoPokerPayTable.h"
#include "tests/Demo/videopoker/poker_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
// Tests the rules without a window or a room. The fake host stands in for the display, bank,
// sounds and script, and records the calls it gets.
class VideoPokerStateTest : public testing::Test {
protected:
  void SetUp() override { state.InitMachine(); }
  // Runs the deal animation to its end, as the deal script does.
  void FinishAnimation() {
    // The cards are shown before FinishDeal because the real script ends with all of them visible.
    // The state waits for this call: only then does the phase move on, to 1 after a deal and to 0
    // after a settled draw.
    for (bool &h : host.hidden)
      h = false;
    state.FinishDeal();
  }
  void SetHand(const char *text) {
    Hand h(text);
    // The same cards go into the state's hand and the host's positions, so holds by position and
    // evaluation of the hand see one hand.
    std::copy(h.cards, h.cards + 5, state.hand);
    for (int i = 0; i < 5; ++i)
      host.positions[i] = h.cards[i];
  }
  // The host is declared before the state because the state keeps a reference to it, so it must be
  // built first and destroyed last.
  FakePokerHost host;
  VideoPokerState state{host};
};

// The bet and the payout are both in credits, so the denomination plays no part here.
struct PayoutCase {
  int variant, bet;
  const char *hand;
  int32_t payout;
};

TEST_F(VideoPokerStateTest, PaysByTheVariantsTables) {
  // The fifth credit changes the royal flush's rate: four credits pay 250 each, 1000 in all, while
  // five pay 1000 each, 5000 in all. A pair of tens pays on variant 3 but not on variant 0.
  const PayoutCase cases[] = {
      {0, 5, "Tc Jc Qc Kc Ac", 5000}, {0, 4, "Tc Jc Qc Kc Ac", 1000}, {2, 5, "Th Jh Qh Kh Ah", 2500},
      {2, 1, "Ac Ad Ah As 3c", 80},   {8, 5, "Ts Js Qs Ks As", 5000}, {10, 3, "2c 2d 2h 2s Jo", 12000},
      {3, 2, "Tc Td 4h 5s 8c", 2},    {0, 5, "Tc Td 4h 5s 8c", 0},    {9, 5, "Jo 5c 5d 9d 9h", 40},
  };
  for (const PayoutCase &c : cases) {
    host.variant = c.variant;
    SetHand(c.hand);
    state.creditsBet = c.bet;
    EXPECT_EQ(state.GetPayout(state.EvaluateHand()), c.payout) << c.variant << ": " << c.hand;
  }
  // The bet is still 5 from the last case, so 250 shows that a free hand ignores it.
  state.freeHand = true;
  host.variant = 0;
  SetHand("Tc Jc Qc Kc Ac");
  EXPECT_EQ(state.GetPayout(0), 250) << "the show hand is valued at one credit";
  EXPECT_EQ(videopoker::GetPayout(11, 0, 5), 0);
}

TEST_F(VideoPokerStateTest, FifthCreditDealsAtOnceAndBetMaxDealsWhenAnythingIsBet) {
  host.bank = {100, 0};
  for (int i = 0; i < 4; ++i)
    state.DoAction(ActionBetOne);
  EXPECT_EQ(host.deals, 0);
  state.DoAction(ActionBetOne);
  EXPECT_EQ(host.deals, 1);
  EXPECT_EQ(state.CountHandCards(), 5);
  FinishAnimation();
  EXPECT_EQ(state.phase, 1);
  EXPECT_TRUE(host.commands[VideoPokerState::kAdviceCommand]);

  FakePokerHost broke;
  broke.bank = {0, 0};
  VideoPokerState empty(broke);
  empty.InitMachine();
  empty.DoAction(ActionBetMax);
  EXPECT_EQ(broke.deals, 0) << "nothing could be bet";
  // At five dollars a credit, 7 buys one credit and leaves 2, so bet max stops at one and still
  // deals.
  broke.bank = {7, 0};
  empty.DoAction(ActionBetMax);
  EXPECT_EQ(empty.creditsBet, 1);
  EXPECT_EQ(broke.deals, 1);
}

TEST_F(VideoPokerStateTest, DrawKeepsHeldCardsInPlaceAndReplacesTheOthers) {
  host.bank = {100, 0};
  state.DoAction(ActionBetMax);
  FinishAnimation();
  const Card keep0 = host.positions[0], keep3 = host.positions[3];
  // The first deal logged five calls of its own; without clearing them the list below would not
  // show the draw alone.
  host.calls.clear();
  state.ToggleHoldAt(0);
  state.ToggleHoldAt(3);
  state.ToggleHoldAt(4);
  state.ToggleHoldAt(4); // released again
  EXPECT_TRUE(state.IsHeld(keep0));
  // Free hold slots contain EMPTY_CARD, so a plain search for it would succeed; it must not count
  // as held.
  EXPECT_FALSE(state.IsHeld(EMPTY_CARD));
  state.DoAction(ActionDealDraw);
  std::vector<std::string> dealt;
  for (const std::string &call : host.calls)
    if (call.rfind("deal ", 0) == 0)
      dealt.push_back(call);
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(dealt, (std::vector<std::string>{"deal 1", "deal 2", "deal 4"})) << "only the free positions";
  EXPECT_EQ(host.positions[0], keep0);
  EXPECT_EQ(host.positions[3], keep3);
  for (int i = 1; i < 5; ++i)
    EXPECT_LE(GetCardRank(state.hand[i - 1]), GetCardRank(state.hand[i])) << "the hand stays sorted";
  FinishAnimation();
  EXPECT_EQ(state.phase, 0);
  EXPECT_EQ(state.creditsBet, 0);
  EXPECT_TRUE(host.Called("Refresh"));
}

TEST_F(VideoPokerStateTest, TutorRefusesTheFirstDrawWhoseHoldsDifferFromTheAdvice) {
  host.tutorialOption = true;
  host.bank = {100, 0};
  state.DoAction(ActionBetMax);
  FinishAnimation();
  // Hold exactly the cards the adviser did not choose (or all when it chose none).
  const VideoPokerAI &ai = host.adviser;
  for (Card card : state.hand) {
    bool advised = false;
    // The advice holds indexes into the adviser's own hand, so cards are compared, not positions.
    // Advice for two cards leads to the other three being held.
    for (int k = 0; k < ai.CountAdvice(); ++k)
      advised |= ai.hand[ai.advice[k]] == card;
    if (!advised || ai.CountAdvice() == 0)
      state.AddHold(card);
  }
  ASSERT_FALSE(state.HoldsMatchAdvice());
  const int deals = host.deals;
  state.DoAction(ActionDealDraw);
  EXPECT_EQ(host.deals, deals) << "refused once";
  EXPECT_TRUE(host.Called("OpenTutorial"));
  // The refusal also releases the player's holds, so the second draw starts with none.
  for (Card card : state.held)
    EXPECT_EQ(card, EMPTY_CARD);
  state.DoAction(ActionDealDraw);
  EXPECT_EQ(host.deals, deals + 1) << "the second draw goes through";
}

TEST_F(VideoPokerStateTest, SettlingCashesOutAMeterWorthOverAHundredMillionDollars) {
  host.denomination = 11; // a thousand dollars a credit
  host.bank = {0, 0};
  state.SetCredits(100000);
  // Phase 2 is a drawn hand waiting to be paid. The first hand wins nothing, so the meter stays at
  // 100000 credits of 1000 dollars. The pair of jacks adds one credit, which passes the limit and
  // sends 100001000 to the bank.
  state.phase = 2;
  SetHand("3c 5d 8h Js Kc");
  state.Settle();
  EXPECT_EQ(state.credits, 100000) << "exactly a hundred million stays";
  SetHand("Jc Jd 8h 5s 3c");
  state.creditsBet = 1;
  state.phase = 2;
  state.Settle();
  EXPECT_EQ(state.credits, 0);
  EXPECT_EQ(host.bank.whole, 100001000);
  EXPECT_EQ(host.sounds, std::vector<int>{101000});
}

TEST_F(VideoPokerStateTest, ShowHandIsSettledUnpaid) {
  host.bank = {10, 0};
  // No FinishAnimation is needed: the call deals, shows and settles the hand by itself, and
  // neither bank nor meter changes.
  state.DealFreeHand();
  EXPECT_EQ(state.credits, 0);
  EXPECT_EQ(state.phase, 0);
  EXPECT_FALSE(state.freeHand);
  EXPECT_EQ(host.bank.whole, 10);
  for (int i = 0; i < 5; ++i)
    EXPECT_FALSE(host.hidden[i]);
}

TEST_F(VideoPokerStateTest, LeavingGivesBackTheUndrawnBetAndCashesOut) {
  host.bank = {100, 0};
  state.InsertCredits(4); // 20.00 onto the meter
  state.DoAction(ActionBetOne);
  state.DoAction(ActionDealDraw);
  FinishAnimation();
  ASSERT_EQ(state.phase, 1);
  state.SettleForLeaving();
  // Four credits take 20, leaving 80. The three on the meter and the one bet come back as 20.
  EXPECT_EQ(host.bank.whole, 100);
  EXPECT_EQ(host.running.whole, 0);
  EXPECT_EQ(state.credits, 0);
  EXPECT_EQ(state.creditsBet, 0);

  // Left during the draw's animation: the drawn hand is paid first.
  state.InsertCredits(1);
  state.DoAction(ActionBetOne);
  state.DoAction(ActionDealDraw);
  FinishAnimation();
  SetHand("Ac Ad Ah As 3c");
  state.DoAction(ActionHoldAll);
  state.DoAction(ActionDealDraw);
  ASSERT_EQ(state.phase, 1);
  // Set by hand to stand for a draw whose cards are chosen but not yet paid. All five were held,
  // so the four aces are still the hand.
  state.phase = 2;
  state.SettleForLeaving();
  EXPECT_EQ(host.bank.whole, 220) << "95 in the bank, four aces pay 25 credits of five dollars";
}

TEST_F(VideoPokerStateTest, InsertCreditsResetsAnEmptyBankOrOpensTheDialog) {
  // Three dollars are less than one credit, so the bank is reset. Exactly five buy one, and the
  // dialog opens.
  host.bank = {3, 0};
  state.DoAction(ActionInsertCredits);
  EXPECT_TRUE(host.Called("ResetCreditBank"));
  host.bank = {5, 0};
  state.DoAction(ActionInsertCredits);
  EXPECT_TRUE(host.Called("OpenCreditDialog"));
}

TEST_F(VideoPokerStateTest, JokerMachinesDealFromAFiftyFourCardDeck) {
  EXPECT_EQ(state.deck->GetCount(), 52);
  host.variant = 9;
  // The variant is read when the machine is set up, so the deck changes only after this second
  // call.
  state.InitMachine();
  EXPECT_EQ(state.deck->GetCount(), 54);
}
} // namespace
