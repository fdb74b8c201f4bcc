// Money games of our computer against the outside reference program at its weakest level
// (0-ply chequer and cube evaluation with noise 0.060); our board model referees.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace backgammon::strength {

struct GameResult {
  bool setApart = false; // the reference played outside our list of plays, or did not answer
  int points = 0;        // for our computer: positive won, negative lost
  bool gammon = false, backgammon = false;
  std::string note;
};

// One game, our computer at the skill on seat 1, the reference program on seat 0.
GameResult PlayGame(const std::string &program, int skill, bool cube, uint32_t seed,
                    const std::filesystem::path &folder);

struct Summary {
  int games = 0, wins = 0, gammons = 0, backgammons = 0, setApart = 0;
  double sum = 0, sumSquares = 0;
  void Add(const GameResult &r);
  double PointsPerGame() const { return games ? sum / games : 0.0; }
  double Interval95() const; // half width
};

} // namespace backgammon::strength
