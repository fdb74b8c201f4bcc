// Games of our engine against the outside reference engine (UCI) at its lowest skill:
// one engine object per game that is told every move, as the room does, against one
// reference process kept for the games (a new game announced between them), colours
// alternating over fixed short openings, each game ended by our state codes or a ply cap.
// A move of ours that the reference does not list, or a reference move found without a
// finished search depth, sets the game apart.
#pragma once
#include "win32/piped_process.h"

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

// The reference as one process that keeps its state (hash, history) from move to move, as it
// does when it plays a game: set to "Skill Level" 0, told of each new game, asked for its
// legal moves and its move within a time limit.
class ChessReference {
public:
  // False when the program does not start or does not answer as a UCI engine.
  bool Start(const std::string &program, int moveTimeMs = 50);
  bool NewGame();
  // The legal moves of the position after `moves` and, when asked, the reference's move. An
  // answer that does not come within a few seconds past the search time stays empty.
  ChessReferenceReply Ask(const std::vector<std::string> &moves, bool wantMove);
  // What the reference is and how it plays: its name, skill, search time, one process.
  std::string Settings() const;

private:
  bool Send(const std::string &commands);
  bool ReadUntil(const std::string &start, std::string &output, int milliseconds);
  compat::PipedProcess process_;
  std::string name_;
  int moveTimeMs_ = 50;
};

// Plays one game against the started reference; `ourColour` 0 White, 1 Black; `opening`
// the index of the opening.
ChessMatchGame PlayChessMatchGame(ChessReference &reference, int level, int ourColour, int opening, int plyCap);
ChessMatchTally TallyChessMatch(const std::vector<ChessMatchGame> &games);
int ChessMatchOpenings();
// The reference program of the Debian package, or "".
std::string FindChessReference();
