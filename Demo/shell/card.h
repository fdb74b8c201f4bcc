// Playing cards as 16-bit values (rank in the low byte, suit in the high byte) and the
// operations on fixed-size card arrays that keep their cards packed at the front.
#pragma once
#include <cstdint>

using Card = uint16_t;

constexpr Card EMPTY_CARD = 0;
constexpr Card CARD_BACK = 0xFFFF;
constexpr int ANY_RANK = 0, ANY_SUIT = 0;
constexpr int CLUBS = 1, DIAMONDS = 2, HEARTS = 3, SPADES = 4, TRUMPS = 5, EXTRA_SUIT = 6;
constexpr int ACE_LOW = 1, TWO = 2, JACK = 11, QUEEN = 12, KING = 13, ACE = 14, JOKER = 15;

constexpr Card MakeCard(int rank, int suit) { return static_cast<Card>((rank & 0xFF) | (suit & 0xFF) << 8); }
constexpr int GetCardRank(Card card) { return card & 0xFF; }
constexpr int GetCardSuit(Card card) { return card >> 8; }

void AddCard(Card *cards, int n, Card card); // a full array is an assertion and stays as it is
void RemoveCard(Card *cards, int n, Card card);
int FindCard(const Card *cards, int n, int rank, int suit); // -1 when none
bool HasCard(const Card *cards, int n, int rank, int suit);
int CountCardsInRange(const Card *cards, int n, int suit, int low, int high);
int CountPlainCards(const Card *cards, int n, int suit);

// Whether card a belongs after card b in a sorted hand.
bool CompareBySuit(Card a, Card b);
bool CompareBySuitPriority(Card a, Card b, int p1, int p2, int p3, int p4);
bool CompareBySuitOrder(Card a, Card b, int order);
bool CardBeats(Card a, Card b, int ledSuit);
void SortCardsBySuitOrder(Card *cards, int n, int order);
