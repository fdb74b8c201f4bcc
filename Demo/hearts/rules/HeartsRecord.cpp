#include "Demo/hearts/rules/HeartsRecord.h"

#include <cstring>

namespace {
constexpr int kTricksAt = 48, kSeatsAt = 204, kSeatSize = 44;

void Put16(uint8_t *p, uint32_t v) { p[0] = v & 0xFF, p[1] = (v >> 8) & 0xFF; }
void Put32(uint8_t *p, uint32_t v) { Put16(p, v & 0xFFFF), Put16(p + 2, v >> 16); }
uint16_t Get16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Get32(const uint8_t *p) { return Get16(p) | static_cast<uint32_t>(Get16(p + 2)) << 16; }

bool ValidCard(Card c) { return c == EMPTY_CARD || (GetCardRank(c) >= 2 && GetCardRank(c) <= 14 && GetCardSuit(c) >= 1 && GetCardSuit(c) <= 4); }

bool Fail(std::string *why, const std::string &text) {
  if (why)
    *why = text;
  return false;
}

// Every card valid; a filled slot after an empty one breaks the packing.
bool CheckCards(const Card *cards, int n, bool packed, const char *what, std::string *why) {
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
} // namespace

void WriteHeartsRecord(const HeartsRecord &r, uint8_t *out) {
  std::memset(out, 0, kHeartsRecordSize);
  Put32(out, r.gamesStarted);
  Put32(out + 4, r.handNumber);
  out[8] = static_cast<uint8_t>(r.trick), out[9] = static_cast<uint8_t>(r.dealer);
  out[10] = static_cast<uint8_t>(r.leader), out[11] = static_cast<uint8_t>(r.passDirection);
  for (int f = 0; f < kHeartsFlagCount; f++)
    out[12 + f] = r.flags[f];
  for (int p = 0; p < HEARTS_NUM_PLAYERS; p++)
    for (int i = 0; i < 3; i++)
      Put16(out + 24 + 6 * p + 2 * i, r.passedCards[p][i]);
  for (int t = 0; t < HEARTS_NUM_TRICKS; t++) {
    uint8_t *q = out + kTricksAt + 12 * t;
    Put32(q, static_cast<uint32_t>(r.tricks[t].leader));
    for (int p = 0; p < HEARTS_NUM_PLAYERS; p++)
      Put16(q + 4 + 2 * p, r.tricks[t].cards[p]);
  }
  for (int p = 0; p < HEARTS_NUM_PLAYERS; p++) {
    const HeartsSeatRecord &s = r.seats[p];
    uint8_t *q = out + kSeatsAt + kSeatSize * p;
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
  if (!in || size < static_cast<size_t>(kHeartsRecordSize))
    return Fail(why, "the record is cut short");
  const HeartsRecord r = ReadHeartsRecord(in);
  if (r.dealer < 0 || r.dealer > 3 || r.leader < 0 || r.leader > 3)
    return Fail(why, "the dealer or leader is not a seat");
  if (r.trick < 0 || r.trick > 14)
    return Fail(why, "the trick number is out of range");
  if (r.passDirection < 0 || r.passDirection > 3)
    return Fail(why, "the pass direction is out of range");
  for (int f = 0; f < kHeartsFlagCount; f++)
    if (r.flags[f] > 1)
      return Fail(why, "a flag is neither 0 nor 1");
  for (int p = 0; p < HEARTS_NUM_PLAYERS; p++)
    if (!CheckCards(r.passedCards[p], 3, false, "the passed cards", why))
      return false;
  for (const HeartsTrickRecord &t : r.tricks) {
    if (t.leader < -1 || t.leader > 3)
      return Fail(why, "a trick's leader is not a seat");
    if (!CheckCards(t.cards, HEARTS_NUM_PLAYERS, false, "a trick", why))
      return false;
  }
  bool seen[5][15] = {};
  auto once = [&](Card c) {
    if (c == EMPTY_CARD)
      return true;
    bool &s = seen[GetCardSuit(c)][GetCardRank(c)];
    return !s && (s = true);
  };
  for (const HeartsSeatRecord &s : r.seats) {
    if (s.score < 0 || s.score > kHeartsHighestScore)
      return Fail(why, "a score is beyond any a game reaches");
    if (s.passed > 1)
      return Fail(why, "a seat's passed flag is neither 0 nor 1");
    if (s.moonShooter < -1 || s.moonShooter > 3)
      return Fail(why, "a moon shooter is not a seat");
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
  if (r.trick == 0 && !held)
    return true;
  const int finished = r.trick > HEARTS_NUM_TRICKS ? HEARTS_NUM_TRICKS : r.trick > 0 ? r.trick - 1 : 0;
  bool inTrick[5][15] = {};
  for (int t = 0; t < finished; t++)
    for (Card c : r.tricks[t].cards) {
      if (c == EMPTY_CARD)
        continue;
      bool &in = inTrick[GetCardSuit(c)][GetCardRank(c)];
      if (in || (seen[GetCardSuit(c)][GetCardRank(c)] && r.trick != 14))
        return Fail(why, "a card is played twice");
      in = true;
    }
  for (int suit = 1; suit <= 4; suit++)
    for (int rank = 2; rank <= 14; rank++)
      if (!seen[suit][rank] && !inTrick[suit][rank])
        return Fail(why, "a card of the deck is missing");
  return true;
}

bool CheckHeartsSaveData(const uint8_t *blob, size_t size, std::string *why) {
  if (!blob || size < static_cast<size_t>(kHeartsSaveSize))
    return Fail(why, "the saved game is cut short");
  return CheckHeartsRecord(blob, kHeartsRecordSize, why) && CheckHeartsRecord(blob + kHeartsRecordSize, kHeartsRecordSize, why);
}
