// The outside backgammon program as a reference for legal plays. Its points are numbered
// from the side on roll: 24 its farthest point, 25 its bar, 0 borne off.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace gnubgref {

// The installed program, or an empty string.
std::string FindProgram();

struct Query {
  // "set board simple" numbers: the roller's bar, points 1 to 24 from its side (its stones
  // positive, the opponent's negative), the opponent's bar (negative or 0).
  std::string simpleBoard;
  int die1 = 0, die2 = 0;
};

// Runs the program once over every query in the folder; one list of plays per query (the
// text of each listed play, as "24/20*/16 13/9(2)"), empty where no play exists. Throws
// std::runtime_error when the program fails or its answer cannot be read.
std::vector<std::vector<std::string>> ListPlays(const std::string &program, const std::vector<Query> &queries,
                                                const std::filesystem::path &folder);

struct Leg {
  int from, to; // the program's numbers
};
// The single-point legs of a listed play, repeats expanded: "13/9(2) 24/20*/16" gives
// 13/9, 13/9, 24/20, 20/16.
std::vector<Leg> PlayLegs(const std::string &play);

} // namespace gnubgref
