// Plays seeded computer-only Zadi Vuvez games and prints their rolls, words and scores.
//   zadivuvez DATAFOLDER [SEED [CARD...]]   (default seed 1, cards 1 2 3)
#include "tools/zadivuvez/ZadiVuvezMatch.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char **argv) {
  if (argc < 2) {
    std::cerr << "usage: zadivuvez DATAFOLDER [SEED [CARD...]]\n";
    return 2;
  }
  uint32_t seed = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 1;
  std::vector<int> cards;
  for (int i = 3; i < argc && cards.size() < 4; ++i) {
    int c = std::atoi(argv[i]);
    if (c < 1 || c > 3) {
      std::cerr << "a score card is 1, 2 or 3\n";
      return 2;
    }
    cards.push_back(c);
  }
  if (cards.empty())
    cards = {1, 2, 3};
  ZadiVuvezMatchResult r = PlayZadiVuvezGame(argv[1], seed, cards, std::cout);
  if (!r.asserts.empty())
    std::cerr << r.asserts;
  return r.gameOvers == 1 ? 0 : 1;
}
