/*
 * Keeps one Hearts hand in the record r_ and answers rule questions from it. NewGame picks a
 * dealer and calls NewHand, which empties seats and tricks and settles the pass direction. Whose
 * turn it is gets derived, not stored: it follows from the leader, the passed flags and the cards
 * lying in front of the seats. RecordTrick copies those cards into the trick table, from which
 * broken hearts, voids and points are worked out again on each call. Bad input is reported through
 * Fault, after which the method goes on with its own fallback.
 */
#include "Demo/hearts/rules/HeartsState.h"
#include "Demo/hearts/rules/HeartsAI.h"
#include "Demo/hearts/rules/HeartsHost.h"
#include "Demo/hearts/rules/HeartsOptions.h"
#include "common/FormatConversions.h"
#include "common/SaturatingAdd.h"

#include <cstdio>

namespace {
constexpr Card kQueenOfSpades = MakeCard(QUEEN, SPADES);
constexpr Card kTwoOfClubs = MakeCard(TWO, CLUBS);
constexpr const char *kUnit = "Demo/heartsstate";

bool BreaksHearts(Card c, bool queenBreaks) { return GetCardSuit(c) == HEARTS || (queenBreaks && c == kQueenOfSpades); }
} // namespace

HeartsState::HeartsState(HeartsHost *host) : host_(host) { WriteDefaultHeartsOptions(defaults_); }

// Asks the host on each call. With no host or no block, both reads and writes land in defaults_,
// so the setters still work within this object.
uint8_t *HeartsState::opt() const {
  uint8_t *block = host_ ? host_->Options() : nullptr;
  return block ? block : defaults_;
}

void HeartsState::Fault(const char *expression, int line) const {
  if (host_)
    host_->Assert(expression, kUnit, line);
}

int HeartsState::GetPassMode() const { return ReadOptionInt(opt(), kPassModeAt); }
void HeartsState::SetPassMode(int v) { WriteOptionInt(opt(), kPassModeAt, v); }
int HeartsState::GetSkillLevel() const { return ReadOptionInt(opt(), kSkillLevelAt); }
void HeartsState::SetSkillLevel(int v) { WriteOptionInt(opt(), kSkillLevelAt, v); }

bool HeartsState::IsPlayerHuman(int p) const { return host_ && host_->IsHuman(p); }

void HeartsState::Init() { r_.gamesStarted = 0; }

void HeartsState::NewGame() {
  // A running count across games; Init is what sets it back to zero.
  CountUp(r_.gamesStarted);
  r_.handNumber = 1;
  r_.dealer = static_cast<int8_t>(host_ ? host_->Random(4) : 0);
  r_.leader = static_cast<int8_t>(GetNextPlayer(r_.dealer));
  // 3 is the value just before 0 in the rotation, so a rotating first hand gets (3 + 1) % 4 = 0.
  r_.passDirection = 3;
  for (HeartsSeatRecord &s : r_.seats)
    s.score = 0;
  r_.flags[kHandScored] = r_.flags[kGameEndRecorded] = r_.flags[kStandingsShown] = 0;
  NewHand();
}

// Deals nothing: hands are left empty and the trick number 0, which RecordTrick refuses, so a
// caller must deal and move on to trick 1. Dealer, leader, scores and hand number stay as they
// were.
void HeartsState::NewHand() {
  for (int p = 0; p < HEARTS_NUM_PLAYERS; p++) {
    HeartsSeatRecord &s = r_.seats[p];
    s.passed = 0;
    for (int i = 0; i < 3; i++)
      s.toPass[i] = r_.passedCards[p][i] = EMPTY_CARD;
    for (Card &c : s.hand)
      c = EMPTY_CARD;
  }
  for (HeartsTrickRecord &t : r_.tricks)
    t = HeartsTrickRecord{};
  // The moonShooter marks are reset here only when no AI is attached.
  if (ai_)
    ai_->NewHand();
  else
    for (HeartsSeatRecord &s : r_.seats)
      s.moonShooter = -1;
  const int mode = GetPassMode();
  // Mode 2 never passes, mode 0 passes to seat p + 1 each hand, and other modes rotate through 0,
  // 1, 2 and 3, so one hand in four has no pass.
  r_.passDirection = static_cast<int8_t>(mode == 2 ? 3 : mode == 0 ? 0 : GetNextPassDirection());
  // Without a pass the flags must be set at once, or GetCurrentPlayer would keep naming a seat
  // that still has to pass.
  if (r_.passDirection == 3)
    for (HeartsSeatRecord &s : r_.seats)
      s.passed = 1;
  r_.flags[kClaimOffered] = r_.flags[kPassExchangeStarted] = r_.flags[kTrickPauseDone] = 0;
  r_.flags[kSweepStarted] = r_.flags[kPassDelayDone] = r_.flags[kPlayDelayDone] = 0;
  r_.trick = 0;
  ClearTrick();
  // This copy has the right settings but empty hands. It has to be taken again after the deal for
  // RewindToTrick to have cards to restore.
  handStart_ = r_;
}

int HeartsState::GetNextPassDirection() const { return (r_.passDirection + 1) % 4; }

void HeartsState::ClearTrick() {
  for (HeartsSeatRecord &s : r_.seats)
    s.played = EMPTY_CARD;
}

// Only copies: the trick number and the played cards stay. Call it before ClearTrick, or the cards
// are lost, and advance the trick number afterwards, since the counting methods look only at
// tricks below r_.trick.
void HeartsState::RecordTrick() {
  if (r_.trick < 1 || r_.trick > HEARTS_NUM_TRICKS) {
    Fault("false", __LINE__);
    return;
  }
  HeartsTrickRecord &t = r_.tricks[r_.trick - 1];
  t.leader = r_.leader;
  for (int p = 0; p < HEARTS_NUM_PLAYERS; p++)
    t.cards[p] = r_.seats[p].played;
}

bool HeartsState::HoldsCard(int p, Card c) const { return c != EMPTY_CARD && FindCard(r_.seats[p].hand, HEARTS_HAND_SIZE, GetCardRank(c), GetCardSuit(c)) != -1; }

// Does not test legality, so ask IsLegalPlay first. A wrong turn or a second card is reported, yet
// the card is still played. Setting played is what passes the turn on.
void HeartsState::PlayCard(int p, Card card) {
  p = CheckSeat(p);
  if (p != GetCurrentPlayer())
    Fault("p == GetCurrentPlayer()", __LINE__);
  if (GetPlayerCardPlayed(p) != EMPTY_CARD)
    Fault("GetPlayerCardPlayed(p) == EMPTY_CARD", __LINE__);
  RemoveCard(r_.seats[p].hand, HEARTS_HAND_SIZE, card);
  r_.seats[p].played = card;
  if (!ai_)
    return;
  // Runs after the card has left the hand, so the AI seats judge the position as it stands after
  // the play. The seat that played is left out.
  for (int o = 0; o < HEARTS_NUM_PLAYERS; o++)
    if (o != p && IsPlayerAI(o))
      ai_->UpdateShootTheMoon(o, p, GetSkillLevel());
}

void HeartsState::SortHand(int p) { SortCardsBySuitOrder(r_.seats[p].hand, HEARTS_HAND_SIZE, 3); }

void HeartsState::AddCardToPass(int p, Card card) {
  p = CheckSeat(p);
  HeartsSeatRecord &s = r_.seats[p];
  // A filled third slot is taken to mean that three cards are already chosen.
  if (card == EMPTY_CARD || card == CARD_BACK || IsCardToPass(p, card) || s.toPass[2] != EMPTY_CARD || !HoldsCard(p, card)) {
    Fault("false", __LINE__);
    return;
  }
  // A chosen card leaves the hand, so it lies in either hand or toPass. ExchangePassedCards relies
  // on this.
  RemoveCard(s.hand, HEARTS_HAND_SIZE, card);
  AddCard(s.toPass, 3, card);
}

void HeartsState::RemoveCardToPass(int p, Card card) {
  p = CheckSeat(p);
  HeartsSeatRecord &s = r_.seats[p];
  if (card == EMPTY_CARD || !IsCardToPass(p, card)) {
    Fault("false", __LINE__);
    return;
  }
  RemoveCard(s.toPass, 3, card);
  AddCard(s.hand, HEARTS_HAND_SIZE, card);
  SortHand(p);
}

bool HeartsState::IsCardToPass(int p, Card card) const {
  return card != EMPTY_CARD && FindCard(r_.seats[p].toPass, 3, GetCardRank(card), GetCardSuit(card)) != -1;
}

// Seat 3 passes to seat 0 in direction 0, to seat 2 in direction 1 and to seat 1 in direction 2.
// Direction 3 has no target, so ask only on hands with a pass.
int HeartsState::GetPassTarget(int p) {
  switch (r_.passDirection) {
  case 0: return (p + 1) % 4;
  case 1: return (p + 3) % 4;
  case 2: return (p + 2) % 4;
  default: Fault("FALSE", __LINE__); return p;
  }
}

// Receivers can be filled one after another because outgoing cards already sit in toPass: a card
// just received cannot be passed on again.
void HeartsState::ExchangePassedCards() {
  for (int p = 0; p < HEARTS_NUM_PLAYERS; p++) {
    const int target = GetPassTarget(p);
    HeartsSeatRecord &s = r_.seats[p];
    for (int i = 0; i < 3; i++) {
      if (s.toPass[i] != EMPTY_CARD)
        AddCard(r_.seats[target].hand, HEARTS_HAND_SIZE, s.toPass[i]);
      // The giver's cards are kept under the giver's seat, where RewindToTrick finds them to
      // replay the pass.
      r_.passedCards[p][i] = s.toPass[i];
      s.toPass[i] = EMPTY_CARD;
    }
    SortHand(target);
    s.passed = 1;
  }
}

// Searches the seats in turn order from the leader. A trick number above 13 means that the hand is
// over, as ClaimRemainingTricks marks it, so nobody is left to act.
int HeartsState::GetNextPlayerToPass() const {
  if (r_.trick > 13)
    return -1;
  for (int i = 0, p = r_.leader; i < 4; i++, p = GetNextPlayer(p))
    if (p >= 0 && p < 4 && !r_.seats[p].passed)
      return p;
  return -1;
}

int HeartsState::GetNextPlayerToPlay() const {
  if (r_.trick > 13)
    return -1;
  for (int i = 0, p = r_.leader; i < 4; i++, p = GetNextPlayer(p))
    if (p >= 0 && p < 4 && r_.seats[p].played == EMPTY_CARD)
      return p;
  return -1;
}

// Passing comes before play. The result is -1 once all four cards of a trick are down or the hand
// is over.
int HeartsState::GetCurrentPlayer() const {
  const int p = GetNextPlayerToPass();
  return p != -1 ? p : GetNextPlayerToPlay();
}

bool HeartsState::IsCurrentPlayerHuman() {
  const int p = GetCurrentPlayer();
  if (p == -1) {
    Fault("false", __LINE__);
    return false;
  }
  return IsPlayerHuman(p);
}

// Follows the played cards from the leader up to the first gap. With leader 2 and cards from seats
// 2, 3 and 0, the answer is 0.
int HeartsState::GetLastPlayerToPlay() {
  int p = r_.leader, last = -1;
  if (GetPlayerCardPlayed(p) == EMPTY_CARD) {
    Fault("GetPlayerCardPlayed(p) != EMPTY_CARD", __LINE__);
    return p;
  }
  for (int i = 0; i < 4 && GetPlayerCardPlayed(p) != EMPTY_CARD; i++, p = GetNextPlayer(p))
    last = p;
  return last;
}

// An invalid seat becomes seat 0, so callers can index the record with the result.
int HeartsState::CheckSeat(int p) {
  if (p >= 0 && p < HEARTS_NUM_PLAYERS)
    return p;
  Fault("false", __LINE__);
  return 0;
}

// Same fallback as CheckSeat, but no report is made while the settings dialog is open.
int HeartsState::CheckSeatQuietly(int p) {
  if (p >= 0 && p < HEARTS_NUM_PLAYERS)
    return p;
  if (!(host_ && host_->IsSettingsDialogOpen()))
    Fault("false", __LINE__);
  return 0;
}

// A hold hand sets every passed flag at the deal, so there only a card played counts.
bool HeartsState::IsNothingPlayedYet() {
  // Trick numbers 0 and 1 both count as the start. A review, a later hand or a later trick answers
  // no at once.
  if ((host_ && host_->IsReviewing()) || r_.handNumber != 1 || r_.trick > 1)
    return false;
  for (int p = 0; p < HEARTS_NUM_PLAYERS; p++)
    if (r_.seats[p].played != EMPTY_CARD || (IsPlayerHuman(p) && r_.seats[p].passed && r_.passDirection != 3))
      return false;
  return true;
}

// On refusal reason gets 1 for leading an unbroken heart, 2 for not following suit, 3 for a heart
// on the first trick, 4 for the queen of spades there, and 5 for not leading the two of clubs.
// Invalid input also returns false but leaves reason at 0. A null reason is allowed.
bool HeartsState::IsLegalPlay(int p, Card card, int *reason) {
  if (reason)
    *reason = 0;
  if (p < 0 || p > 3 || p != GetCurrentPlayer() || card == EMPTY_CARD || card == CARD_BACK || !HoldsCard(p, card)) {
    Fault("false", __LINE__);
    return false;
  }
  auto refuse = [reason](int why) {
    if (reason)
      *reason = why;
    return false;
  };
  const Card *hand = r_.seats[p].hand;
  const int hearts = CountPlainCards(hand, HEARTS_HAND_SIZE, HEARTS);
  const int total = CountPlainCards(hand, HEARTS_HAND_SIZE, ANY_SUIT);
  if (p == r_.leader) {
    if (r_.trick == 1 && GetTwoOfClubsLeads() && card != kTwoOfClubs)
      return refuse(5);
    if (!WereHeartsBrokenBefore(r_.trick)) {
      // A heart lead is refused only while another suit is held: 4 hearts among 4 cards may be
      // led, 4 among 6 may not.
      if (GetCardSuit(card) == HEARTS && hearts < total)
        return refuse(1);
      // The queen may be led here only if the rest of the hand is hearts: 12 hearts and the queen
      // give 12 + 1 = 13, which is not below 13.
      if (r_.trick == 1 && card == kQueenOfSpades && hearts + 1 < total)
        return refuse(4);
    }
    return true;
  }
  const Card led = GetPlayerCardPlayed(r_.leader);
  if (led == EMPTY_CARD) {
    Fault("false", __LINE__);
    return false;
  }
  const int ledSuit = GetCardSuit(led);
  if (GetCardSuit(card) == ledSuit)
    return true;
  // Past this test the player has no card of the led suit, so only the first-trick limits remain.
  if (HasCard(hand, HEARTS_HAND_SIZE, ANY_RANK, ledSuit))
    return refuse(2);
  if (r_.trick == 1 && !GetPointsOnFirstTrick()) {
    // Here safe counts the hand's point cards. With 5 hearts and the queen in 13 cards, 6 is below
    // 13, so a pointless card exists and must be used; if all are point cards, any may go.
    const int safe = hearts + (HoldsCard(p, kQueenOfSpades) ? 1 : 0);
    if (safe < total) {
      if (GetCardSuit(card) == HEARTS)
        return refuse(3);
      if (card == kQueenOfSpades)
        return refuse(4);
    }
  }
  return true;
}

// Searches the hands as they are now, so ask after the pass, which can move the two of clubs. It
// returns the seat without storing it as leader.
int HeartsState::GetFirstLeader() {
  if (GetTwoOfClubsLeads()) {
    for (int p = 0; p < HEARTS_NUM_PLAYERS; p++)
      if (HoldsCard(p, kTwoOfClubs))
        return p;
    Fault("false", __LINE__);
  }
  return GetNextPlayer(r_.dealer);
}

// The cards are indexed by seat, not by order of play: with leader 1 the seats compared are 2, 3
// and 0. Empty seats are skipped, so an unfinished trick gives its winner so far.
int HeartsState::GetTrickWinner(int leader, const Card cards[HEARTS_NUM_PLAYERS]) {
  if (leader < 0 || leader > 3 || cards[leader] == EMPTY_CARD) {
    Fault("false", __LINE__);
    return -1;
  }
  int best = leader;
  const int led = GetCardSuit(cards[leader]);
  for (int i = 1, p = GetNextPlayer(leader); i < 4; i++, p = GetNextPlayer(p))
    if (cards[p] != EMPTY_CARD && CardBeats(cards[p], cards[best], led))
      best = p;
  return best;
}

int HeartsState::GetCurrentTrickWinner() {
  if (GetPlayerCardPlayed(r_.leader) == EMPTY_CARD) {
    Fault("false", __LINE__);
    return r_.leader;
  }
  Card cards[4];
  for (int p = 0; p < 4; p++)
    cards[p] = r_.seats[p].played;
  return GetTrickWinner(r_.leader, cards);
}

// The given trick itself is not counted, so trick 1 always gives false. Discarded hearts count as
// much as led ones.
bool HeartsState::WereHeartsBrokenBefore(int trick) const {
  const bool queen = GetQueenBreaksHearts();
  for (int t = 1; t < trick && t <= HEARTS_NUM_TRICKS; t++)
    for (Card c : r_.tricks[t - 1].cards)
      if (BreaksHearts(c, queen))
        return true;
  return false;
}

// True only when this very trick did the breaking; if an earlier one had, the answer is false.
bool HeartsState::AreHeartsBrokenThisTrick() const {
  if (WereHeartsBrokenBefore(r_.trick))
    return false;
  for (const HeartsSeatRecord &s : r_.seats)
    if (BreaksHearts(s.played, GetQueenBreaksHearts()))
      return true;
  return false;
}

bool HeartsState::AreHeartsBroken(bool includeCurrent) const {
  return WereHeartsBrokenBefore(r_.trick) || (includeCurrent && AreHeartsBrokenThisTrick());
}

// Cards of the trick in progress are not counted. A wildcard argument is reported, but the count
// still runs.
bool HeartsState::HasCardBeenPlayed(int rank, int suit) {
  if (rank == ANY_RANK)
    Fault("rank != ANY_RANK", __LINE__);
  if (suit == ANY_SUIT)
    Fault("suit != ANY_SUIT", __LINE__);
  return CountCardsPlayed(suit, rank, rank) > 0;
}

// Both rank limits are included, and 13 is the last trick read even when the trick number is 14.
int HeartsState::CountCardsPlayed(int suit, int low, int high) const {
  int n = 0;
  for (int t = 1; t < r_.trick && t <= HEARTS_NUM_TRICKS; t++)
    for (Card c : r_.tricks[t - 1].cards)
      if (c != EMPTY_CARD && GetCardSuit(c) == suit && GetCardRank(c) >= low && GetCardRank(c) <= high)
        n++;
  return n;
}

bool HeartsState::TrickShowsVoid(int trick, int p, int suit, int leader, const Card cards[HEARTS_NUM_PLAYERS]) const {
  if (leader < 0 || leader > 3 || cards[leader] == EMPTY_CARD)
    return false;
  // Hearts may be led before they are broken only from a hand of nothing but hearts, so such a
  // lead shows the leader void in the three other suits.
  if (p == leader)
    return !WereHeartsBrokenBefore(trick) && GetCardSuit(cards[leader]) == HEARTS && suit != HEARTS && suit >= CLUBS && suit <= SPADES;
  return cards[p] != EMPTY_CARD && GetCardSuit(cards[leader]) == suit && GetCardSuit(cards[p]) != suit;
}

bool HeartsState::IsKnownVoid(int p, int suit) const {
  for (int t = 1; t < r_.trick && t <= HEARTS_NUM_TRICKS; t++)
    if (TrickShowsVoid(t, p, suit, r_.tricks[t - 1].leader, r_.tricks[t - 1].cards))
      return true;
  if (r_.trick < 1 || r_.trick > HEARTS_NUM_TRICKS)
    return false;
  // The current trick has no record yet, so its cards are gathered from the seats.
  Card cards[4];
  for (int q = 0; q < 4; q++)
    cards[q] = r_.seats[q].played;
  return TrickShowsVoid(r_.trick, p, suit, r_.leader, cards);
}

// Includes the given trick, which must already lie behind the current one.
bool HeartsState::WasKnownVoidByTrick(int trick, int p, int suit) {
  if (trick >= r_.trick) {
    Fault("false", __LINE__);
    return false;
  }
  for (int t = 1; t <= trick && t <= HEARTS_NUM_TRICKS; t++)
    if (TrickShowsVoid(t, p, suit, r_.tricks[t - 1].leader, r_.tricks[t - 1].cards))
      return true;
  return false;
}

// Uses only what the play has shown, not the hidden hands: a seen void, or all 13 cards of the
// suit in earlier tricks.
bool HeartsState::IsOutOfSuit(int p, int suit) const { return IsKnownVoid(p, suit) || CountSuitPlayed(suit) == 13; }

// Compares each card with the other three hands as if it were led. The first empty slot ends the
// scan, so hands must be packed to the front; an empty hand counts as all winners.
bool HeartsState::HoldsAllWinners(int p) const {
  for (Card c : r_.seats[p].hand) {
    if (c == EMPTY_CARD)
      break;
    for (int q = 0; q < 4; q++)
      if (q != p)
        for (Card d : r_.seats[q].hand)
          if (d != EMPTY_CARD && CardBeats(d, c, GetCardSuit(c)))
            return false;
  }
  return true;
}

bool HeartsState::CanClaimRemainingTricks(int p) const {
  // The seat range is tested first because the later terms index by p, and the search through the
  // hands comes last. Claims are open in tricks 6 to 12, to a leader who has not yet led.
  return p >= 0 && p < 4 && GetAutoFinish() && p == r_.leader && r_.seats[p].played == EMPTY_CARD && r_.trick >= 6 && r_.trick < 13 &&
         HoldsAllWinners(p);
}

// Writes out the rest of the hand as if p led and won each trick, working on copies so the seats
// keep their cards. It does not check that the claim holds; CanClaimRemainingTricks must do so
// first.
void HeartsState::ClaimRemainingTricks(int p) {
  p = CheckSeat(p);
  Card hands[4][HEARTS_HAND_SIZE];
  for (int q = 0; q < 4; q++)
    for (int i = 0; i < HEARTS_HAND_SIZE; i++)
      hands[q][i] = r_.seats[q].hand[i];
  int next = r_.trick;
  // 14 marks the hand as over and lets the loops over earlier tricks reach all 13. The old number
  // is kept in next: a claim at trick 10 fills indexes 9 to 12.
  r_.trick = 14;
  for (int suit = CLUBS; suit <= SPADES; suit++) {
    for (int at; (at = FindCard(hands[p], HEARTS_HAND_SIZE, ANY_RANK, suit)) != -1;) {
      if (next < 1 || next > HEARTS_NUM_TRICKS) {
        Fault("false", __LINE__);
        return;
      }
      HeartsTrickRecord &t = r_.tricks[next++ - 1];
      t.leader = p;
      t.cards[p] = hands[p][at];
      RemoveCard(hands[p], HEARTS_HAND_SIZE, t.cards[p]);
      for (int q = 0; q < 4; q++) {
        if (q == p)
          continue;
        // The others follow suit where they can and otherwise give up whatever card is found
        // first.
        int i = FindCard(hands[q], HEARTS_HAND_SIZE, ANY_RANK, suit);
        if (i == -1)
          i = FindCard(hands[q], HEARTS_HAND_SIZE, ANY_RANK, ANY_SUIT);
        const Card c = i == -1 ? EMPTY_CARD : hands[q][i];
        if (c == EMPTY_CARD)
          Fault("card != EMPTY_CARD", __LINE__);
        t.cards[q] = c;
        RemoveCard(hands[q], HEARTS_HAND_SIZE, c);
      }
    }
  }
}

// A full deck is worth 26: 13 hearts at one point each and 13 for the queen of spades.
int HeartsState::GetCardPoints(Card card) {
  if (card == kQueenOfSpades)
    return 13;
  return card != EMPTY_CARD && card != CARD_BACK && GetCardSuit(card) == HEARTS ? 1 : 0;
}

// Returns the winning seat, or -1 for a bad trick. Both text and points may be null.
int HeartsState::ScoreTrick(int trick, char *text, size_t textSize, int *points) {
  if (trick < 1 || trick > HEARTS_NUM_TRICKS) {
    Fault("false", __LINE__);
    return -1;
  }
  const HeartsTrickRecord &t = r_.tricks[trick - 1];
  int sum = 0;
  for (Card c : t.cards)
    sum += GetCardPoints(c);
  const int winner = GetTrickWinner(t.leader, t.cards);
  if (points)
    *points = sum;
  if (text && textSize > 0) {
    text[0] = 0;
    const std::string format = host_ ? host_->Text(3103020) : std::string();
    // The format comes from the host's texts, so its conversions must match two strings and a
    // number before snprintf uses it; otherwise text stays empty.
    if (winner != -1 && FormatHasConversions(format.c_str(), "ssd"))
      std::snprintf(text, textSize, format.c_str(), host_->PlayerName(t.leader).c_str(), host_->PlayerName(winner).c_str(), sum);
  }
  return winner;
}

int HeartsState::GetPointsTaken(int p) const {
  int sum = 0;
  for (int t = 1; t < r_.trick && t <= HEARTS_NUM_TRICKS; t++) {
    const HeartsTrickRecord &rec = r_.tricks[t - 1];
    // Tricks without a valid lead are passed over without a report, unlike in GetTrickWinner.
    if (rec.leader < 0 || rec.leader > 3 || rec.cards[rec.leader] == EMPTY_CARD)
      continue;
    int best = rec.leader;
    const int led = GetCardSuit(rec.cards[rec.leader]);
    for (int i = 1, q = GetNextPlayer(rec.leader); i < 4; i++, q = GetNextPlayer(q))
      if (rec.cards[q] != EMPTY_CARD && CardBeats(rec.cards[q], rec.cards[best], led))
        best = q;
    if (best == p)
      for (Card c : rec.cards)
        sum += GetCardPoints(c);
  }
  return sum;
}

int HeartsState::GetTrickOfCard(Card card) {
  for (int t = 0; t < HEARTS_NUM_TRICKS; t++)
    for (Card c : r_.tricks[t].cards)
      if (c == card && c != EMPTY_CARD)
        return t + 1;
  Fault("false", __LINE__);
  return -1;
}

bool HeartsState::IsGameOver() const {
  for (const HeartsSeatRecord &s : r_.seats)
    if (s.score >= 100)
      return true;
  return false;
}

// The lowest score wins once any seat has reached 100. Equal lowest scores all win: with 104, 60,
// 60 and 80, seats 1 and 2 do, and IsTie is true.
bool HeartsState::IsWinner(int p) const {
  if (p < 0 || p > 3 || !IsGameOver())
    return false;
  for (const HeartsSeatRecord &s : r_.seats)
    if (s.score < r_.seats[p].score)
      return false;
  return true;
}

bool HeartsState::IsTie() const {
  int n = 0;
  for (int p = 0; p < 4; p++)
    n += IsWinner(p);
  return n >= 2;
}

// Rebuilds the position at the start of a trick by replaying the pass and the earlier tricks from
// the hand's start. End it with EndRewind before rewinding again, since a second call would
// overwrite the backup.
void HeartsState::RewindToTrick(int trick, bool beforePass) {
  if (trick < 1 || trick > HEARTS_NUM_TRICKS) {
    Fault("false", __LINE__);
    return;
  }
  backup_ = r_;
  r_ = handStart_;
  // Only trick 1 with beforePass set shows the hands as dealt.
  if (trick > 1 || !beforePass) {
    if (backup_.passDirection != 3) {
      for (int p = 0; p < 4; p++)
        for (int i = 0; i < 3; i++) {
          const Card c = backup_.passedCards[p][i];
          if (c == EMPTY_CARD)
            continue;
          // The cards go back through toPass because ExchangePassedCards takes them from there.
          RemoveCard(r_.seats[p].hand, HEARTS_HAND_SIZE, c);
          AddCard(r_.seats[p].toPass, 3, c);
        }
      r_.flags[kPassExchangeStarted] = 1;
      ExchangePassedCards();
    }
  }
  for (int t = 1; t < trick; t++) {
    r_.tricks[t - 1] = backup_.tricks[t - 1];
    // Going to trick 5 takes the cards of tricks 1 to 4 out of the hands.
    for (int p = 0; p < 4; p++)
      RemoveCard(r_.seats[p].hand, HEARTS_HAND_SIZE, backup_.tricks[t - 1].cards[p]);
  }
  r_.trick = static_cast<int8_t>(trick);
  int leader = backup_.tricks[trick - 1].leader;
  if (leader < 0 && trick == backup_.trick)
    leader = backup_.leader; // the trick being played is not recorded yet
  if (leader >= 0 && leader < 4)
    r_.leader = static_cast<int8_t>(leader);
  ClearTrick();
}

// Valid only after RewindToTrick has filled the backup; anything changed in the record since then
// is dropped.
void HeartsState::EndRewind() { r_ = backup_; }

// The live record comes first and the hand start right after it, the order SetSaveData reads.
// Options and the review backup are not included.
void HeartsState::GetSaveData(uint8_t *blob) const {
  WriteHeartsRecord(r_, blob);
  WriteHeartsRecord(handStart_, blob + kHeartsRecordSize);
}

bool HeartsState::SetSaveData(const uint8_t *blob, size_t size, std::string *why) {
  // Both records are checked before either is replaced, so a refused save leaves the game in
  // progress intact.
  if (!CheckHeartsSaveData(blob, size, why))
    return false;
  r_ = ReadHeartsRecord(blob);
  handStart_ = ReadHeartsRecord(blob + kHeartsRecordSize);
  return true;
}
