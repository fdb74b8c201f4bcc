// The engine's search: full-width negamax deepened step by step, a recapture step at
// the leaves, mate, stalemate and end-game draw scores, a time limit, and the
// message pump that keeps the window alive while the one program thread thinks.
#pragma once
#include "chess/ChessTypes.h"

#include <cstdint>

struct ChessLineEntry {
  int32_t moveIndex;
  int32_t ply;
};

class ChessSearch {
public:
  ChessLineEntry bestLine[MAXPLY][MAXPLY] = {};
  ChessMove result;
  int32_t startClock = 0, nowClock = 0;
  double timeLimit = 75.0; // seconds
  double elapsed = 0.0;
  int32_t maxDepth = 4;
  int32_t searchMoves = 0; // moves appended behind the game record on the search path
  ChessUndo undo[MAXPLY];
  int32_t captureSquare[MAXPLY] = {};
  int32_t captureTarget = -1;
  // Figures of the last search, for tests and measurements.
  uint64_t nodes = 0;
  int32_t iterations = 0;

  ChessMove *SearchWhiteMove() { return SearchMove(CHSWHITE); }
  ChessMove *SearchBlackMove() { return SearchMove(CHSBLACK); }
  ChessMove *SearchMove(int side);
  int Search(int side, int rootPly);
  bool IsOutOfTime();
  // Cheap enough for every node: the host's pump runs only every few milliseconds.
  void PumpMessages();
  int CaptureSearch(int step, int ply, int side, int lower, int upper);
  // End-game scores of a side with no legal move and of a repetition on the search
  // path; both favour a side that wants a draw.
  int NoMoveScore(int side, int depth);
  int RepetitionScore(int side);

  static constexpr uint32_t kPumpIntervalMs = 5;

private:
  int Node(int side, int ply, int depth, int lower, int upper);
  int Leaf(int side, int ply);

  int32_t rootPly_ = 0;
  // The root move of the last finished iteration, kept as a move: unmaking moves may
  // reorder the piece lists, so the next generation of the root list can differ.
  ChessMove rootBestMove_;
  bool haveRootBest_ = false;
  int32_t iterationBest_ = -1; // index into the running iteration's root list
  uint32_t lastPump_ = 0;
  int32_t lineLength_[MAXPLY] = {};
  bool aborted_ = false;
};
