// Shared pieces of the Video Poker tests: hands written as text, decks in rank order, and
// a host that records what the machine asks of the program.
#pragma once
#include "Demo/videopoker/rules/VideoPokerAI.h"
#include "Demo/videopoker/rules/VideoPokerState.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// "Ah Ks 2c Jo": rank 2-9, T, J, Q, K, A and suit c, d, h, s; "Jo" a joker (suit 1, then 2).
inline std::vector<Card> ParseCards(const std::string &text) {
  std::vector<Card> cards;
  std::istringstream in(text);
  int jokers = 0;
  for (std::string word; in >> word;) {
    if (word == "Jo") {
      cards.push_back(MakeCard(JOKER, ++jokers));
      continue;
    }
    const std::string ranks = "23456789TJQKA", suits = "cdhs";
    cards.push_back(MakeCard(int(ranks.find(word[0])) + 2, int(suits.find(word[1])) + 1));
  }
  return cards;
}

// Five cards sorted by rising rank, as the machine keeps its hand.
struct Hand {
  Card cards[5] = {};
  explicit Hand(const std::string &text) {
    std::vector<Card> c = ParseCards(text);
    std::stable_sort(c.begin(), c.end(), [](Card a, Card b) { return GetCardRank(a) < GetCardRank(b); });
    std::copy(c.begin(), c.begin() + std::min<size_t>(5, c.size()), cards);
  }
};

// A deck in rising rank order (so every ascending combination is a sorted hand): the 52
// cards, then the jokers.
inline std::vector<Card> RankOrderedDeck(int jokers) {
  std::vector<Card> deck;
  for (int rank = TWO; rank <= ACE; ++rank)
    for (int suit = CLUBS; suit <= SPADES; ++suit)
      deck.push_back(MakeCard(rank, suit));
  for (int j = 1; j <= jokers; ++j)
    deck.push_back(MakeCard(JOKER, j));
  return deck;
}

// Calls visit(hand) for every five cards of the deck taken in deck order (so each hand of
// a rank-ordered deck comes sorted).
template <typename Visit> void ForEveryHand(const std::vector<Card> &deck, Visit visit) {
  const int n = static_cast<int>(deck.size());
  Card hand[5];
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c)
        for (int d = c + 1; d < n; ++d)
          for (int e = d + 1; e < n; ++e) {
            hand[0] = deck[a], hand[1] = deck[b], hand[2] = deck[c], hand[3] = deck[d], hand[4] = deck[e];
            visit(hand);
          }
}

class FakePokerHost : public VideoPokerHost {
public:
  int denomination = 4;
  int variant = 0;
  CreditAmount bank = {5000, 0};
  CreditAmount running = {};
  bool tutorialOption = false;
  Card positions[5] = {};
  bool hidden[5] = {};
  std::vector<std::string> calls;
  std::map<int, bool> commands;
  std::vector<int> sounds;
  int deals = 0;
  VideoPokerAI adviser;

  int GetDenomination() override { return denomination; }
  CreditAmount GetBank() override { return bank; }
  void MovePlayerCredits(const CreditAmount &a) override {
    running = running.Add(a);
    bank = bank.Add(a);
  }
  int GetVariant() override { return variant; }
  VideoPokerAI &GetAdviser() override { return adviser; }
  void SetCardAt(Card card, int position) override {
    positions[position] = card;
    hidden[position] = false;
  }
  void PlaceDealtCard(Card card, int position) override {
    positions[position] = card;
    hidden[position] = true;
    calls.push_back("deal " + std::to_string(position));
  }
  int FindCardPosition(Card card) override {
    for (int i = 0; i < 5; ++i)
      if (positions[i] == card)
        return i;
    return -1;
  }
  Card GetCardAtPosition(int position) override { return position >= 0 && position < 5 ? positions[position] : 0; }
  void ShowBet() override { calls.push_back("ShowBet"); }
  void ShowHandResult() override { calls.push_back("ShowHandResult"); }
  void ShowPayout(int32_t payout) override { calls.push_back("ShowPayout " + std::to_string(payout)); }
  void BeginDeal() override { calls.push_back("BeginDeal"); }
  void Refresh() override { calls.push_back("Refresh"); }
  void StartDealAnimation() override {
    ++deals;
    calls.push_back("StartDealAnimation");
  }
  void SetTutorialSteps(bool afterDeal) override { calls.push_back(afterDeal ? "steps after" : "steps before"); }
  void ShowAdviceText() override { calls.push_back("ShowAdviceText"); }
  void OpenTutorialAtFirstStep() override { calls.push_back("OpenTutorial"); }
  bool IsTutorialOptionOn() override { return tutorialOption; }
  void EnableCommand(int command, bool enabled) override { commands[command] = enabled; }
  void PlayShellSound(int sound) override { sounds.push_back(sound); }
  void ResetCreditBank() override { calls.push_back("ResetCreditBank"); }
  void OpenCreditDialog() override { calls.push_back("OpenCreditDialog"); }

  bool Called(const std::string &what) const { return std::find(calls.begin(), calls.end(), what) != calls.end(); }
};
