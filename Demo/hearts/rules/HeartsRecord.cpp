/*
 * Converts a Hearts position to and from its stored bytes and decides whether stored bytes
 * describe a position play can reach. CheckHeartsSaveData puts both halves of a save through
 * CheckHeartsRecord, which tests ranges and cards first, then the deck as a whole, and ends in
 * CheckPlay, where flags, tricks, pass and scores are compared. That order is needed: later steps
 * use seats, suits and ranks as array indices and shift counts without testing them again. Each
 * check stops at its first fault and reports it through Fail.
 */
#include "Demo/hearts/rules/HeartsRecord.h"

#include <cstring>

namespace {
// The layout adds up as follows: passed cards at 24 take 4 * 3 * 2 = 24 bytes, tricks at 48 take
// 13 * 12 = 156, and seats at 204 take 4 * 44 = 176, which ends at 380.
constexpr int kTricksAt = 48, kSeatsAt = 204, kSeatSize = 44;

void Put16(uint8_t *p, uint32_t v) { p[0] = v & 0xFF, p[1] = (v >> 8) & 0xFF; }
void Put32(uint8_t *p, uint32_t v) { Put16(p, v & 0xFFFF), Put16(p + 2, v >> 16); }
uint16_t Get16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Get32(const uint8_t *p) { return Get16(p) | static_cast<uint32_t>(Get16(p + 2)) << 16; }

// These limits are what keeps CardIndex within 0..51 and the [5][15] tables of CheckHeartsRecord
// within bounds.
bool ValidCard(Card c) { return c == EMPTY_CARD || (GetCardRank(c) >= 2 && GetCardRank(c) <= 14 && GetCardSuit(c) >= 1 && GetCardSuit(c) <= 4); }

// Returns false so that a check can report and refuse in one statement; why may be null when the
// caller wants no text.
bool Fail(std::string *why, const std::string &text) {
  if (why)
    *why = text;
  return false;
}

// Every card valid; a filled slot after an empty one breaks the packing.
bool CheckCards(const Card *cards, int n, bool packed, const char *what, std::string *why) {
  // Remembers an empty slot, so that with packed set a card, empty, card row is refused while
  // empty slots at the end pass.
  bool gap = false;
  for (int i = 0; i < n; i++) {
    if (!ValidCard(cards[i]))
      return Fail(why, std::string("a card of ") + what + " is not a card");
    if (cards[i] == EMPTY_CARD)
      gap = true;
    else if (gap && packed)
      return Fail(why, std::string(what) + " has a gap");
  }
  return true;
}
// Suit 1 rank 2 gives 0 and suit 4 rank 14 gives 3 * 13 + 12 = 51, so a set of cards fits in the
// bits of a uint64_t. An empty card must be kept out, as it has no place in this range.
int CardIndex(Card c) { return (GetCardSuit(c) - 1) * 13 + GetCardRank(c) - 2; } // a valid card: 0..51

// The winner of a recorded trick whose four cards are there.
int TrickWinner(const HeartsTrickRecord &t) {
  // The leader's card stands until another beats it, with the led suit passed to each comparison.
  // The leader must be 0..3 here; the -1 of an unplayed trick would index before the array.
  int best = t.leader;
  const int led = GetCardSuit(t.cards[t.leader]);
  for (int i = 1; i < HEARTS_NUM_PLAYERS; i++) {
    const int p = (t.leader + i) % HEARTS_NUM_PLAYERS;
    if (CardBeats(t.cards[p], t.cards[best], led))
      best = p;
  }
  return best;
}

int CountCards(const Card *cards, int n) {
  int count = 0;
  for (int i = 0; i < n; i++)
    count += cards[i] != EMPTY_CARD;
  return count;
}

int FinishedTricks(const HeartsRecord &r) {
  // The trick number is the one in progress, so trick 5 means 4 finished, and 14 means all 13 are.
  return r.trick > HEARTS_NUM_TRICKS ? HEARTS_NUM_TRICKS : r.trick > 0 ? r.trick - 1 : 0;
}

// The cards a seat has had since the pass: in hand, on the table and in its finished tricks.
uint64_t SeatCards(const HeartsRecord &r, int p) {
  // Being a set, it holds a card once even when a claim leaves it both in the hand and in a trick.
  uint64_t cards = 0;
  auto add = [&cards](Card c) {
    if (c != EMPTY_CARD)
      cards |= uint64_t{1} << CardIndex(c);
  };
  for (Card c : r.seats[p].hand)
    add(c);
  add(r.seats[p].played);
  for (int t = 0; t < FinishedTricks(r); t++)
    add(r.tricks[t].cards[p]);
  return cards;
}

// The seat whose cards p receives. With direction 0 seat 0 receives from seat 3, with 1 from seat
// 1, and otherwise from the seat opposite. It must stay the inverse of the receiver worked out at
// the end of CheckPlay.
int PassSource(int direction, int p) { return (p + (direction == 0 ? 3 : direction == 1 ? 1 : 2)) % HEARTS_NUM_PLAYERS; }

// How the record's parts hang together as play leaves them: the flow flags with the step
// they belong to, the tricks, the pass and the scores of the hands played.
bool CheckPlay(const HeartsRecord &r, std::string *why) {
  if (r.gamesStarted < 1 || r.handNumber < 1)
    return Fail(why, "no game or hand has begun");
  const uint8_t *f = r.flags;
  bool over = false;
  // 64 bits wide because the hand number is any stored 32-bit value, and 78 times it would not fit
  // in 32.
  int64_t sum = 0;
  for (const HeartsSeatRecord &s : r.seats)
    over = over || s.score >= 100, sum += s.score;
  // Each hand scored gives 26 points, or 78 when a seat shoots the moon.
  const int64_t scored = int64_t{r.handNumber} - 1 + f[kHandScored];
  // In hand 3, not yet scored, two hands count, so the total must be a multiple of 26 from 52 to
  // 156.
  if (sum % 26 != 0 || sum < 26 * scored || sum > 78 * scored)
    return Fail(why, "the scores are none the hands played give");
  // The copy taken as the next hand begins (trick 0) still has the hand-end flags of the last.
  if ((f[kHandScored] && r.trick >= 1 && r.trick <= HEARTS_NUM_TRICKS) || (over && !f[kHandScored]) ||
      ((f[kStandingsShown] || f[kGameEndRecorded]) && !f[kHandScored]))
    return Fail(why, "the hand's end flags belong to no step");
  const bool everyPassed = r.seats[0].passed && r.seats[1].passed && r.seats[2].passed && r.seats[3].passed;
  // The reverse is allowed: all four may have passed with the exchange still to start.
  if (f[kPassExchangeStarted] && !everyPassed)
    return Fail(why, "the pass is exchanged before every seat passed");
  // From here on the tricks before this count must be complete and the others blank.
  const int finished = FinishedTricks(r);
  bool anyPlayed = false;
  for (const HeartsSeatRecord &s : r.seats)
    anyPlayed = anyPlayed || s.played != EMPTY_CARD;
  if (!f[kPassExchangeStarted] && (finished > 0 || anyPlayed))
    return Fail(why, "cards are played before the pass");
  // The cards on the table lie from the leader on, one seat after the other.
  int onTable = 0;
  // Stops at the first seat without a card. With leader 2 and cards from seats 2 and 3 it counts
  // 2, and a card from seat 1 is then out of turn, since seat 0 comes first.
  while (onTable < HEARTS_NUM_PLAYERS && r.seats[(r.leader + onTable) % HEARTS_NUM_PLAYERS].played != EMPTY_CARD)
    onTable++;
  for (int i = onTable; i < HEARTS_NUM_PLAYERS; i++)
    if (r.seats[(r.leader + i) % HEARTS_NUM_PLAYERS].played != EMPTY_CARD)
      return Fail(why, "a seat played out of turn");
  // The flags build on each other: the pause needs four cards on the table, and the sweep needs
  // the pause to be done.
  if ((onTable > 0 && (r.trick < 1 || r.trick > HEARTS_NUM_TRICKS)) || (f[kTrickPauseDone] && onTable < 4) ||
      (f[kSweepStarted] && !f[kTrickPauseDone]))
    return Fail(why, "the trick's flags belong to no step");
  // A think delay is waited out by a seat still to pass or play; a claim is offered from
  // trick 6 on.
  const bool inPlay = f[kPassExchangeStarted] && r.trick >= 1 && r.trick <= HEARTS_NUM_TRICKS && onTable < 4;
  // The pass delay belongs to trick 1 while some seat has still to pass, the play delay to a trick
  // with fewer than four cards down.
  if ((f[kPassDelayDone] && (everyPassed || r.trick != 1)) || (f[kPlayDelayDone] && !inPlay) ||
      (f[kClaimOffered] && r.trick < 6))
    return Fail(why, "a turn's flags belong to no step");
  // Finished tricks are whole, each led by the winner of the one before; the rest are empty.
  for (int t = 0; t < HEARTS_NUM_TRICKS; t++) {
    const HeartsTrickRecord &k = r.tricks[t];
    // Unplayed tricks must look just as HeartsTrickRecord starts out, with leader -1 and no cards.
    if (t >= finished) {
      if (k.leader != -1 || CountCards(k.cards, HEARTS_NUM_PLAYERS) != 0)
        return Fail(why, "a trick not yet played is recorded");
      continue;
    }
    // Tested before the next trick asks TrickWinner about this one, which needs a real leader and
    // four cards.
    if (k.leader < 0 || CountCards(k.cards, HEARTS_NUM_PLAYERS) != HEARTS_NUM_PLAYERS)
      return Fail(why, "a finished trick is not whole");
    if (t > 0 && k.leader != TrickWinner(r.tricks[t - 1]))
      return Fail(why, "a trick is led by a seat that did not take the one before");
  }
  // Ties the leader of the trick in progress to the last finished one. At trick 14 no trick is
  // left to lead, so the leader is not compared.
  if (finished > 0 && r.trick <= HEARTS_NUM_TRICKS && r.leader != TrickWinner(r.tricks[finished - 1]))
    return Fail(why, "the leader did not take the last trick");
  // Before the exchange a seat's choice is its own; after it, or in a hand that holds,
  // nothing is left to pass and the passed cards are the ones exchanged.
  const bool exchanged = f[kPassExchangeStarted] && r.passDirection != 3;
  // Gathers the passed cards of all four seats, so the same card from two different seats is
  // caught too.
  uint64_t passed = 0;
  for (int p = 0; p < HEARTS_NUM_PLAYERS; p++) {
    const HeartsSeatRecord &s = r.seats[p];
    const int toPass = CountCards(s.toPass, 3), handSize = CountCards(s.hand, HEARTS_HAND_SIZE);
    if ((f[kPassExchangeStarted] || r.passDirection == 3) && toPass != 0)
      return Fail(why, "cards are still to pass after the pass");
    // Cards chosen to pass are counted apart from the hand, so a seat that has passed shows three
    // here until the exchange.
    if (!f[kPassExchangeStarted] && r.passDirection != 3 && s.passed && toPass != 3)
      return Fail(why, "a seat passed without three cards");
    if (r.passDirection == 3 && !s.passed)
      return Fail(why, "a seat is to pass in a hand that holds");
    // A seat's 13 cards are spread over these places: in trick 5, after playing, it has 8 in hand,
    // 1 on the table and 4 in finished tricks. Tricks 0 and 14 are left out, as nothing is dealt
    // yet in one and a claim may leave cards in hand in the other.
    if (r.trick >= 1 && r.trick <= HEARTS_NUM_TRICKS && handSize + toPass + (s.played != EMPTY_CARD) + finished != HEARTS_HAND_SIZE)
      return Fail(why, "a seat holds a hand of the wrong size");
    if (r.trick == 0 && handSize != 0)
      return Fail(why, "a hand is held before the deal");
    const int passedCount = CountCards(r.passedCards[p], 3);
    // Exactly three per seat after a real exchange and none otherwise. The loop below relies on
    // this when it calls CardIndex without a test for empty cards.
    if (passedCount != (exchanged ? 3 : 0))
      return Fail(why, "the passed cards are none the pass gives");
    for (Card c : r.passedCards[p])
      if (c != EMPTY_CARD) {
        const uint64_t bit = uint64_t{1} << CardIndex(c);
        if (passed & bit)
          return Fail(why, "a card is passed twice");
        passed |= bit;
      }
  }
  if (exchanged)
    for (int p = 0; p < HEARTS_NUM_PLAYERS; p++) {
      // The receiver is the opposite way round from PassSource: with direction 0 seat 2 gives to
      // seat 3. A received card may have been played since, so the table and finished tricks are
      // searched as well as the hand.
      const uint64_t received = SeatCards(r, (p + (r.passDirection == 0 ? 1 : r.passDirection == 1 ? 3 : 2)) % 4);
      for (Card c : r.passedCards[p])
        if (!(received & (uint64_t{1} << CardIndex(c))))
          return Fail(why, "a passed card is not with the seat it went to");
    }
  return true;
}
} // namespace

void WriteHeartsRecord(const HeartsRecord &r, uint8_t *out) {
  // Clears the bytes no field fills, 21 to 23 and byte 11 of each seat, so equal records give
  // equal bytes.
  std::memset(out, 0, kHeartsRecordSize);
  Put32(out, r.gamesStarted);
  Put32(out + 4, r.handNumber);
  // One byte is enough for these small numbers; ReadHeartsRecord goes back through int8_t, so a
  // negative value keeps its sign.
  out[8] = static_cast<uint8_t>(r.trick), out[9] = static_cast<uint8_t>(r.dealer);
  out[10] = static_cast<uint8_t>(r.leader), out[11] = static_cast<uint8_t>(r.passDirection);
  for (int f = 0; f < kHeartsFlagCount; f++)
    out[12 + f] = r.flags[f];
  for (int p = 0; p < HEARTS_NUM_PLAYERS; p++)
    for (int i = 0; i < 3; i++)
      Put16(out + 24 + 6 * p + 2 * i, r.passedCards[p][i]);
  for (int t = 0; t < HEARTS_NUM_TRICKS; t++) {
    uint8_t *q = out + kTricksAt + 12 * t;
    // A leader of -1 is stored as four FF bytes and reads back as -1.
    Put32(q, static_cast<uint32_t>(r.tricks[t].leader));
    for (int p = 0; p < HEARTS_NUM_PLAYERS; p++)
      Put16(q + 4 + 2 * p, r.tricks[t].cards[p]);
  }
  for (int p = 0; p < HEARTS_NUM_PLAYERS; p++) {
    const HeartsSeatRecord &s = r.seats[p];
    uint8_t *q = out + kSeatsAt + kSeatSize * p;
    // Within the 44 bytes of a seat: score at 0, cards to pass at 4, passed at 10, card played at
    // 12, hand at 14 to 39, moon shooter at 40.
    Put32(q, static_cast<uint32_t>(s.score));
    for (int i = 0; i < 3; i++)
      Put16(q + 4 + 2 * i, s.toPass[i]);
    q[10] = s.passed;
    Put16(q + 12, s.played);
    for (int i = 0; i < HEARTS_HAND_SIZE; i++)
      Put16(q + 14 + 2 * i, s.hand[i]);
    Put32(q + 40, static_cast<uint32_t>(s.moonShooter));
  }
}

// The mirror of WriteHeartsRecord; an offset changed in one must change in the other. It needs
// kHeartsRecordSize readable bytes and takes values as they come, even ones out of range.
HeartsRecord ReadHeartsRecord(const uint8_t *in) {
  HeartsRecord r;
  r.gamesStarted = Get32(in);
  r.handNumber = Get32(in + 4);
  r.trick = static_cast<int8_t>(in[8]), r.dealer = static_cast<int8_t>(in[9]);
  r.leader = static_cast<int8_t>(in[10]), r.passDirection = static_cast<int8_t>(in[11]);
  for (int f = 0; f < kHeartsFlagCount; f++)
    r.flags[f] = in[12 + f];
  for (int p = 0; p < HEARTS_NUM_PLAYERS; p++)
    for (int i = 0; i < 3; i++)
      r.passedCards[p][i] = Get16(in + 24 + 6 * p + 2 * i);
  for (int t = 0; t < HEARTS_NUM_TRICKS; t++) {
    const uint8_t *q = in + kTricksAt + 12 * t;
    r.tricks[t].leader = static_cast<int32_t>(Get32(q));
    for (int p = 0; p < HEARTS_NUM_PLAYERS; p++)
      r.tricks[t].cards[p] = Get16(q + 4 + 2 * p);
  }
  for (int p = 0; p < HEARTS_NUM_PLAYERS; p++) {
    HeartsSeatRecord &s = r.seats[p];
    const uint8_t *q = in + kSeatsAt + kSeatSize * p;
    s.score = static_cast<int32_t>(Get32(q));
    for (int i = 0; i < 3; i++)
      s.toPass[i] = Get16(q + 4 + 2 * i);
    s.passed = q[10];
    s.played = Get16(q + 12);
    for (int i = 0; i < HEARTS_HAND_SIZE; i++)
      s.hand[i] = Get16(q + 14 + 2 * i);
    s.moonShooter = static_cast<int32_t>(Get32(q + 40));
  }
  return r;
}

bool CheckHeartsRecord(const uint8_t *in, size_t size, std::string *why) {
  // Must come before the record is read, which tests neither the pointer nor the length.
  if (!in || size < static_cast<size_t>(kHeartsRecordSize))
    return Fail(why, "the record is cut short");
  const HeartsRecord r = ReadHeartsRecord(in);
  // CheckPlay uses the leader to index seats, so a value outside 0..3 has to end here.
  if (r.dealer < 0 || r.dealer > 3 || r.leader < 0 || r.leader > 3)
    return Fail(why, "the dealer or leader is not a seat");
  if (r.trick < 0 || r.trick > 14)
    return Fail(why, "the trick number is out of range");
  if (r.passDirection < 0 || r.passDirection > 3)
    return Fail(why, "the pass direction is out of range");
  // CheckPlay also adds the hand-scored flag to the number of hands, which needs it to be 0 or 1.
  for (int f = 0; f < kHeartsFlagCount; f++)
    if (r.flags[f] > 1)
      return Fail(why, "a flag is neither 0 nor 1");
  // Passed cards are left out of the count of the deck below, because after the exchange the same
  // cards are also with the seats that received them.
  for (int p = 0; p < HEARTS_NUM_PLAYERS; p++)
    if (!CheckCards(r.passedCards[p], 3, false, "the passed cards", why))
      return false;
  for (const HeartsTrickRecord &t : r.tricks) {
    if (t.leader < -1 || t.leader > 3)
      return Fail(why, "a trick's leader is not a seat");
    if (!CheckCards(t.cards, HEARTS_NUM_PLAYERS, false, "a trick", why))
      return false;
  }
  // Indexed directly by suit 1..4 and rank 2..14; row 0 and columns 0 and 1 stay unused.
  bool seen[5][15] = {};
  auto once = [&](Card c) {
    if (c == EMPTY_CARD)
      return true;
    bool &s = seen[GetCardSuit(c)][GetCardRank(c)];
    // True the first time a card comes, marking it on the way, and false the second time. Empty
    // cards have returned above, as they may repeat.
    return !s && (s = true);
  };
  for (const HeartsSeatRecord &s : r.seats) {
    if (s.score < 0 || s.score > kHeartsHighestScore)
      return Fail(why, "a score is beyond any a game reaches");
    if (s.passed > 1)
      return Fail(why, "a seat's passed flag is neither 0 nor 1");
    if (s.moonShooter < -1 || s.moonShooter > 3)
      return Fail(why, "a moon shooter is not a seat");
    // Must precede the calls of once below, which index the table with each card's suit and rank.
    if (!CheckCards(s.hand, HEARTS_HAND_SIZE, true, "a hand", why) || !CheckCards(s.toPass, 3, true, "the cards to pass", why) ||
        !CheckCards(&s.played, 1, false, "the card played", why))
      return false;
    for (Card c : s.hand)
      if (!once(c))
        return Fail(why, "a card is held twice");
    for (Card c : s.toPass)
      if (!once(c))
        return Fail(why, "a card is held twice");
    if (!once(s.played))
      return Fail(why, "a card is held twice");
  }
  // Before the deal (trick 0) no card may be out yet. Otherwise each of the 52 cards is held,
  // to pass, on the table or in a finished trick, and only once, but that a claim (trick 14)
  // leaves the claimed cards in the hands as well as in their tricks.
  bool held = false;
  for (int suit = 1; suit <= 4; suit++)
    for (int rank = 2; rank <= 14; rank++)
      held = held || seen[suit][rank];
  // Without this way out an undealt record would fail the search for missing cards below.
  if (r.trick == 0 && !held)
    return CheckPlay(r, why);
  const int finished = r.trick > HEARTS_NUM_TRICKS ? HEARTS_NUM_TRICKS : r.trick > 0 ? r.trick - 1 : 0;
  bool inTrick[5][15] = {};
  for (int t = 0; t < finished; t++)
    for (Card c : r.tricks[t].cards) {
      // Skipped here because it has no suit or rank to index with; CheckPlay refuses a finished
      // trick with an empty slot.
      if (c == EMPTY_CARD)
        continue;
      bool &in = inTrick[GetCardSuit(c)][GetCardRank(c)];
      // The same card in two tricks is refused at any time; one both held and in a trick passes at
      // trick 14 alone.
      if (in || (seen[GetCardSuit(c)][GetCardRank(c)] && r.trick != 14))
        return Fail(why, "a card is played twice");
      in = true;
    }
  // In trick 5, for example, 16 cards lie in finished tricks and the other 36 must be with the
  // seats.
  for (int suit = 1; suit <= 4; suit++)
    for (int rank = 2; rank <= 14; rank++)
      if (!seen[suit][rank] && !inTrick[suit][rank])
        return Fail(why, "a card of the deck is missing");
  return CheckPlay(r, why);
}

bool CheckHeartsSaveData(const uint8_t *blob, size_t size, std::string *why) {
  if (!blob || size < static_cast<size_t>(kHeartsSaveSize))
    return Fail(why, "the saved game is cut short");
  // The live record comes first and the hand-start copy right after it. Both must pass before
  // either is read for the comparison below.
  if (!CheckHeartsRecord(blob, kHeartsRecordSize, why) || !CheckHeartsRecord(blob + kHeartsRecordSize, kHeartsRecordSize, why))
    return false;
  // Once the pass is under way the review rebuilds the hand from the copy: the copy holds
  // this hand as dealt, and the dealt hands with the pass give every seat's cards.
  const HeartsRecord live = ReadHeartsRecord(blob), start = ReadHeartsRecord(blob + kHeartsRecordSize);
  // Before the exchange the copy need not match the live hand, so two sound records are enough.
  if (!live.flags[kPassExchangeStarted])
    return true;
  if (start.gamesStarted != live.gamesStarted || start.handNumber != live.handNumber || start.trick != 1 ||
      start.passDirection != live.passDirection || start.flags[kHandScored])
    return Fail(why, "the hand-start copy is not of this hand");
  for (int p = 0; p < HEARTS_NUM_PLAYERS; p++) {
    const HeartsSeatRecord &s = start.seats[p];
    // Thirteen cards in hand also mean that none has been set aside to pass, by the hand size rule
    // of CheckPlay.
    if (CountCards(s.hand, HEARTS_HAND_SIZE) != HEARTS_HAND_SIZE || s.played != EMPTY_CARD)
      return Fail(why, "the hand-start copy is not of this hand");
    uint64_t dealt = 0;
    for (Card c : s.hand)
      dealt |= uint64_t{1} << CardIndex(c);
    // Works out what the seat should have: its dealt cards, less the three it gave, plus the three
    // it received. In a hand that holds this stays the dealt hand.
    uint64_t expected = dealt;
    if (live.passDirection != 3) {
      for (Card c : live.passedCards[p]) {
        // Without this test, clearing a bit that is not set would go unnoticed.
        if (!(dealt & (uint64_t{1} << CardIndex(c))))
          return Fail(why, "a passed card was not in the seat's dealt hand");
        expected &= ~(uint64_t{1} << CardIndex(c));
      }
      for (Card c : live.passedCards[PassSource(live.passDirection, p)])
        expected |= uint64_t{1} << CardIndex(c);
    }
    // Compares whole sets, so a missing card and an extra one are both found, however many tricks
    // have been played since the pass.
    if (SeatCards(live, p) != expected)
      return Fail(why, "a seat's cards are not its dealt hand after the pass");
  }
  return true;
}
