// Money games of our computer against the outside reference program at its weakest level
// (0-ply chequer play with noise 0.060), playing our rules (no Jacoby rule; cubeless without
// the cube); our board model referees. Each question runs the reference as a process of its
// own with a time limit: a game whose reference does not answer is set apart and counted. Its cube decisions, and
// its verdicts on ours, come from its noiseless 0-ply cube evaluation: noise there would
// flip verdicts near the thresholds.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace backgammon::strength {

// The reference's proper cube action for the side on roll ("Double, take", "No redouble,
// take", "Too good to double, pass", ...): whether it doubles, and whether the other side
// should take.
struct CubeVerdict {
  bool known = false, doubles = false, takes = false;
};
CubeVerdict ReadCubeAction(const std::string &action);

// Our cube decisions against the reference's verdicts on the same positions.
struct CubeTally {
  int doubles = 0, doublesItWouldMake = 0; // our offers; those the reference would make too
  int takes = 0, takesItWouldMake = 0;     // our takes of its doubles; those it judges takes
  int passes = 0, passesItWouldMake = 0;   // our passes; those it judges passes
  void Add(const CubeTally &other);
};

// The reference program and how long one of its answers may take.
struct Peer {
  std::string program;
  int answerLimitMs = 60000;
};

// The settings the reference plays with, as the lines it is given (for the tool to print).
std::string PeerSettings(bool cube);

struct GameResult {
  bool setApart = false;   // the reference played outside our list of plays, or did not answer
  bool unanswered = false; // the reference did not answer within its limit
  int points = 0;        // for our computer: positive won, negative lost
  bool gammon = false, backgammon = false;
  std::string note;
  CubeTally cube;
};

// One game, our computer at the skill on seat 1, the reference program on seat 0.
GameResult PlayGame(const Peer &peer, int skill, bool cube, uint32_t seed, const std::filesystem::path &folder);

struct Summary {
  int games = 0, wins = 0, gammons = 0, backgammons = 0, setApart = 0, unanswered = 0;
  double sum = 0, sumSquares = 0;
  CubeTally cube; // over the games scored
  void Add(const GameResult &r);
  double PointsPerGame() const { return games ? sum / games : 0.0; }
  double Interval95() const; // half width
};

} // namespace backgammon::strength
