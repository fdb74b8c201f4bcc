// The deck's shuffle against a chi-square test: over 100,000 seeded shuffles every card
// lands in every position about equally often.
#include "Demo/shell/LogicalDeck.h"
#include "common/Random.h"
#include "python_check.h"
#include "tests/testshell/headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

TEST(DeckShuffle, EveryCardFallsInEveryPositionUniformly) {
  const int kShuffles = 100000, kCards = 52;
  std::vector<int> counts(kCards * kCards, 0); // [position][card index in the filled deck]
  LogicalDeck filled;
  filled.Fill(0);
  Random generator(20261228);
  LogicalDeck deck;
  for (int s = 0; s < kShuffles; ++s) {
    deck.Fill(0);
    deck.Shuffle(true, &generator);
    for (int position = 0; position < kCards; ++position) {
      const Card card = deck.GetCard(position);
      const int index = (GetCardSuit(card) - 1) * 13 + GetCardRank(card) - 2;
      ++counts[position * kCards + index];
    }
  }
  const auto folder = NewTemporaryTestFolder("vok-deck-");
  {
    std::ofstream table(folder / "counts.txt");
    for (int value : counts)
      table << value << "\n";
  }
  // One test per position (cards uniform there) and per card (positions uniform for it);
  // the smallest p-value of the 104 is compared with a Bonferroni bound.
  const std::string out = RunPython("from scipy.stats import chisquare\n"
                                    "c = [int(x) for x in open('" + (folder / "counts.txt").string() + "')]\n"
                                    "n = 52\n"
                                    "rows = [c[i * n:(i + 1) * n] for i in range(n)]\n"
                                    "cols = [[rows[i][j] for i in range(n)] for j in range(n)]\n"
                                    "p = min(chisquare(r).pvalue for r in rows + cols)\n"
                                    "print('uniform' if p > 0.001 / 104 else 'skewed %g' % p)\n",
                                    folder.string());
  std::filesystem::remove_all(folder);
  EXPECT_EQ(out, "uniform\n");
}
