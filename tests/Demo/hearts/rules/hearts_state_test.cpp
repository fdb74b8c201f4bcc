// The rules state: pass rotation, legality and its reasons, the first leader, hearts
// broken, voids, claims, the game's end and the review's rewind.
#include "tests/Demo/hearts/rules/hearts_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Checks the rules state one question at a time on positions built by hand. Most tests start from
// a Table, write hands, scores or earlier tricks into it through setters or straight into
// Record(), and compare the answer of one rule with a known result. The host collects assertions,
// so a test can demand none for proper use and an exact number for misuse. The last test instead
// plays part of a real hand and compares the serialized record before and after each look back.
constexpr Card QS = MakeCard(QUEEN, SPADES);

// A position at the given trick with every pass made; seat 0 leads.
struct Table {
  // The order of these members matters: the state takes the host's address and the player takes
  // the state's, and members are built in the order they are declared.
  TestHeartsHost host;
  HeartsState s{&host};
  HeartsAI ai{&s};
  // NewGame has to come first, as the marks and values set after it are meant to replace those of
  // a new game. The hands are emptied, so a test gives cards just to the seats it needs.
  explicit Table(int trick = 1) {
    s.SetAI(&ai);
    s.NewGame();
    for (int p = 0; p < 4; p++) {
      s.SetPassed(p, true);
      GiveHand(s, p, {});
    }
    s.SetTrickNumber(trick);
    s.SetLeader(0);
  }
};
} // namespace

TEST(HeartsState, PassDirectionRotatesHoldsOrStaysByMode) {
  struct Case {
    int mode;
    int directions[5];
  } cases[] = {{1, {0, 1, 2, 3, 0}}, {0, {0, 0, 0, 0, 0}}, {2, {3, 3, 3, 3, 3}}};
  for (const Case &c : cases) {
    Table t;
    // The constructor has already started a game in the default mode, so the mode is set and a
    // second NewGame starts the sequence under it.
    t.s.SetPassMode(c.mode);
    t.s.NewGame();
    for (int hand = 0; hand < 5; hand++) {
      if (hand > 0)
        t.s.NewHand();
      EXPECT_EQ(t.s.GetPassDirection(), c.directions[hand]) << "mode " << c.mode << " hand " << hand;
      // A hold hand has every seat passed at once.
      EXPECT_EQ(t.s.GetNextPlayerToPass() == -1, c.directions[hand] == 3);
    }
  }
  Table t;
  // Directions 0, 1 and 2 add 1, 3 and 2 to the seat, modulo 4, so direction 2 takes seat 1 to
  // seat 3. Direction 3 has no target: the seat itself comes back and an assertion is recorded.
  t.s.Record().passDirection = 0;
  EXPECT_EQ(t.s.GetPassTarget(0), 1);
  t.s.Record().passDirection = 1;
  EXPECT_EQ(t.s.GetPassTarget(0), 3);
  t.s.Record().passDirection = 2;
  EXPECT_EQ(t.s.GetPassTarget(1), 3);
  t.s.Record().passDirection = 3;
  EXPECT_EQ(t.s.GetPassTarget(2), 2);
  EXPECT_EQ(t.host.asserts.back(), "Demo/heartsstate: FALSE");
}

// The room's "no game in progress": the first hand until the person has passed, and in a
// hand without passing (every seat passed at the deal) until a card is played, by anyone.
TEST(HeartsState, NothingIsPlayedUntilThePersonPassesOrACardIsOnTheTable) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE("pass mode " + std::to_string(mode));
    TestHeartsHost host;
    host.human[0] = true;
    HeartsState s{&host};
    HeartsAI ai{&s};
    s.SetAI(&ai);
    s.SetPassMode(mode);
    s.NewGame();
    DealRandom(s, host);
    s.SetTrickNumber(1);
    EXPECT_TRUE(s.IsNothingPlayedYet()) << "as dealt";
    // In mode 2 every seat has passed at the deal, so there is no change from waiting to passed to
    // look at.
    if (mode != 2) {
      s.SetPassed(1, true);
      EXPECT_TRUE(s.IsNothingPlayedYet()) << "a computer's pass";
      s.SetPassed(0, true);
      EXPECT_FALSE(s.IsNothingPlayedYet()) << "the person's pass";
      // Seats 2 and 3 haven't passed yet; play can't begin until they have.
      for (int p = 0; p < 4; p++)
        s.SetPassed(p, true);
    }
    s.SetLeader(s.GetFirstLeader());
    const int p = s.GetCurrentPlayer();
    // Stops the test here if nobody is to play, as p is used as a seat number below.
    ASSERT_NE(p, -1);
    Card card = EMPTY_CARD;
    int reason = 0;
    // Takes the first card the rules accept, since the hand is random and its first card may not
    // be a legal lead.
    for (int i = 0; i < HEARTS_HAND_SIZE && card == EMPTY_CARD; i++)
      if (s.IsLegalPlay(p, s.GetHand(p)[i], &reason))
        card = s.GetHand(p)[i];
    s.PlayCard(p, card);
    EXPECT_FALSE(s.IsNothingPlayedYet()) << "seat " << p << " played";
    // With the table empty again, the trick number must be enough to show that play has begun.
    s.ClearTrick();
    s.SetTrickNumber(2);
    EXPECT_FALSE(s.IsNothingPlayedYet()) << "a trick taken";
    // Trick 1 with an empty table is set up once more, so that the hand number is the change under
    // test.
    s.SetTrickNumber(1);
    s.Record().handNumber = 2;
    EXPECT_FALSE(s.IsNothingPlayedYet()) << "a later hand";
    EXPECT_TRUE(host.asserts.empty()) << host.asserts.front();
  }
}

TEST(HeartsState, LegalityAndItsReasons) {
  struct Case {
    const char *name;
    bool twoOfClubsLeads, pointsOnFirstTrick, queenBreaks;
    int trick;
    Card earlier; // a card in trick 1's record (hearts broken or not)
    Card led;     // the leader's card; EMPTY: seat 0 leads
    std::initializer_list<Card> hand;
    Card card;
    // The codes, as the cases use them: 1 a heart led before hearts are broken, 2 suit not
    // followed, 3 a heart discarded on trick 1, 4 the queen of spades led or discarded on trick 1,
    // 5 a first lead other than the two of clubs.
    int reason; // 0 legal
  } cases[] = {
      {"first lead must be the two of clubs", true, false, true, 1, EMPTY_CARD, EMPTY_CARD, {C(2, CLUBS), C(5, DIAMONDS)}, C(5, DIAMONDS), 5},
      {"the two of clubs leads", true, false, true, 1, EMPTY_CARD, EMPTY_CARD, {C(2, CLUBS), C(5, DIAMONDS)}, C(2, CLUBS), 0},
      {"heart led unbroken", true, false, true, 2, EMPTY_CARD, EMPTY_CARD, {C(5, HEARTS), C(3, DIAMONDS)}, C(5, HEARTS), 1},
      {"only hearts may lead one", true, false, true, 2, EMPTY_CARD, EMPTY_CARD, {C(5, HEARTS), C(6, HEARTS)}, C(5, HEARTS), 0},
      {"heart led once broken", true, false, true, 3, C(9, HEARTS), EMPTY_CARD, {C(5, HEARTS), C(3, DIAMONDS)}, C(5, HEARTS), 0},
      {"queen led on trick 1", false, false, true, 1, EMPTY_CARD, EMPTY_CARD, {QS, C(3, DIAMONDS)}, QS, 4},
      {"queen led from hearts and queen", false, false, true, 1, EMPTY_CARD, EMPTY_CARD, {QS, C(5, HEARTS)}, QS, 0},
      {"queen breaks hearts", true, false, true, 3, QS, EMPTY_CARD, {C(5, HEARTS), C(3, DIAMONDS)}, C(5, HEARTS), 0},
      {"queen does not break hearts", true, false, false, 3, QS, EMPTY_CARD, {C(5, HEARTS), C(3, DIAMONDS)}, C(5, HEARTS), 1},
      {"must follow suit", true, false, true, 2, EMPTY_CARD, C(4, CLUBS), {C(5, CLUBS), C(5, DIAMONDS)}, C(5, DIAMONDS), 2},
      {"heart discarded on trick 1", true, false, true, 1, EMPTY_CARD, C(2, CLUBS), {C(5, HEARTS), C(3, DIAMONDS)}, C(5, HEARTS), 3},
      {"queen discarded on trick 1", true, false, true, 1, EMPTY_CARD, C(2, CLUBS), {QS, C(3, DIAMONDS)}, QS, 4},
      {"points only: queen may go", true, false, true, 1, EMPTY_CARD, C(2, CLUBS), {QS, C(5, HEARTS)}, QS, 0},
      {"points only: heart may go", true, false, true, 1, EMPTY_CARD, C(2, CLUBS), {QS, C(5, HEARTS)}, C(5, HEARTS), 0},
      {"points allowed on trick 1", true, true, true, 1, EMPTY_CARD, C(2, CLUBS), {C(5, HEARTS), C(3, DIAMONDS)}, C(5, HEARTS), 0},
      {"discard later", true, false, true, 2, EMPTY_CARD, C(4, CLUBS), {C(5, HEARTS), C(3, DIAMONDS)}, C(5, HEARTS), 0},
  };
  for (const Case &c : cases) {
    Table t(c.trick);
    t.s.SetTwoOfClubsLeads(c.twoOfClubsLeads);
    t.s.SetPointsOnFirstTrick(c.pointsOnFirstTrick);
    t.s.SetQueenBreaksHearts(c.queenBreaks);
    // The card goes into the trick just before the current one: a case at trick 3 fills tricks[1].
    // Seat 0 holds it and the others get clubs, so it is the one card there that can break hearts.
    // Cases at trick 1 leave it empty, which keeps the index from going below zero.
    if (c.earlier != EMPTY_CARD)
      t.s.Record().tricks[c.trick - 2] = {0, {c.earlier, C(10, CLUBS), C(11, CLUBS), C(12, CLUBS)}};
    // Seat 0 leads, so once its card lies on the table the turn is at seat 1. That card is written
    // directly into the record and needn't be in seat 0's hand.
    const int seat = c.led == EMPTY_CARD ? 0 : 1;
    if (c.led != EMPTY_CARD)
      t.s.Record().seats[0].played = c.led;
    GiveHand(t.s, seat, c.hand);
    // Starts at a value that is no reason code, so a legal play must write 0 itself to pass.
    int reason = -1;
    EXPECT_EQ(t.s.IsLegalPlay(seat, c.card, &reason), c.reason == 0) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
    EXPECT_TRUE(t.host.asserts.empty()) << c.name;
  }
  // Not the seat's turn, or a card it does not hold: an assertion and illegal.
  Table t(2);
  GiveHand(t.s, 0, {C(5, CLUBS)});
  // Seat 1 is out of turn and also doesn't hold the card, yet the total of two below allows one
  // assertion for each call. Both calls pass no place for the reason.
  EXPECT_FALSE(t.s.IsLegalPlay(1, C(5, CLUBS), nullptr));
  EXPECT_FALSE(t.s.IsLegalPlay(0, C(6, CLUBS), nullptr));
  EXPECT_EQ(t.host.asserts.size(), 2u);
}

TEST(HeartsState, FirstLeaderHoldsTheTwoOfClubsOrFollowsTheDealer) {
  Table t;
  // With the option on, the seat holding the two of clubs leads whoever dealt. With it off, the
  // lead goes to the seat after the dealer, 1 + 1 = 2.
  t.s.Record().dealer = 1;
  GiveHand(t.s, 3, {C(2, CLUBS)});
  EXPECT_EQ(t.s.GetFirstLeader(), 3);
  t.s.SetTwoOfClubsLeads(false);
  EXPECT_EQ(t.s.GetFirstLeader(), 2);
}

TEST(HeartsState, DiscardsShowVoidsAndAPlayedOutSuitLeavesEverySeatOut) {
  Table t(2);
  // Seat 0 led clubs and seat 1 threw a diamond, which shows it has none. Seat 2 followed suit, so
  // nothing is known of its clubs.
  t.s.Record().tricks[0] = {0, {C(2, CLUBS), C(5, DIAMONDS), C(3, CLUBS), C(4, CLUBS)}};
  EXPECT_TRUE(t.s.IsKnownVoid(1, CLUBS));
  EXPECT_FALSE(t.s.IsKnownVoid(2, CLUBS));
  EXPECT_TRUE(t.s.WasKnownVoidByTrick(1, 1, CLUBS));
  // Leading a heart while hearts are unbroken shows a hand of hearts only.
  t.s.Record().seats[2].played = C(9, HEARTS);
  t.s.SetLeader(2);
  EXPECT_TRUE(t.s.IsKnownVoid(2, SPADES));
  // After all thirteen spades every seat is out of them.
  Table all(5);
  // Trick 1 holds spades 2, 6, 10 and 14. Each of the next three holds three spades and a club
  // from seat 3, such as 3, 7 and 11 in trick 2, so 4 + 3 * 3 = 13 spades are gone.
  for (int i = 0; i < 4; i++)
    all.s.Record().tricks[i] = {0, {C(2 + i, SPADES), C(6 + i, SPADES), C(10 + i, SPADES), i == 0 ? C(14, SPADES) : C(2 + i, CLUBS)}};
  EXPECT_EQ(all.s.CountSuitPlayed(SPADES), 13);
  for (int p = 0; p < 4; p++)
    EXPECT_TRUE(all.s.IsOutOfSuit(p, SPADES));
  EXPECT_FALSE(all.s.IsOutOfSuit(0, CLUBS));
}

TEST(HeartsState, TurnsAndTheCurrentTrickWinner) {
  Table t(2);
  t.s.SetLeader(2);
  GiveHand(t.s, 0, {C(5, CLUBS), C(7, HEARTS)});
  GiveHand(t.s, 1, {C(9, CLUBS), C(7, DIAMONDS)});
  GiveHand(t.s, 2, {C(8, CLUBS), C(2, HEARTS)});
  GiveHand(t.s, 3, {C(14, DIAMONDS), C(3, HEARTS)});
  EXPECT_EQ(t.s.GetCurrentPlayer(), 2);
  // The seat is asked for before each card, so this also checks the order 2, 3, 0, 1. Seat 3 has
  // no club and throws the ace of diamonds, which can't win: the nine of clubs from seat 1 is the
  // highest card of the suit led.
  for (Card c : {C(8, CLUBS), C(14, DIAMONDS), C(5, CLUBS), C(9, CLUBS)})
    t.s.PlayCard(t.s.GetCurrentPlayer(), c);
  // Between the last card and clearing the trick nobody is to play.
  EXPECT_EQ(t.s.GetCurrentPlayer(), -1);
  EXPECT_EQ(t.s.GetLastPlayerToPlay(), 1);
  EXPECT_EQ(t.s.GetCurrentTrickWinner(), 1);
  // The trick is recorded before ScoreTrick is asked about it by number.
  t.s.RecordTrick();
  t.host.text3103020 = "%s led, %s took %d";
  char text[64];
  int points = -1;
  EXPECT_EQ(t.s.ScoreTrick(2, text, sizeof text, &points), 1);
  EXPECT_STREQ(text, "P2 led, P1 took 0");
  // A format with other conversions is not used.
  t.host.text3103020 = "%d %s %s";
  t.s.ScoreTrick(2, text, sizeof text, &points);
  EXPECT_STREQ(text, "");
  t.s.ClearTrick();
  // The leader hasn't been moved to the winner yet, so on the cleared table the turn is at seat 2
  // again.
  EXPECT_EQ(t.s.GetCurrentPlayer(), 2);
  EXPECT_TRUE(t.host.asserts.empty());
}

TEST(HeartsState, ClaimsOnlyFromTrickSixToTwelveWithEveryWinner) {
  // Tries both sides of each limit: 5 and 13 are refused, 6 and 12 allowed. The cards stay the
  // same, and HoldsAllWinners is true each time, so the trick number alone makes the difference.
  for (int trick : {5, 6, 12, 13}) {
    Table t(trick);
    GiveHand(t.s, 0, {C(14, CLUBS), C(13, CLUBS), C(14, HEARTS)});
    GiveHand(t.s, 1, {C(2, CLUBS), C(3, HEARTS), C(4, DIAMONDS)});
    GiveHand(t.s, 2, {C(5, DIAMONDS), C(6, DIAMONDS), C(7, SPADES)});
    GiveHand(t.s, 3, {C(4, CLUBS), C(8, HEARTS), C(9, HEARTS)});
    EXPECT_TRUE(t.s.HoldsAllWinners(0));
    EXPECT_EQ(t.s.CanClaimRemainingTricks(0), trick == 6 || trick == 12) << trick;
    EXPECT_FALSE(t.s.CanClaimRemainingTricks(1));
    t.s.SetAutoFinish(false);
    EXPECT_FALSE(t.s.CanClaimRemainingTricks(0));
  }
  // Trick 11 fits hands of three cards: tricks 11, 12 and 13 are left, and the claim has to fill
  // all of them.
  Table t(11);
  GiveHand(t.s, 0, {C(14, CLUBS), C(13, CLUBS), C(14, HEARTS)});
  GiveHand(t.s, 1, {C(2, CLUBS), C(3, HEARTS), C(4, DIAMONDS)});
  GiveHand(t.s, 2, {C(5, DIAMONDS), C(6, DIAMONDS), C(7, SPADES)});
  GiveHand(t.s, 3, {C(4, CLUBS), C(8, HEARTS), C(9, HEARTS)});
  Card before[13];
  std::memcpy(before, t.s.GetHand(1), sizeof before);
  t.s.ClaimRemainingTricks(0);
  EXPECT_EQ(t.s.GetTrickNumber(), 14);
  // The array counts from zero, so r[10] is trick 11.
  const HeartsTrickRecord *r = t.s.Record().tricks;
  // Clubs first, each seat following suit when it can, then hearts.
  EXPECT_EQ(r[10].leader, 0);
  // The king goes before the ace although the hand was given the other way round. Seat 2 has no
  // club and discards the five of diamonds.
  EXPECT_EQ(r[10].cards[0], C(13, CLUBS));
  EXPECT_EQ(r[10].cards[1], C(2, CLUBS));
  EXPECT_EQ(r[10].cards[2], C(5, DIAMONDS));
  EXPECT_EQ(r[10].cards[3], C(4, CLUBS));
  EXPECT_EQ(r[11].cards[0], C(14, CLUBS));
  EXPECT_EQ(r[12].cards[0], C(14, HEARTS));
  // Seat 3 followed with its only club on trick 11 and discarded the eight of hearts on trick 12,
  // so the nine is left.
  EXPECT_EQ(r[12].cards[3], C(9, HEARTS));
  EXPECT_EQ(std::memcmp(before, t.s.GetHand(1), sizeof before), 0); // live hands untouched
  // Seat 0 takes all three tricks and with them the hearts 14, 3, 8 and 9, one point each.
  EXPECT_EQ(t.s.GetPointsTaken(0), 4);
}

TEST(HeartsState, GameEndsAtOneHundredAndTheLowestScoresWinTogether) {
  Table t;
  const int scores[4] = {99, 100, 40, 40};
  for (int p = 0; p < 4; p++)
    t.s.SetScore(p, scores[p]);
  EXPECT_TRUE(t.s.IsGameOver());
  EXPECT_FALSE(t.s.IsWinner(0));
  EXPECT_FALSE(t.s.IsWinner(1));
  EXPECT_TRUE(t.s.IsWinner(2));
  EXPECT_TRUE(t.s.IsWinner(3));
  EXPECT_TRUE(t.s.IsTie());
  // Nobody is at 100 now, so seat 2 is no winner although it still shares the lowest score.
  t.s.SetScore(1, 99);
  EXPECT_FALSE(t.s.IsGameOver());
  EXPECT_FALSE(t.s.IsWinner(2));
}

TEST(HeartsState, RewindShowsEarlierTricksAndEndRewindRestoresEveryByte) {
  TestHeartsHost host(7);
  HeartsState s(&host);
  HeartsAI ai(&s);
  s.SetAI(&ai);
  s.SetAutoFinish(false);
  s.NewGame();
  DealRandom(s, host);
  s.SetLeader(s.GetFirstLeader());
  // Saved before the exchange changes the hands, so that a rewind can still show them as dealt.
  s.SaveHandStart();
  Card dealt[4][13];
  for (int p = 0; p < 4; p++)
    std::memcpy(dealt[p], s.GetHand(p), sizeof dealt[p]);
  for (int p = 0; p < 4; p++) {
    Card pass[3];
    ai.ChoosePass(p, 2, pass);
    for (Card c : pass)
      s.AddCardToPass(p, c);
  }
  s.ExchangePassedCards();
  // The exchange may have moved the two of clubs to another seat, so the leader is worked out
  // again.
  s.SetLeader(s.GetFirstLeader());
  Card afterPass[4][13];
  for (int p = 0; p < 4; p++)
    std::memcpy(afterPass[p], s.GetHand(p), sizeof afterPass[p]);
  for (int trick = 1; trick <= 5; trick++) {
    s.SetTrickNumber(trick);
    s.ClearTrick();
    for (int i = 0; i < 4; i++) {
      const int p = s.GetCurrentPlayer();
      s.PlayCard(p, ai.ChooseCard(p, 2));
    }
    s.RecordTrick();
    // The winner must be read while the four cards are on the table, before the next round of the
    // loop clears them.
    s.SetLeader(s.GetCurrentTrickWinner());
  }
  s.SetTrickNumber(6);
  s.ClearTrick();
  const int p = s.GetCurrentPlayer();
  s.PlayCard(p, ai.ChooseCard(p, 2)); // a trick under way
  uint8_t live[kHeartsRecordSize], after[kHeartsRecordSize];
  // The state is compared in its serialized form, so padding inside the struct plays no part.
  WriteHeartsRecord(s.Record(), live);

  // With true the rewind goes back to before the pass and shows the dealt hands; with false,
  // further down, it shows the hands after the exchange.
  s.RewindToTrick(1, true);
  for (int q = 0; q < 4; q++)
    EXPECT_EQ(std::memcmp(s.GetHand(q), dealt[q], sizeof dealt[q]), 0) << "seat " << q;
  s.EndRewind();
  WriteHeartsRecord(s.Record(), after);
  EXPECT_EQ(std::memcmp(live, after, kHeartsRecordSize), 0);

  s.RewindToTrick(1, false);
  for (int q = 0; q < 4; q++)
    EXPECT_EQ(std::memcmp(s.GetHand(q), afterPass[q], sizeof afterPass[q]), 0) << "seat " << q;
  EXPECT_TRUE(s.GetFlag(kPassExchangeStarted));
  s.EndRewind();

  // A full copy, taken between two rewinds: during a rewind Record() gives the earlier position,
  // not the live one.
  const HeartsRecord saved = s.Record();
  s.RewindToTrick(4, false);
  EXPECT_EQ(s.GetTrickNumber(), 4);
  EXPECT_EQ(s.GetLeader(), saved.tricks[3].leader);
  // Three tricks are played before trick 4, so each seat holds 13 - 3 = 10 cards. Trick 3 stays in
  // the record, while trick 4 is blank with a leader of -1.
  for (int q = 0; q < 4; q++)
    EXPECT_EQ(CountPlainCards(s.GetHand(q), 13, ANY_SUIT), 10);
  EXPECT_EQ(s.Record().tricks[2].cards[0], saved.tricks[2].cards[0]);
  EXPECT_EQ(s.Record().tricks[3].leader, -1);
  s.EndRewind();
  s.RewindToTrick(6, false); // the trick under way: its leader is the live one
  EXPECT_EQ(s.GetLeader(), saved.leader);
  s.EndRewind();
  // After four rewinds, one of them to the trick under way, the record must still match the bytes
  // taken at the start.
  WriteHeartsRecord(s.Record(), after);
  EXPECT_EQ(std::memcmp(live, after, kHeartsRecordSize), 0);
}
