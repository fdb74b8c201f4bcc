// A host for the Hearts rules in tests (seeded numbers, collected reports and log lines)
// and a computer-only hand driver doing what the room's flow does.
#pragma once
#include "Demo/hearts/rules/HeartsAI.h"
#include "Demo/hearts/rules/HeartsHost.h"
#include "Demo/hearts/rules/HeartsOptions.h"
#include "Demo/hearts/rules/HeartsState.h"

#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

// Holds all the state it answers from in public fields, so a test can change seats or text
// directly and read back the collected asserts and traces. All four seats are computer players
// until a test sets human.
class TestHeartsHost : public HeartsHost {
public:
  explicit TestHeartsHost(uint32_t seed = 1) : rng(seed) { WriteDefaultHeartsOptions(options); }
  uint8_t *Options() override { return options; }
  bool IsHuman(int seat) override { return human[seat]; }
  // The result lies in 0 to n - 1. For n of 1 or less no number is drawn, so such a call leaves
  // the later sequence unchanged and never divides by zero.
  int Random(int n) override { return n <= 1 ? 0 : static_cast<int>(rng() % static_cast<uint32_t>(n)); }
  void Assert(const char *expression, const char *unit, int) override { asserts.push_back(std::string(unit) + ": " + expression); }
  void Trace(const char *text) override { traces.push_back(text); }
  std::string PlayerName(int seat) override { return "P" + std::to_string(seat); }
  std::string Text(int number) override { return number == 3103020 ? text3103020 : std::string(); }

  uint8_t options[kHeartsOptionsSize] = {};
  bool human[4] = {};
  std::mt19937 rng;
  std::vector<std::string> asserts, traces;
  std::string text3103020 = "%s led, %s took %d";
};

inline Card C(int rank, int suit) { return MakeCard(rank, suit); }

// Puts the given cards into a seat's hand (packed, sorted by the hand order).
inline void GiveHand(HeartsState &s, int seat, std::initializer_list<Card> cards) {
  Card *hand = s.GetHand(seat);
  for (int i = 0; i < HEARTS_HAND_SIZE; i++)
    hand[i] = EMPTY_CARD;
  for (Card c : cards)
    AddCard(hand, HEARTS_HAND_SIZE, c);
  SortCardsBySuitOrder(hand, HEARTS_HAND_SIZE, 3);
}

// Deals the 52 cards at random, 13 a seat.
inline void DealRandom(HeartsState &s, TestHeartsHost &host) {
  std::vector<Card> deck;
  for (int suit = CLUBS; suit <= SPADES; suit++)
    for (int r = 2; r <= 14; r++)
      deck.push_back(MakeCard(r, suit));
  // Each card from the last down swaps with one at or below it. As i + 1 is at least 2, every step
  // draws, so a deal uses 51 numbers of the host's sequence.
  for (int i = 51; i > 0; i--)
    std::swap(deck[i], deck[host.Random(i + 1)]);
  for (int p = 0; p < 4; p++) {
    Card *hand = s.GetHand(p);
    // Seat p takes a block of 13: seat 2 gets deck[26] to deck[38].
    for (int i = 0; i < 13; i++)
      hand[i] = deck[13 * p + i];
    SortCardsBySuitOrder(hand, HEARTS_HAND_SIZE, 3);
  }
}

inline std::string CardsText(const Card *cards, int n) {
  std::string out;
  char buffer[8];
  for (int i = 0; i < n; i++) {
    std::snprintf(buffer, sizeof buffer, " %04x", cards[i]);
    out += buffer;
  }
  return out;
}

// One hand as the flow plays it with four computer seats: deal, pass, tricks (claiming
// when offered), scoring with the moon. Lines describing it go to log when given.
// events gets 1 after each card, 2 when a trick is complete and 3 when the hand is scored.
inline void PlayComputerHand(HeartsState &s, HeartsAI &ai, TestHeartsHost &host, bool newGame, std::vector<std::string> *log,
                             const std::function<void(int)> &events = {}) {
  HeartsRecord &r = s.Record();
  if (newGame) {
    s.NewGame();
  } else {
    s.NewHand();
    r.handNumber++;
    r.dealer = static_cast<int8_t>(HeartsState::GetNextPlayer(r.dealer));
  }
  DealRandom(s, host);
  s.SetTrickNumber(1); // as the deal does
  s.SetLeader(s.GetFirstLeader());
  // Saved after the deal but before the pass, so the copy holds the hand as dealt.
  s.SaveHandStart();
  auto say = [log](const std::string &line) {
    if (log)
      log->push_back(line);
  };
  say("H " + std::to_string(s.GetPassDirection()));
  for (int p = 0; p < 4; p++)
    say("D " + std::to_string(p) + CardsText(s.GetHand(p), 13));
  const int skill = s.GetSkillLevel();
  s.SetFlag(kPassExchangeStarted, true);
  // Direction 3 is the hand without a pass; the exchange flag above is set for it all the same.
  if (s.GetPassDirection() != 3) {
    for (int p = 0; p < 4; p++) {
      Card pass[3];
      ai.ChoosePass(p, skill, pass);
      for (Card c : pass)
        s.AddCardToPass(p, c);
    }
    s.ExchangePassedCards();
    for (int p = 0; p < 4; p++)
      say("P " + std::to_string(p) + CardsText(r.passedCards[p], 3));
    // The exchange can move the card that decides who leads, so the first leader is looked up
    // again.
    s.SetLeader(s.GetFirstLeader());
  }
  for (int p = 0; p < 4; p++)
    say("A " + std::to_string(p) + CardsText(s.GetHand(p), 13));
  for (int t = 1; t <= 13; t++) {
    s.SetTrickNumber(t);
    s.ClearTrick();
    // Asked before each trick's first card. A claim ends the loop, so the claimed tricks give no L
    // lines and no events 1 or 2; event 3 still follows.
    if (s.CanClaimRemainingTricks(s.GetLeader())) {
      say("C " + std::to_string(t) + " " + std::to_string(s.GetLeader()));
      s.ClaimRemainingTricks(s.GetLeader());
      break;
    }
    for (int i = 0; i < 4; i++) {
      const int p = s.GetCurrentPlayer();
      const Card c = ai.ChooseCard(p, skill);
      say("L " + std::to_string(t) + " " + std::to_string(p) + CardsText(&c, 1));
      s.PlayCard(p, c);
      if (events)
        events(1);
    }
    if (events)
      events(2);
    // The winner is read while the four cards are still on the table, because the next round
    // starts by clearing it. Event 2 has already fired, so its listener sees the trick complete
    // but not yet recorded.
    s.RecordTrick();
    s.SetLeader(s.GetCurrentTrickWinner());
  }
  // Thirteen tricks played out leave the number at 13; 14 marks the hand as over.
  if (s.GetTrickNumber() <= 13)
    s.SetTrickNumber(14);
  s.ClearTrick();
  int taken[4], moon = -1;
  // All four totals are gathered before any score changes, since the moon may be found at the last
  // seat. Points of 0, 26, 0, 0 add 26, 0, 26, 26, while 5, 13, 8, 0 are added as they stand.
  for (int p = 0; p < 4; p++)
    if ((taken[p] = s.GetPointsTaken(p)) == 26)
      moon = p;
  for (int p = 0; p < 4; p++)
    s.SetScore(p, s.GetScore(p) + (moon == -1 ? taken[p] : p == moon ? 0 : 26));
  if (events)
    events(3);
  say("S " + std::to_string(s.GetScore(0)) + " " + std::to_string(s.GetScore(1)) + " " + std::to_string(s.GetScore(2)) + " " +
      std::to_string(s.GetScore(3)));
  // The live record is written out after scoring, two hex digits a byte, so comparing B lines
  // compares the whole record.
  uint8_t record[kHeartsRecordSize];
  WriteHeartsRecord(r, record);
  std::string hex = "B ";
  char buffer[4];
  for (uint8_t b : record) {
    std::snprintf(buffer, sizeof buffer, "%02x", b);
    hex += buffer;
  }
  say(hex);
}
