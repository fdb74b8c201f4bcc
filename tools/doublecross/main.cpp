// Plays a seeded computer-only Double Cross game and prints its boards and decoded reports,
// the plays each passing seat held and how the game ended.
//   doublecrossplay DATAFOLDER [SEED [SEATS [SKILL [all|grid]]]] [--trace[=TURN|passes]] [--save=TURN]
//   (default 1 2 2); --trace tells the computer's search step by step, on every turn, on one
//   turn (0 the first) or on the turns that end without a play; --save prints the saved game
//   at the start of a turn (a SAVED line) and goes on from it restored.
#include "tools/doublecross/DoubleCrossMatch.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

const char *const kUsage = "usage: doublecrossplay DATAFOLDER [SEED [SEATS [SKILL [all|grid]]]] "
                           "[--trace[=TURN|passes]] [--save=TURN]\n";

// The --trace switch's value, or false when it is not one.
bool ReadTrace(const std::string &arg, int *trace) {
  if (arg == "--trace") {
    *trace = DoubleCrossMatchOptions::kTraceAll;
    return true;
  }
  const std::string head = "--trace=";
  if (arg.compare(0, head.size(), head) != 0)
    return false;
  const std::string value = arg.substr(head.size());
  char *end = nullptr;
  const long turn = std::strtol(value.c_str(), &end, 10);
  if (value == "passes")
    *trace = DoubleCrossMatchOptions::kTracePasses;
  else if (!value.empty() && *end == 0 && turn >= 0)
    *trace = static_cast<int>(turn);
  else
    return false;
  return true;
}

// The --save switch's turn, or false when it is not one.
bool ReadSave(const std::string &arg, int *turn) {
  const std::string head = "--save=";
  if (arg.compare(0, head.size(), head) != 0 || arg.size() == head.size())
    return false;
  char *end = nullptr;
  const long value = std::strtol(arg.c_str() + head.size(), &end, 10);
  if (*end != 0 || value < 0 || value > 100000)
    return false;
  *turn = static_cast<int>(value);
  return true;
}

} // namespace

int main(int argc, char **argv) {
  DoubleCrossMatchOptions o;
  o.drawBoards = true;
  o.findHeldPlays = true;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.compare(0, 2, "--") == 0) {
      if (!ReadTrace(arg, &o.trace) && !ReadSave(arg, &o.saveRestoreAtTurn)) {
        std::cerr << kUsage;
        return 2;
      }
    } else {
      args.push_back(arg);
    }
  }
  if (args.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  if (args.size() > 1)
    o.seed = static_cast<uint32_t>(std::strtoul(args[1].c_str(), nullptr, 10));
  if (args.size() > 2)
    o.seats = std::atoi(args[2].c_str());
  if (args.size() > 3)
    o.skill = std::atoi(args[3].c_str());
  if (args.size() > 4) {
    o.allOptions = true;
    o.gridMode = args[4] == "grid";
  }
  if (o.seats < 2 || o.seats > 4 || o.skill < 1 || o.skill > 3) {
    std::cerr << "seats are 2 to 4, a skill 1 to 3\n";
    return 2;
  }
  DoubleCrossMatchResult r = PlayDoubleCrossGame(args[0], o, std::cout);
  std::cout << "scores:";
  for (int s : r.scores)
    std::cout << " " << s;
  std::cout << "\n";
  if (!r.asserts.empty())
    std::cerr << r.asserts;
  return r.gameOvers == 1 && r.asserts.empty() ? 0 : 1;
}
