// The Hearts computer player's decisions per second: the pass on freshly dealt hands, and
// the card on positions taken from seeded computer games (leads and follows, early and
// late in the hand).
#include "Demo/hearts/rules/HeartsAI.h"
#include "Demo/hearts/rules/HeartsHost.h"
#include "Demo/hearts/rules/HeartsOptions.h"

#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

namespace {
class BenchHost : public HeartsHost {
public:
  BenchHost() { WriteDefaultHeartsOptions(options); }
  uint8_t *Options() override { return options; }
  bool IsHuman(int) override { return false; }
  int Random(int n) override { return n <= 1 ? 0 : static_cast<int>(rng() % static_cast<uint32_t>(n)); }
  void Assert(const char *, const char *, int) override {}
  std::string PlayerName(int) override { return "P"; }
  uint8_t options[kHeartsOptionsSize];
  std::mt19937 rng{5};
};

void Deal(HeartsState &s, BenchHost &host) {
  std::vector<Card> deck;
  for (int suit = CLUBS; suit <= SPADES; suit++)
    for (int r = 2; r <= 14; r++)
      deck.push_back(MakeCard(r, suit));
  for (int i = 51; i > 0; i--)
    std::swap(deck[i], deck[host.Random(i + 1)]);
  for (int p = 0; p < 4; p++) {
    for (int i = 0; i < 13; i++)
      s.GetHand(p)[i] = deck[13 * p + i];
    SortCardsBySuitOrder(s.GetHand(p), HEARTS_HAND_SIZE, 3);
  }
}

// Positions before each card of a few seeded hands, as saved games.
std::vector<std::vector<uint8_t>> Positions(BenchHost &host, int skill) {
  std::vector<std::vector<uint8_t>> out;
  HeartsState s(&host);
  HeartsAI ai(&s);
  s.SetAI(&ai);
  s.SetSkillLevel(skill);
  s.SetAutoFinish(false);
  s.NewGame();
  for (int hand = 0; hand < 4; hand++) {
    if (hand > 0)
      s.NewHand();
    Deal(s, host);
    for (int p = 0; p < 4; p++)
      s.SetPassed(p, true);
    s.SetLeader(s.GetFirstLeader());
    s.SaveHandStart();
    for (int t = 1; t <= 13; t++) {
      s.SetTrickNumber(t);
      s.ClearTrick();
      for (int i = 0; i < 4; i++) {
        std::vector<uint8_t> blob(kHeartsSaveSize);
        s.GetSaveData(blob.data());
        out.push_back(std::move(blob));
        const int p = s.GetCurrentPlayer();
        s.PlayCard(p, ai.ChooseCard(p, skill));
      }
      s.RecordTrick();
      s.SetLeader(s.GetCurrentTrickWinner());
    }
  }
  return out;
}

void BM_ChoosePass(benchmark::State &state) {
  BenchHost host;
  HeartsState s(&host);
  HeartsAI ai(&s);
  s.SetAI(&ai);
  s.NewGame();
  const int skill = static_cast<int>(state.range(0));
  // A new deal every four passes (the deal is timed too: it is small beside the four).
  int seat = 0;
  Deal(s, host);
  for (auto _ : state) {
    Card out[3];
    ai.ChoosePass(seat, skill, out);
    benchmark::DoNotOptimize(out);
    if (++seat == 4) {
      seat = 0;
      Deal(s, host);
    }
  }
  state.counters["passes/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChoosePass)->Arg(1)->Arg(2)->Arg(3);

void BM_ChooseCard(benchmark::State &state) {
  BenchHost host;
  const int skill = static_cast<int>(state.range(0));
  const std::vector<std::vector<uint8_t>> positions = Positions(host, skill);
  HeartsState s(&host);
  HeartsAI ai(&s);
  s.SetAI(&ai);
  s.SetSkillLevel(skill);
  size_t next = 0;
  // Each position is restored from its saved game, checked, before the choice (timed too).
  for (auto _ : state) {
    s.SetSaveData(positions[next].data(), positions[next].size(), nullptr);
    next = (next + 1) % positions.size();
    benchmark::DoNotOptimize(ai.ChooseCard(s.GetCurrentPlayer(), skill));
  }
  state.counters["cards/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChooseCard)->Arg(1)->Arg(2)->Arg(3);
} // namespace
