// Video Poker's evaluator over every hand of a machine's deck, and the adviser's runs per
// second on dealt hands (one run a deal, and one more when the player asks for advice).
#include "Demo/videopoker/rules/VideoPokerAI.h"
#include "tests/Demo/videopoker/poker_fixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {
void EvaluateEveryHand(benchmark::State &state) {
  const int variant = static_cast<int>(state.range(0));
  const std::vector<Card> deck = RankOrderedDeck(variant >= JokerKings ? 2 : 0);
  VideoPokerAI ai;
  int64_t hands = 0;
  for (auto _ : state) {
    int64_t paying = 0;
    ForEveryHand(deck, [&](const Card *hand) {
      paying += ai.EvaluateHand(variant, hand) >= 0;
      ++hands;
    });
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
