// Games of our engine against the outside reference engine (UCI) at its lowest skill:
// one engine object per game that is told every move, as the room does, colours
// alternating over fixed short openings, each game ended by our state codes or a ply cap.
// A move of ours that the reference does not list, or a reference move found without a
// finished search depth, sets the game apart.
#pragma once
#include <string>
#include <vector>

struct ChessMatchGame {
  std::vector<std::string> moves; // in the reference's notation
  int result = 0;                 // 1 our win, 0 a draw or the cap, -1 our loss
  int state = 0;                  // our game-state code at the end (0: the ply cap)
  bool setApart = false;          // a move of ours the reference refused, or no answer
  int leastDepth = 0;             // the shallowest finished depth behind a reference move
  std::string note;               // why the game was set apart
};

struct ChessMatchTally {
  int wins = 0, draws = 0, losses = 0, apart = 0;
  // Our score (wins plus half the draws, 0 to 1) and its 95 % interval (Wilson's, which
  // stays inside 0 to 1 and is not empty at 0 or 1; with draws it is on the wide side).
  double score = 0, scoreLow = 0, scoreHigh = 0;
  // The Elo difference of the score and of the interval's ends (clamped to +-1200).
  double elo = 0, eloLow = 0, eloHigh = 0;
};

// What one run of the reference printed: the legal moves of "go perft 1", the move of
// "bestmove" and the deepest "info depth" of the search before it (0: none).
struct ChessReferenceReply {
  std::vector<std::string> legal;
  std::string best;
  int depth = 0;
};
ChessReferenceReply ParseChessReference(const std::string &output);

// Plays one game; `ourColour` 0 White, 1 Black; `opening` the index of the opening;
// `moveTimeMs` the reference's thinking time a move.
ChessMatchGame PlayChessMatchGame(const std::string &reference, int level, int ourColour, int opening, int plyCap,
                                  int moveTimeMs = 50);
ChessMatchTally TallyChessMatch(const std::vector<ChessMatchGame> &games);
int ChessMatchOpenings();
// The reference program of the Debian package, or "".
std::string FindChessReference();
