// Video Poker's evaluator over every hand of a machine's deck, and the adviser's runs per
// second on dealt hands (one run a deal, and one more when the player asks for advice).
#include "Demo/videopoker/rules/VideoPokerAI.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {
std::vector<Card> RankOrderedDeck(int jokers) {
  std::vector<Card> deck;
  for (int rank = TWO; rank <= ACE; ++rank)
    for (int suit = CLUBS; suit <= SPADES; ++suit)
      deck.push_back(MakeCard(rank, suit));
  for (int j = 1; j <= jokers; ++j)
    deck.push_back(MakeCard(JOKER, j));
  return deck;
}

void EvaluateEveryHand(benchmark::State &state) {
  const int variant = static_cast<int>(state.range(0));
  const std::vector<Card> deck = RankOrderedDeck(variant >= JokerKings ? 2 : 0);
  const int n = static_cast<int>(deck.size());
  VideoPokerAI ai;
  int64_t hands = 0;
  for (auto _ : state) {
    int64_t paying = 0;
    Card hand[5];
    for (int a = 0; a < n; ++a)
      for (int b = a + 1; b < n; ++b)
        for (int c = b + 1; c < n; ++c)
          for (int d = c + 1; d < n; ++d)
            for (int e = d + 1; e < n; ++e) {
              hand[0] = deck[a], hand[1] = deck[b], hand[2] = deck[c], hand[3] = deck[d], hand[4] = deck[e];
              paying += ai.EvaluateHand(variant, hand) >= 0;
              ++hands;
            }
    benchmark::DoNotOptimize(paying);
  }
  state.counters["hands/s"] = benchmark::Counter(double(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(EvaluateEveryHand)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

void Advise(benchmark::State &state) {
  const int variant = static_cast<int>(state.range(0));
  std::vector<Card> deck = RankOrderedDeck(variant >= JokerKings ? 2 : 0);
  std::mt19937 rng(7);
  std::vector<std::array<Card, 5>> deals(4096);
  for (auto &deal : deals) {
    std::shuffle(deck.begin(), deck.end(), rng);
    std::copy(deck.begin(), deck.begin() + 5, deal.begin());
    std::sort(deal.begin(), deal.end(), [](Card x, Card y) { return GetCardRank(x) < GetCardRank(y); });
  }
  VideoPokerAI ai;
  size_t i = 0;
  for (auto _ : state) {
    ai.Advise(variant, deals[i++ % deals.size()].data());
    benchmark::DoNotOptimize(ai.adviceCode);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Advise)->DenseRange(0, 10);
} // namespace

BENCHMARK_MAIN();
