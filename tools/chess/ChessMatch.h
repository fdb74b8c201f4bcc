// Games of our engine against the outside reference engine (UCI) at its lowest skill:
// one engine object per game that is told every move, as the room does, colours
// alternating over fixed short openings, each game ended by our state codes or a ply cap.
// A move of ours that the reference does not list sets the game apart.
#pragma once
#include <string>
#include <vector>

struct ChessMatchGame {
  std::vector<std::string> moves; // in the reference's notation
  int result = 0;                 // 1 our win, 0 a draw or the cap, -1 our loss
  int state = 0;                  // our game-state code at the end (0: the ply cap)
  bool setApart = false;          // a move of ours the reference refused
};

struct ChessMatchTally {
  int wins = 0, draws = 0, losses = 0, apart = 0;
  // The Elo difference of the score and its 95 % interval (clamped to +-1200).
  double elo = 0, eloLow = 0, eloHigh = 0;
};

// Plays one game; `ourColour` 0 White, 1 Black; `opening` the index of the opening.
ChessMatchGame PlayChessMatchGame(const std::string &reference, int level, int ourColour, int opening, int plyCap);
ChessMatchTally TallyChessMatch(const std::vector<ChessMatchGame> &games);
int ChessMatchOpenings();
// The reference program of the Debian package, or "".
std::string FindChessReference();
