// The computer player: pass levels and picks, cards it must play or drop, its moon
// beliefs at each skill and what its characters say.
#include "tests/Demo/hearts/rules/hearts_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
constexpr Card QS = MakeCard(QUEEN, SPADES);

struct Table {
  TestHeartsHost host;
  HeartsState s{&host};
  HeartsAI ai{&s};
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
  int Level(int seat, Card c) {
    const int slot = FindCard(s.GetHand(seat), 13, GetCardRank(c), GetCardSuit(c));
    return slot < 0 ? -1 : ai.PassPriority(slot);
  }
};

const std::initializer_list<Card> kLowMinors = {C(2, CLUBS), C(3, CLUBS), C(4, CLUBS), C(2, DIAMONDS), C(3, DIAMONDS)};
} // namespace

TEST(HeartsAI, PassLevelsOfTheHighSpadesAndHearts) {
  struct Case {
    const char *name;
    std::vector<Card> hand;
    Card card;
    int level;
  } cases[] = {
      {"queen with two low spades", {QS, C(3, SPADES), C(4, SPADES)}, QS, 4},
      {"queen with three low spades", {QS, C(3, SPADES), C(4, SPADES), C(5, SPADES)}, QS, 3},
      {"the same without clubs", {QS, C(3, SPADES), C(4, SPADES), C(5, SPADES), C(2, DIAMONDS)}, QS, 2},
      {"the same without minors", {QS, C(3, SPADES), C(4, SPADES), C(5, SPADES), C(2, HEARTS)}, QS, 1},
      {"queen with four low spades", {QS, C(3, SPADES), C(4, SPADES), C(5, SPADES), C(6, SPADES)}, QS, 0},
      {"ace, king, queen alone: ace", {QS, C(13, SPADES), C(14, SPADES)}, C(14, SPADES), 4},
      {"ace, king, queen alone: king", {QS, C(13, SPADES), C(14, SPADES)}, C(13, SPADES), 4},
      {"heart ten lowest", {C(10, HEARTS), C(11, HEARTS), C(12, HEARTS), C(13, HEARTS)}, C(10, HEARTS), 4},
      {"heart jack second", {C(10, HEARTS), C(11, HEARTS), C(12, HEARTS), C(13, HEARTS)}, C(11, HEARTS), 3},
      {"heart queen third", {C(10, HEARTS), C(11, HEARTS), C(12, HEARTS), C(13, HEARTS)}, C(12, HEARTS), 2},
      {"heart king fourth", {C(10, HEARTS), C(11, HEARTS), C(12, HEARTS), C(13, HEARTS)}, C(13, HEARTS), 1},
      {"low hearts", {C(2, HEARTS), C(3, HEARTS), C(4, HEARTS)}, C(4, HEARTS), 0},
      {"low spade", {C(3, SPADES)}, C(3, SPADES), 0},
  };
  for (const Case &c : cases) {
    Table t;
    // Fill to 13 with low clubs and diamonds unless the case wants a suit missing.
    std::vector<Card> hand = c.hand;
    const bool noClubs = std::string(c.name).find("without") != std::string::npos;
    const bool noMinors = std::string(c.name).find("minors") != std::string::npos;
    for (int r = 2; hand.size() < 13 && r <= 14; r++) {
      if (!noClubs && std::find(hand.begin(), hand.end(), C(r, CLUBS)) == hand.end())
        hand.push_back(C(r, CLUBS));
      if (hand.size() < 13 && !noMinors && std::find(hand.begin(), hand.end(), C(r, DIAMONDS)) == hand.end())
        hand.push_back(C(r, DIAMONDS));
      if (hand.size() < 13 && noMinors && std::find(hand.begin(), hand.end(), C(r, HEARTS)) == hand.end())
        hand.push_back(C(r, HEARTS));
    }
    Card *h = t.s.GetHand(0);
    for (int i = 0; i < 13; i++)
      h[i] = hand[i];
    SortCardsBySuitOrder(h, 13, 3);
    t.ai.Focus(0, 2);
    t.ai.ComputePassPriorities();
    EXPECT_EQ(t.Level(0, c.card), c.level) << c.name;
  }
}

TEST(HeartsAI, PassPicks) {
  {
    // The three high spades and nothing below them are the cards passed.
    Table t;
    GiveHand(t.s, 0, {QS, C(13, SPADES), C(14, SPADES), C(2, CLUBS), C(3, CLUBS), C(4, CLUBS), C(5, CLUBS), C(2, DIAMONDS), C(3, DIAMONDS),
                      C(4, DIAMONDS), C(5, DIAMONDS), C(2, HEARTS), C(3, HEARTS)});
    Card out[3];
    t.ai.ChoosePass(0, 2, out);
    std::sort(out, out + 3);
    EXPECT_EQ(out[0], QS);
    EXPECT_EQ(out[1], C(13, SPADES));
    EXPECT_EQ(out[2], C(14, SPADES));
  }
  for (uint32_t seed = 1; seed <= 20; seed++) {
    // Five high clubs, two diamonds, low hearts and spades: both diamonds and one club.
    Table t;
    t.host.rng.seed(seed);
    GiveHand(t.s, 0, {C(9, CLUBS), C(10, CLUBS), C(11, CLUBS), C(12, CLUBS), C(13, CLUBS), C(2, DIAMONDS), C(3, DIAMONDS), C(2, HEARTS),
                      C(3, HEARTS), C(4, HEARTS), C(2, SPADES), C(3, SPADES), C(4, SPADES)});
    Card out[3];
    t.ai.ChoosePass(0, 2, out);
    std::sort(out, out + 3);
    EXPECT_EQ(GetCardSuit(out[0]), CLUBS) << seed;
    EXPECT_EQ(out[1], C(2, DIAMONDS)) << seed;
    EXPECT_EQ(out[2], C(3, DIAMONDS)) << seed;
  }
  for (uint32_t seed = 1; seed <= 300; seed++) {
    // Any dealt hand: three distinct cards of the seat's own.
    Table t;
    t.host.rng.seed(seed);
    DealRandom(t.s, t.host);
    Card out[3];
    t.ai.ChoosePass(seed % 4, 1 + seed % 3, out);
    for (int i = 0; i < 3; i++)
      EXPECT_TRUE(t.s.HoldsCard(seed % 4, out[i])) << seed;
    EXPECT_TRUE(out[0] != out[1] && out[0] != out[2] && out[1] != out[2]) << seed;
    EXPECT_TRUE(t.host.asserts.empty()) << seed << " " << t.host.asserts.front();
  }
}

TEST(HeartsAI, CardsItMustPlayOrDrop) {
  struct Case {
    const char *name;
    int trick;
    bool pointsOnFirstTrick;
    Card led; // seat 0's card; EMPTY: seat 1 leads
    std::initializer_list<Card> hand;
    Card expected;
  } cases[] = {
      {"the two of clubs leads trick 1", 1, false, EMPTY_CARD, {C(2, CLUBS), C(14, CLUBS), C(5, DIAMONDS)}, C(2, CLUBS)},
      {"the queen drops under the king", 3, false, C(13, SPADES), {QS, C(5, SPADES), C(3, CLUBS)}, QS},
      {"the queen drops under the ace", 10, false, C(14, SPADES), {C(2, SPADES), QS, C(3, CLUBS)}, QS},
      {"void: the queen is discarded", 3, false, C(5, CLUBS), {QS, C(5, HEARTS), C(9, DIAMONDS)}, QS},
      {"trick 1 void: longest suit's highest", 1, false, C(2, CLUBS), {C(5, DIAMONDS), C(9, DIAMONDS), C(11, DIAMONDS), C(3, SPADES), QS, C(5, HEARTS)}, C(11, DIAMONDS)},
      {"trick 1, only hearts: a heart", 1, false, C(2, CLUBS), {C(5, HEARTS), C(9, HEARTS)}, C(9, HEARTS)},
  };
  for (const Case &c : cases) {
    Table t(c.trick);
    t.s.SetPointsOnFirstTrick(c.pointsOnFirstTrick);
    int seat = 1;
    if (c.led == EMPTY_CARD)
      t.s.SetLeader(1);
    else
      t.s.Record().seats[0].played = c.led;
    GiveHand(t.s, seat, c.hand);
    // The rest of the deck sits with the other seats so that nothing looks void.
    int next = 2;
    for (int suit = CLUBS; suit <= SPADES; suit++)
      for (int r = 2; r <= 14; r++) {
        const Card card = C(r, suit);
        if (t.s.HoldsCard(seat, card) || card == c.led)
          continue;
        int target = next == seat ? (next + 1) % 4 : next;
        if (c.led == EMPTY_CARD && target == 0)
          target = 2;
        if (c.led != EMPTY_CARD && target == 0)
          target = 3;
        if (CountPlainCards(t.s.GetHand(target), 13, ANY_SUIT) < 13)
          AddCard(t.s.GetHand(target), 13, card);
        next = next == 2 ? 3 : 2; // seats 2 and 3 in turn
      }
    EXPECT_EQ(t.ai.ChooseCard(seat, 2), c.expected) << c.name;
  }
}

TEST(HeartsAI, BeliefsAtEachSkill) {
  // Seat 2 has taken every point so far, six hearts and the queen (19), then 21 points.
  auto setup = [](Table &t, bool twenty) {
    t.s.SetTrickNumber(4);
    t.s.Record().tricks[0] = {2, {C(2, HEARTS), C(3, HEARTS), C(14, HEARTS), C(4, HEARTS)}};
    t.s.Record().tricks[1] = {2, {C(5, HEARTS), C(6, HEARTS), C(13, CLUBS), C(2, CLUBS)}};
    t.s.Record().tricks[2] = {2, {QS, C(3, CLUBS), twenty ? C(14, SPADES) : C(13, SPADES), twenty ? C(7, HEARTS) : C(4, CLUBS)}};
    if (twenty)
      t.s.Record().tricks[1].cards[3] = C(8, HEARTS);
    t.s.SetLeader(2);
    GiveHand(t.s, 0, {C(9, CLUBS), C(2, DIAMONDS)});
    GiveHand(t.s, 2, {C(10, CLUBS), C(3, DIAMONDS)});
  };
  for (int skill : {1, 2, 3}) {
    Table t;
    setup(t, false);
    t.ai.UpdateShootTheMoon(0, 2, skill);
    EXPECT_EQ(t.s.GetMoonShooter(0), skill == 1 ? -1 : 2) << skill;
    if (skill > 1) {
      EXPECT_EQ(t.host.traces.back(), "HEARTS: SOUTH thinks NORTH will try to shoot the moon\n");
    }
  }
  for (int skill : {1, 2, 3}) {
    // Only skill 3 tries for itself, whatever the hand, once it holds 20 and every point.
    Table t;
    setup(t, true);
    ASSERT_GE(t.s.GetPointsTaken(2), 20);
    t.ai.UpdateShootTheMoon(2, 2, skill);
    t.ai.UpdateShootTheMoon(2, 2, skill);
    EXPECT_EQ(t.s.GetMoonShooter(2), skill == 3 ? 2 : -1) << skill;
    // The seat's intent is logged at every call that finds it wanting to shoot.
    EXPECT_EQ(std::count(t.host.traces.begin(), t.host.traces.end(), "HEARTS: NORTH is going to try to shoot the moon\n"), skill == 3 ? 2 : 0)
        << skill;
  }
  // The suspect loses a trick with points: the belief goes.
  Table t;
  setup(t, false);
  t.ai.UpdateShootTheMoon(0, 2, 2);
  t.ai.UpdateShootTheMoon(1, 2, 2);
  t.s.Record().tricks[3] = {2, {C(9, HEARTS), C(10, HEARTS), C(2, SPADES), C(3, SPADES)}};
  t.s.SetTrickNumber(5);
  t.ai.UpdateShootTheMoon(0, 2, 2);
  t.ai.UpdateShootTheMoon(1, 2, 2);
  EXPECT_EQ(t.s.GetMoonShooter(0), -1);
  EXPECT_EQ(t.s.GetMoonShooter(1), -1);
  EXPECT_EQ(t.host.traces.back(), "HEARTS: WEST NO LONGER thinks NORTH will try to shoot the moon\n");
}

TEST(HeartsAI, TakingTheQueenComments) {
  struct Case {
    const char *name;
    bool otherHasPoints;
    bool winnerHuman;
    int speaker, situation, followUp;
  } cases[] = {
      {"all points and more than 16", false, false, 0, 1044, -1},
      {"others hold points", true, false, 0, 1046, 1053},
      {"a human takes it", true, true, -2, 1047, 1002},
  };
  for (const Case &c : cases) {
    Table t(3);
    t.host.human[0] = c.winnerHuman;
    t.s.Record().tricks[0] = {0, {C(14, CLUBS), C(2, HEARTS), C(3, HEARTS), C(4, HEARTS)}};
    t.s.Record().tricks[1] = c.otherHasPoints ? HeartsTrickRecord{0, {C(2, CLUBS), C(13, CLUBS), C(5, HEARTS), C(3, CLUBS)}}
                                              : HeartsTrickRecord{0, {C(13, CLUBS), C(5, HEARTS), C(2, CLUBS), C(3, CLUBS)}};
    const Card table[4] = {C(14, SPADES), QS, C(2, SPADES), C(3, SPADES)};
    for (int p = 0; p < 4; p++)
      t.s.Record().seats[p].played = table[p];
    HeartsComment request;
    ASSERT_TRUE(t.ai.ChooseComment(2, &request)) << c.name;
    if (c.speaker == -2)
      EXPECT_NE(request.speaker, 0) << c.name;
    else
      EXPECT_EQ(request.speaker, c.speaker) << c.name;
    EXPECT_EQ(request.situation, c.situation) << c.name;
    EXPECT_EQ(request.followUp, c.followUp) << c.name;
    EXPECT_EQ(request.weightA, 0.5);
    EXPECT_EQ(request.weightB, 1.0);
  }
}

TEST(HeartsAI, AHumanNeverSpeaks) {
  int remarks = 0;
  for (uint32_t seed = 1; seed <= 30; seed++) {
    TestHeartsHost host(seed);
    host.human[0] = true;
    HeartsState s(&host);
    HeartsAI ai(&s);
    s.SetAI(&ai);
    s.SetSkillLevel(3);
    for (int hand = 0; hand == 0 || !s.IsGameOver(); hand++)
      PlayComputerHand(s, ai, host, hand == 0, nullptr, [&](int event) {
        HeartsComment request;
        if (ai.ChooseComment(event, &request)) {
          remarks++;
          EXPECT_NE(request.speaker, 0) << request.situation;
        }
      });
    for (const std::string &a : host.asserts)
      EXPECT_EQ(a.find("IsPlayerHuman"), std::string::npos) << a;
  }
  EXPECT_GT(remarks, 0);
}

// The best lead walks past sure winners; when every card but the unbroken hearts is one the
// walk ends empty, the lowest card of any suit is then a heart, the rules refuse it and the
// first legal card in hand order is led (ordinary play, so no report). North leads trick 5.
TEST(HeartsAI, ABestLeadOfSureWinnersAndUnbrokenHeartsFallsBackOnTheFirstLegalCard) {
  struct Case {
    const char *name;
    Card tricks[4][4];
    std::initializer_list<Card> north;
    Card notLed; // the lowest card of the lowest other suit, which is not led
  } cases[] = {
      {"sure clubs",
       {{C(11, CLUBS), C(12, CLUBS), C(2, CLUBS), C(13, CLUBS)},
        {C(8, CLUBS), C(5, CLUBS), C(14, CLUBS), C(7, CLUBS)},
        {C(10, SPADES), C(8, SPADES), C(7, SPADES), C(11, SPADES)},
        {C(3, SPADES), C(5, SPADES), C(13, SPADES), C(2, SPADES)}},
       {C(6, CLUBS), C(9, CLUBS), C(10, CLUBS), C(5, HEARTS), C(6, HEARTS), C(8, HEARTS), C(11, HEARTS), C(13, HEARTS),
        C(14, HEARTS)},
       EMPTY_CARD},
      {"sure diamonds and a club that is not",
       {{C(2, CLUBS), C(3, CLUBS), C(4, CLUBS), C(5, CLUBS)},
        {C(5, DIAMONDS), C(6, DIAMONDS), C(7, DIAMONDS), C(8, DIAMONDS)},
        {C(9, DIAMONDS), C(10, DIAMONDS), C(11, DIAMONDS), C(12, DIAMONDS)},
        {C(6, CLUBS), C(7, CLUBS), C(10, CLUBS), C(8, CLUBS)}},
       {C(13, CLUBS), C(4, DIAMONDS), C(13, DIAMONDS), C(14, DIAMONDS), C(2, HEARTS), C(3, HEARTS), C(4, HEARTS),
        C(5, HEARTS), C(6, HEARTS)},
       C(4, DIAMONDS)},
  };
  for (const Case &c : cases)
    for (int skill = 1; skill <= 3; skill++) {
      SCOPED_TRACE(std::string(c.name) + ", skill " + std::to_string(skill));
      Table t(5);
      HeartsRecord &r = t.s.Record();
      const int leaders[4] = {2, 3, 2, 3};
      for (int k = 0; k < 4; k++) {
        r.tricks[k].leader = leaders[k];
        for (int p = 0; p < 4; p++)
          r.tricks[k].cards[p] = c.tricks[k][p];
      }
      GiveHand(t.s, 2, c.north);
      t.s.SetLeader(2);
      t.host.human[0] = true;
      // The fallback: the first card in hand order that the rules allow.
      Card firstLegal = EMPTY_CARD;
      for (int i = 0; i < HEARTS_HAND_SIZE && firstLegal == EMPTY_CARD; i++)
        if (t.s.GetHand(2)[i] != EMPTY_CARD && t.s.IsLegalPlay(2, t.s.GetHand(2)[i], nullptr))
          firstLegal = t.s.GetHand(2)[i];
      ASSERT_NE(firstLegal, c.notLed);
      const Card led = t.ai.ChooseCard(2, skill);
      EXPECT_EQ(led, firstLegal) << std::hex << led;
      EXPECT_TRUE(t.host.asserts.empty()) << t.host.asserts.front();
    }
}

// Table talk and beliefs: a led high spade (the queen too) by a seat holding every point
// raises the suspicion, logged at each such observation; a heart thrown on a trick its own
// unbeatable card wins gives the thrower's 1053.
TEST(HeartsAI, ALedQueenRaisesTheSuspicionAndAWinnersOwnHeartGivesItsRemark) {
  for (int skill : {2, 3}) {
    Table t(2);
    t.s.Record().tricks[0] = {0, {C(2, CLUBS), C(3, CLUBS), C(4, CLUBS), C(5, CLUBS)}};
    GiveHand(t.s, 0, {C(9, CLUBS), C(2, DIAMONDS)});
    t.s.SetLeader(3);
    t.s.Record().seats[3].played = QS;
    t.ai.UpdateShootTheMoon(0, 3, skill);
    EXPECT_EQ(t.s.GetMoonShooter(0), 3) << "skill " << skill;
    t.ai.UpdateShootTheMoon(0, 3, skill); // the same observation again: the line again
    EXPECT_EQ(std::count(t.host.traces.begin(), t.host.traces.end(),
                         std::string("HEARTS: SOUTH thinks EAST will try to shoot the moon\n")),
              2)
        << "skill " << skill;
  }
  Table t(3);
  t.s.SetSkillLevel(3);
  t.s.Record().tricks[0] = {0, {C(2, CLUBS), C(3, CLUBS), C(13, CLUBS), C(2, HEARTS)}};
  t.s.Record().tricks[1] = {2, {C(5, CLUBS), C(3, HEARTS), C(6, CLUBS), C(14, CLUBS)}};
  ASSERT_GT(t.s.GetPointsTaken(2), 0);
  ASSERT_GT(t.s.GetPointsTaken(3), 0);
  t.s.SetLeader(1);
  t.s.Record().seats[1].played = C(14, HEARTS); // West leads the ace of hearts: it wins
  HeartsComment request;
  ASSERT_TRUE(t.ai.ChooseComment(1, &request));
  EXPECT_EQ(request.speaker, 1);
  EXPECT_EQ(request.situation, 1053);
}

// Following with the queen on the table, another seat believed to shoot and its card played:
// "points played = 26" reads the completed tricks, which cannot hold all 26 points then, so
// the seat ducks with the highest club below the ten (rule 11), all hearts out or not.
TEST(HeartsAI, WithTheQueenOnTheTableAndTheShooterPlayedTheSeatDucks) {
  Table t(6);
  HeartsRecord &r = t.s.Record();
  r.tricks[0] = {0, {C(2, CLUBS), C(14, CLUBS), C(3, CLUBS), C(4, CLUBS)}};
  r.tricks[1] = {1, {C(2, HEARTS), C(14, HEARTS), C(3, HEARTS), C(4, HEARTS)}};
  r.tricks[2] = {1, {C(5, HEARTS), C(13, HEARTS), C(6, HEARTS), C(7, HEARTS)}};
  r.tricks[3] = {1, {C(8, HEARTS), C(12, HEARTS), C(9, HEARTS), C(10, HEARTS)}};
  r.tricks[4] = {1, {C(2, DIAMONDS), C(11, HEARTS), C(3, DIAMONDS), C(4, DIAMONDS)}};
  ASSERT_EQ(t.s.GetPointsTaken(1), 13);
  GiveHand(t.s, 0, {C(9, CLUBS), C(11, CLUBS), C(5, DIAMONDS), C(6, DIAMONDS), C(7, DIAMONDS), C(2, SPADES), C(3, SPADES),
                    C(4, SPADES)});
  t.s.SetLeader(1);
  r.seats[1].played = C(5, CLUBS);
  r.seats[2].played = C(10, CLUBS);
  r.seats[3].played = QS;
  t.s.SetMoonShooter(0, 1);
  EXPECT_EQ(t.ai.ChooseCard(0, 1), C(9, CLUBS));
}

// A hand of hearts and the queen of spades, hearts unbroken, when the queen breaks hearts:
// the lead analysis counts hearts as open and may choose one, which the rules refuse. The
// queen is the one legal lead; it is played, and that is no fault.
TEST(HeartsAI, OnlyHeartsAndTheQueenLeadTheQueenWithoutAFault) {
  const std::initializer_list<Card> hands[] = {
      {QS, C(2, HEARTS), C(5, HEARTS), C(13, HEARTS)},
      {QS, C(14, HEARTS)},
      {QS, C(3, HEARTS), C(4, HEARTS), C(7, HEARTS), C(9, HEARTS), C(11, HEARTS)},
  };
  for (bool queenBreaks : {true, false})
    for (const auto &hand : hands)
      for (int skill = 1; skill <= 3; skill++) {
        Table t(14 - int(hand.size()));
        t.s.SetQueenBreaksHearts(queenBreaks);
        GiveHand(t.s, 0, hand);
        // The rest of the unplayed cards with the other seats, as evenly as they go.
        int seat = 1;
        for (int suit = CLUBS; suit <= SPADES; suit++)
          for (int r = 2; r <= 14; r++)
            if (!t.s.HoldsCard(0, C(r, suit)) &&
                CountPlainCards(t.s.GetHand(seat), 13, ANY_SUIT) < int(hand.size()) && (r + suit) % 3 != 0) {
              AddCard(t.s.GetHand(seat), 13, C(r, suit));
              seat = seat % 3 + 1;
            }
        const Card c = t.ai.ChooseCard(0, skill);
        EXPECT_EQ(c, QS) << "skill " << skill << " hand of " << hand.size() << " queen breaks " << queenBreaks;
        EXPECT_TRUE(t.host.asserts.empty()) << "skill " << skill << ": " << t.host.asserts.front();
      }
}
