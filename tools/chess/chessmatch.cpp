// Our engine against the reference at its lowest skill:
//   chessmatch [--level L] [GAMES [PLY_CAP [MOVETIME_MS]]]
// plays GAMES games (at least 40, colours alternating, fixed short openings) at each level
// 0 to 2, or only at level L, with the reference searching MOVETIME_MS (50) a move, and
// prints the reference's settings, then wins, draws, losses, games set apart, our score with
// its 95 % interval and the Elo. One reference process plays all the games.
#include "ChessMatch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int kLeastGames = 40;

int Usage() {
  std::fprintf(stderr, "usage: chessmatch [--level 0|1|2] [GAMES (at least %d) [PLY_CAP [MOVETIME_MS]]] "
                       "(needs the stockfish package)\n", kLeastGames);
  return 2;
}
} // namespace

int main(int argc, char **argv) {
  int firstLevel = 0, lastLevel = 2, arg = 1;
  if (argc > 2 && std::strcmp(argv[1], "--level") == 0) {
    firstLevel = lastLevel = std::atoi(argv[2]);
    arg = 3;
  }
  const int games = argc > arg ? std::atoi(argv[arg]) : kLeastGames;
  const int cap = argc > arg + 1 ? std::atoi(argv[arg + 1]) : 300;
  const int moveTime = argc > arg + 2 ? std::atoi(argv[arg + 2]) : 50;
  const std::string reference = FindChessReference();
  if (reference.empty() || games < kLeastGames || cap < 1 || moveTime < 1 || firstLevel < 0 || lastLevel > 2)
    return Usage();
  ChessReference engine;
  if (!engine.Start(reference, moveTime)) {
    std::fprintf(stderr, "the reference %s did not start as a UCI engine\n", reference.c_str());
    return 2;
  }
  std::printf("reference: %s\n", engine.Settings().c_str());
  for (int level = firstLevel; level <= lastLevel; ++level) {
    std::vector<ChessMatchGame> played;
    int leastDepth = 0;
    for (int i = 0; i < games; ++i) {
      played.push_back(PlayChessMatchGame(engine, level, i % 2, i / 2, cap));
      const ChessMatchGame &g = played.back();
      if (g.setApart)
        std::fprintf(stderr, "level %d game %d set apart: %s\n", level, i + 1, g.note.c_str());
      if (g.leastDepth > 0)
        leastDepth = leastDepth == 0 ? g.leastDepth : std::min(leastDepth, g.leastDepth);
    }
    const ChessMatchTally t = TallyChessMatch(played);
    std::printf("level %d: %d games, %d wins, %d draws, %d losses, %d set apart; score %.1f %% [%.1f %%, %.1f %%] "
                "(95 %%); Elo %+.0f [%+.0f, %+.0f]; reference depth at least %d\n",
                level, games, t.wins, t.draws, t.losses, t.apart, 100 * t.score, 100 * t.scoreLow, 100 * t.scoreHigh,
                t.elo, t.eloLow, t.eloHigh, leastDepth);
    std::fflush(stdout);
  }
  return 0;
}
