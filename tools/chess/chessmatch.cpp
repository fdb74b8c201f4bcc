// Our engine against the reference at its lowest skill: chessmatch [GAMES [PLY_CAP]] plays
// GAMES games at each level (colours alternating, fixed short openings) and prints wins,
// draws, losses, games set apart and the Elo difference with its 95 % interval.
#include "ChessMatch.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 10, cap = argc > 2 ? std::atoi(argv[2]) : 300;
  const std::string reference = FindChessReference();
  if (reference.empty() || games < 1 || cap < 1) {
    std::fprintf(stderr, "usage: chessmatch [GAMES [PLY_CAP]] (needs the stockfish package)\n");
    return 2;
  }
  for (int level = 0; level < 3; ++level) {
    std::vector<ChessMatchGame> played;
    for (int i = 0; i < games; ++i)
      played.push_back(PlayChessMatchGame(reference, level, i % 2, i / 2, cap));
    const ChessMatchTally t = TallyChessMatch(played);
    std::printf("level %d: %d wins, %d draws, %d losses, %d set apart; Elo %+.0f [%+.0f, %+.0f]\n", level, t.wins,
                t.draws, t.losses, t.apart, t.elo, t.eloLow, t.eloHigh);
  }
  return 0;
}
