// The machines' returns under best play, computed exhaustively: every deal (one of each
// set that differs only by suits, weighted), every one of its 32 holds, the value of a hold
// from the pays of all final hands that hold it, by inclusion and exclusion over the
// discards. Checked against the published returns of three machines and the tables of
// the eleven; the adviser's return over the same deals is printed beside.
#include "Demo/videopoker/rules/VideoPokerPayTable.h"
#include "tests/Demo/videopoker/poker_fixture.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace {
int64_t Choose(int n, int k) {
  static int64_t table[64][7] = {};
  if (table[0][0] == 0)
    for (int i = 0; i < 64; ++i)
      for (int j = 0; j < 7; ++j)
        table[i][j] = j == 0 ? 1 : i == 0 ? 0 : table[i - 1][j - 1] + table[i - 1][j];
  return n < 0 || k < 0 || k > 6 || n >= 64 ? 0 : table[n][k];
}

// The index of a sorted set of deck positions among the sets of its size.
int64_t SubsetIndex(const int *positions, int k) {
  int64_t index = 0;
  for (int i = 0; i < k; ++i)
    index += Choose(positions[i], i + 1);
  return index;
}

struct Returns {
  double best = 0, adviser = 0;
  bool distinctAdvice = true;
};

class ReturnCalculator {
public:
  ReturnCalculator(int variant, int jokers) : variant_(variant), deck_(RankOrderedDeck(jokers)) {
    n_ = static_cast<int>(deck_.size());
    VideoPokerAI ai;
    classes_.resize(size_t(Choose(n_, 5)));
    ForEachHand([&](const int *p) {
      Card hand[5];
      for (int i = 0; i < 5; ++i)
        hand[i] = deck_[p[i]];
      classes_[size_t(SubsetIndex(p, 5))] = static_cast<int8_t>(ai.EvaluateHand(variant, hand));
    });
    // One deal of each suit pattern: the suits' rank masks sorted, with the jokers.
    std::unordered_map<uint64_t, size_t> seen;
    ForEachHand([&](const int *p) {
      uint64_t masks[4] = {};
      int jokers = 0;
      for (int i = 0; i < 5; ++i) {
        const Card card = deck_[p[i]];
        if (GetCardRank(card) == JOKER)
          ++jokers;
        else
          masks[GetCardSuit(card) - 1] |= 1u << (GetCardRank(card) - 2);
      }
      std::sort(masks, masks + 4);
      const uint64_t key = masks[0] | masks[1] << 13 | masks[2] << 26 | masks[3] << 39 | uint64_t(jokers) << 52;
      auto [at, fresh] = seen.emplace(key, deals_.size());
      if (fresh)
        deals_.push_back({{p[0], p[1], p[2], p[3], p[4]}, 1});
      else
        ++deals_[at->second].weight;
    });
  }

  // Pays per credit by class; the return per credit over every deal.
  Returns Compute(const std::vector<double> &pays) {
    for (int k = 0; k <= 5; ++k)
      sums_[k].assign(size_t(Choose(n_, k)), 0.0);
    ForEachHand([&](const int *p) {
      const int c = classes_[size_t(SubsetIndex(p, 5))];
      const double pay = c >= 0 && c < int(pays.size()) ? pays[c] : 0.0;
      if (pay == 0)
        return;
      int64_t terms[5][6];
      for (int i = 0; i < 5; ++i)
        for (int j = 1; j <= 5; ++j)
          terms[i][j] = Choose(p[i], j);
      for (int mask = 0; mask < 32; ++mask) {
        int64_t index = 0;
        int k = 0;
        for (int i = 0; i < 5; ++i)
          if (mask >> i & 1)
            index += terms[i][++k];
        sums_[k][size_t(index)] += pay;
      }
    });
    Returns r;
    double total = 0;
    VideoPokerAI ai;
    for (const Deal &deal : deals_) {
      double best = -1, values[32], sums[32];
      SubsetSums(deal.positions, sums);
      for (int hold = 0; hold < 32; ++hold) {
        values[hold] = HoldValue(sums, hold);
        best = std::max(best, values[hold]);
      }
      Card hand[5];
      for (int i = 0; i < 5; ++i)
        hand[i] = deck_[deal.positions[i]];
      ai.Advise(variant_, hand);
      int advised = 0;
      for (int k = 0; k < ai.CountAdvice(); ++k) {
        const int index = ai.advice[k];
        if (index < 0 || index > 4 || (advised >> index & 1))
          r.distinctAdvice = false;
        else
          advised |= 1 << index;
      }
      r.best += best * deal.weight;
      r.adviser += values[advised] * deal.weight;
      total += deal.weight;
    }
    r.best /= total;
    r.adviser /= total;
    return r;
  }

private:
  struct Deal {
    int positions[5];
    int64_t weight;
  };
  template <class Visit> void ForEachHand(Visit visit) {
    int p[5];
    for (p[0] = 0; p[0] < n_; ++p[0])
      for (p[1] = p[0] + 1; p[1] < n_; ++p[1])
        for (p[2] = p[1] + 1; p[2] < n_; ++p[2])
          for (p[3] = p[2] + 1; p[3] < n_; ++p[3])
            for (p[4] = p[3] + 1; p[4] < n_; ++p[4])
              visit(p);
  }
  // The pay sums of the final hands that keep each of the deal's 32 subsets.
  void SubsetSums(const int *positions, double *sums) {
    for (int mask = 0; mask < 32; ++mask) {
      int subset[5], k = 0;
      for (int i = 0; i < 5; ++i)
        if (mask >> i & 1)
          subset[k++] = positions[i];
      sums[mask] = sums_[k][size_t(SubsetIndex(subset, k))];
    }
  }
  // The mean pay of the final hands that keep the held cards and none of the discards.
  double HoldValue(const double *sums, int hold) {
    double sum = 0;
    for (int mask = hold;; mask = (mask + 1) | hold) {
      sum += __builtin_popcount(unsigned(mask & ~hold)) % 2 ? -sums[mask] : sums[mask];
      if (mask == 31)
        break;
    }
    return sum / double(Choose(n_ - 5, 5 - __builtin_popcount(unsigned(hold))));
  }

  int variant_;
  std::vector<Card> deck_;
  int n_ = 0;
  std::vector<int8_t> classes_;
  std::vector<Deal> deals_;
  std::array<std::vector<double>, 6> sums_;
};

// The machine's table at five credits, per credit.
std::vector<double> TableAtFiveCredits(int variant) {
  std::vector<double> pays;
  for (int c = 0; c < videopoker::GetPayTableRows(variant); ++c)
    pays.push_back(videopoker::GetPayout(variant, c, 5) / 5.0);
  return pays;
}

// One pay table: its own pays, or (none given) those of a machine at five credits.
struct PayTable {
  const char *name;
  std::vector<double> pays;
  int machine;
  double published;
};

// One pay table on a deck with the rules of its machine. A deck costs about two tables, yet
// each case builds its own: a case of one table stays well within its time limit under the
// sanitizers on a loaded machine.
struct ReturnCase {
  const char *name;
  int variant, jokers;
  PayTable table;
};

void PrintTo(const ReturnCase &c, std::ostream *out) { *out << c.name; }

class VideoPokerReturns : public testing::TestWithParam<ReturnCase> {};

TEST_P(VideoPokerReturns, MatchThePublishedReturns) {
  const ReturnCase &c = GetParam();
  const PayTable &table = c.table;
  const Returns r = ReturnCalculator(c.variant, c.jokers)
                        .Compute(table.pays.empty() ? TableAtFiveCredits(table.machine) : table.pays);
  std::printf("%-34s best play %7.3f%%  adviser %7.3f%%\n", table.name, 100 * r.best, 100 * r.adviser);
  EXPECT_NEAR(100 * r.best, table.published, 0.006) << table.name;
  EXPECT_TRUE(r.distinctAdvice) << table.name << ": an advised card twice or out of the hand";
  EXPECT_LE(r.adviser, r.best + 1e-9) << table.name;
}

INSTANTIATE_TEST_SUITE_P(
    Machines, VideoPokerReturns,
    testing::Values(
        ReturnCase{"Jacks96Royal800", JacksOrBetterA, 0,
                   {"jacks or better 9/6, royal 800", {800, 50, 25, 9, 6, 4, 3, 2, 1}, 0, 99.54}},
        ReturnCase{"JacksVariant0", JacksOrBetterA, 0, {"variant 0 at five credits", {}, 0, 100.07}},
        ReturnCase{"JacksVariant1", JacksOrBetterA, 0, {"variant 1 at five credits", {}, 1, 95.51}},
        ReturnCase{"BonusVariant2", JacksBonus, 0, {"variant 2 at five credits", {}, 2, 92.53}},
        ReturnCase{"TensVariant3", TensOrBetterA, 0, {"variant 3 at five credits", {}, 3, 99.14}},
        ReturnCase{"TensVariant4", TensOrBetterA, 0, {"variant 4 at five credits", {}, 4, 90.81}},
        ReturnCase{"Deuces800", DeucesWildA, 0,
                   {"deuces wild, royal 800", {800, 200, 25, 15, 9, 5, 3, 2, 2, 1}, 0, 100.76}},
        ReturnCase{"DeucesVariant5", DeucesWildA, 0, {"variant 5 at five credits", {}, 5, 95.07}},
        ReturnCase{"DeucesVariant6", DeucesWildA, 0, {"variant 6 at five credits", {}, 6, 93.15}},
        ReturnCase{"DeucesVariant7", DeucesWildA, 0, {"variant 7 at five credits", {}, 7, 92.09}},
        ReturnCase{"KingsWithAJoker", JokerKings, 1,
                   {"kings or better, one joker", {800, 200, 100, 50, 20, 7, 5, 3, 2, 1, 1}, 0, 100.65}},
        ReturnCase{"DeucesAndJokerVariant10", DeucesAndJoker, 2, {"variant 10 at five credits", {}, 10, 120.17}}),
    [](const testing::TestParamInfo<ReturnCase> &info) { return std::string(info.param.name); });
} // namespace
