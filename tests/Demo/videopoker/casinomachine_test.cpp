// The money side of a machine: meter, bets, conversions, cash-out, and the bank's limits.
#include "tests/Demo/assert_capture.h"
#include "tests/Demo/videopoker/poker_fixture.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
struct Machine : VideoPokerState {
  explicit Machine(FakePokerHost &host) : VideoPokerState(host) {}
};

TEST(CasinoMachineState, MeterTopSpillsIntoTheBank) {
  FakePokerHost host; // five dollars a credit
  Machine m(host);
  // Five credits do not fit on the meter; at five dollars each, 25 goes to the bank.
  m.SetCredits(1000004);
  EXPECT_EQ(m.credits, 999999);
  EXPECT_EQ(host.bank.whole, 5025);
  EXPECT_EQ(host.running.whole, 25);
}

TEST(CasinoMachineState, InsertingMovesOnlyWhatTheBankAndMeterAllow) {
  FakePokerHost host;
  host.bank = {37, 50};
  Machine m(host);
  // 37.50 covers seven whole credits of the ten asked for, so 35 is taken and 2.50 stays.
  CreditAmount taken = m.InsertCredits(10);
  EXPECT_EQ(m.credits, 7);
  EXPECT_EQ(taken.whole, 35);
  EXPECT_EQ(host.bank.whole, 2);
  EXPECT_EQ(host.bank.cents, 50);
  EXPECT_EQ(host.running.whole, -35);

  host.bank = {100000, 0};
  m.SetCredits(999995);
  // The meter has room for four more credits, so the bank pays 20, not 50.
  m.InsertCredits(10);
  EXPECT_EQ(m.credits, 999999);
  EXPECT_EQ(host.bank.whole, 100000 - 20);

  host.bank = {0, 0};
  m.SetCredits(0);
  EXPECT_EQ(m.InsertCredits(3).whole, 0);
  EXPECT_EQ(m.credits, 0);
}

TEST(CasinoMachineState, BetsUseTheMeterFirstThenTheBank) {
  FakePokerHost host;
  host.bank = {0, 0};
  Machine m(host);
  m.SetCredits(2);
  // With an empty bank the bet stops at the two credits on the meter.
  m.BetMaxCredits();
  EXPECT_EQ(m.creditsBet, 2);
  EXPECT_EQ(m.credits, 0);

  host.bank = {12, 0};
  m.creditsBet = 0;
  m.BetOneCredit();
  EXPECT_EQ(m.creditsBet, 1);
  EXPECT_EQ(host.bank.whole, 7);
  m.BetMaxCredits(); // one more credit's worth is all the bank covers
  EXPECT_EQ(m.creditsBet, 2);
  EXPECT_EQ(host.bank.whole, 2);

  host.bank = {100, 0};
  m.creditsBet = 0;
  m.SetCredits(3);
  // Three credits come from the meter and two from the bank, which costs it 10.
  m.BetMaxCredits();
  EXPECT_EQ(m.creditsBet, 5);
  EXPECT_EQ(m.credits, 0);
  EXPECT_EQ(host.bank.whole, 90);

  AssertCapture asserts;
  m.BetOneCredit();
  EXPECT_EQ(m.creditsBet, 5);
  ASSERT_EQ(asserts.expressions.size(), 1u);
  EXPECT_EQ(asserts.expressions[0], "GetCreditsBet() < GetMaxCreditsCanBetForThisMachine()");
}

TEST(CasinoMachineState, ConvertsByTheDenominationTables) {
  FakePokerHost host;
  Machine m(host);
  host.denomination = 2; // 25 cents
  EXPECT_EQ(m.CreditsToAmount(7).whole, 1);
  EXPECT_EQ(m.CreditsToAmount(7).cents, 75);
  // 1.80 holds seven whole quarters; the remaining 5 cents are dropped.
  EXPECT_EQ(m.AmountToCredits({1, 80}), 7);
  EXPECT_EQ(m.CreditsToAmount(-3).whole, 0);
  // Below one dollar the whole part is 0, so the cents carry the sign.
  EXPECT_EQ(m.CreditsToAmount(-3).cents, -75);
  EXPECT_EQ(m.GetDollarsPerCredit(), 0);
  host.denomination = 11;
  EXPECT_EQ(m.CreditsToAmount(999999).whole, 999999000);
  EXPECT_EQ(m.AmountToCredits({999999000, 0}), 999999); // passes 2^31 cents on the way
  // This denomination is outside the tables: each of the three calls below raises an assertion and
  // gives 0.
  host.denomination = 12;
  AssertCapture asserts;
  EXPECT_EQ(m.GetDollarsPerCredit(), 0);
  EXPECT_EQ(m.GetCentsPerCredit(), 0);
  EXPECT_EQ(m.AmountToCredits({100, 0}), 0);
  EXPECT_EQ(asserts.expressions.size(), 3u);
}

TEST(CasinoMachineState, CashOutPaysTheMeterAndTheBankStopsAtItsTop) {
  FakePokerHost host;
  host.denomination = 11;
  // Leaves room for just 1000 in the bank, far less than the meter is worth.
  host.bank = {std::numeric_limits<int32_t>::max() - 1000, 0};
  Machine m(host);
  m.SetCredits(999999);
  m.creditsBet = 3;
  m.CashOut();
  EXPECT_EQ(m.credits, 0);
  // Cashing out pays the meter alone; the credits already bet stay in play.
  EXPECT_EQ(m.creditsBet, 3);
  EXPECT_EQ(host.bank.whole, std::numeric_limits<int32_t>::max());
  EXPECT_GT(host.bank.whole, 0) << "the bank wrapped";
  EXPECT_EQ(host.running.whole, 1000) << "the running amount follows what the bank really took";
}
} // namespace
