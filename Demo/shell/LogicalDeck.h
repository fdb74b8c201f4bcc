// A deck of cards: filled with one of eighteen ready-made sets, shuffled, dealt from the
// top (the last card written).
#pragma once
#include "Demo/shell/card.h"
#include "voklib/vokobject.h"

class Random;

class LogicalDeck : public vokObject {
public:
  static constexpr int MAX_DECK_SIZE = 1024;
  ~LogicalDeck() override = default;

  void Fill(int type); // an unlisted type is an assertion and leaves no card
  Card DealCard();     // EMPTY_CARD (and an assertion) when none is left
  // Five passes over every card, dealt or not; the generator's or the program's numbers.
  void Shuffle(bool resetTop, Random *generator);
  void SetTop(int top) { top_ = top; }
  int GetTop() const { return top_; }
  int GetCount() const { return count_; }
  int GetType() const { return type_; }
  bool IsEmpty() const { return top_ < 0; }
  Card GetCard(int index) const { return index >= 0 && index < count_ ? cards_[index] : EMPTY_CARD; }

private:
  void AddPack(int lowRank, int highRank, int repeats = 1);
  void Put(Card card);
  Card cards_[MAX_DECK_SIZE] = {};
  int type_ = 0;
  int top_ = -1;
  int count_ = 0;
};
