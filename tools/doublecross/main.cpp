// Plays a seeded computer-only Double Cross game and prints its boards and decoded reports.
//   doublecrossplay DATAFOLDER [SEED [SEATS [SKILL [all|grid]]]]   (default 1 2 2)
#include "tools/doublecross/DoubleCrossMatch.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

int main(int argc, char **argv) {
  if (argc < 2) {
    std::cerr << "usage: doublecrossplay DATAFOLDER [SEED [SEATS [SKILL [all|grid]]]]\n";
    return 2;
  }
  DoubleCrossMatchOptions o;
  o.drawBoards = true;
  if (argc > 2)
    o.seed = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
  if (argc > 3)
    o.seats = std::atoi(argv[3]);
  if (argc > 4)
    o.skill = std::atoi(argv[4]);
  if (argc > 5) {
    o.allOptions = true;
    o.gridMode = std::strcmp(argv[5], "grid") == 0;
  }
  if (o.seats < 2 || o.seats > 4 || o.skill < 1 || o.skill > 3) {
    std::cerr << "seats are 2 to 4, a skill 1 to 3\n";
    return 2;
  }
  DoubleCrossMatchResult r = PlayDoubleCrossGame(argv[1], o, std::cout);
  std::cout << "scores:";
  for (int s : r.scores)
    std::cout << " " << s;
  std::cout << "\n";
  if (!r.asserts.empty())
    std::cerr << r.asserts;
  return r.gameOvers == 1 && r.asserts.empty() ? 0 : 1;
}
