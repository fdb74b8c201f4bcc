/*
 * Picks the engine's move by deepening a search step by step over the shared position chessPos.
 * SearchMove compares the position before and after, Search runs Node at growing depth, and Node
 * hands over to Leaf when no depth remains; Leaf scores the position or follows captures on one
 * square through CaptureSearch. Moves are made and unmade in place, with a moveTable column and an
 * undo record per ply, so a successful MakeMove must be matched by UnmakeMove on the same ply. In
 * Node a score is seen from the side to move and changes sign from one ply to the next.
 */
#include "chess/ChessSearch.h"

#include "chess/ChessCore.h"
#include "chess/ChessHost.h"
#include "chess/ChessMoveGen.h"
#include "chess/ChessPosition.h"

#include "win32/time.h"

#include <cstring>

namespace {
constexpr int kInfinity = 8000;
constexpr uint64_t kClockCheckNodes = 256; // nodes between looks at the clock

// The position in a form that can be compared. All members are int32_t arrays, so there is no
// padding and SameSnapshot may compare raw bytes. The piece lists are stored by square, so a mere
// change of their order makes no difference.
struct Snapshot {
  int32_t board[64];
  int32_t counts[2][7];
  int32_t fromLists[64];
};

void TakeSnapshot(Snapshot &snap) {
  std::memcpy(snap.board, chessPos.gameBoard, sizeof snap.board);
  std::memset(snap.fromLists, 0, sizeof snap.fromLists);
  for (int side = 0; side < 2; ++side) {
    const ChessSideState &s = chessPos.side[side];
    std::memcpy(snap.counts[side], s.pieceTypeCt, sizeof snap.counts[side]);
    for (int type = CHESS_PAWN; type <= CHESS_KING; ++type)
      for (int i = 0; i < s.pieceTypeCt[type] && i < MAXPIECESOFTYPE; ++i) {
        const int sq = s.pieceList[type][i];
        if (sq < 0 || sq >= 64) {
          ChessHost::Assert("(0<=sq) && (sq<64)", kChessSearchSource, __LINE__);
          continue;
        }
        snap.fromLists[sq] = side == CHSWHITE ? type : -type;
      }
  }
  if (std::memcmp(snap.board, snap.fromLists, sizeof snap.board) != 0)
    ChessHost::Assert("false", kChessSearchSource, __LINE__);
}

bool SameSnapshot(const Snapshot &a, const Snapshot &b) { return std::memcmp(&a, &b, sizeof a) == 0; }
} // namespace

ChessMove *ChessSearch::SearchMove(int side) {
  Snapshot before, after;
  TakeSnapshot(before);
  // White's root is ply 0 and Black's ply 1, so in Node an even ply is White's turn and an odd one
  // Black's.
  Search(side, side == CHSWHITE ? 0 : 1);
  TakeSnapshot(after);
  if (!SameSnapshot(before, after)) {
    ChessHost::Assert("false", kChessSearchSource, __LINE__);
    if (chessCore)
      chessCore->Refresh();
  }
  result = haveRootBest_ ? rootBestMove_ : moveTable[rootPly_][0];
  result.piece = chessPos.gameBoard[result.from];
  // Points at the member, so the next SearchMove overwrites the move.
  return &result;
}

int ChessSearch::Search(int side, int rootPly) {
  std::memset(bestLine, 0, sizeof bestLine);
  for (int32_t &sq : captureSquare)
    sq = -1;
  searchMoves = 0;
  nodes = 0;
  iterations = 0;
  aborted_ = false;
  rootPly_ = rootPly;
  haveRootBest_ = false;
  startClock = nowClock = static_cast<int32_t>(timeGetTime());
  lastPump_ = static_cast<uint32_t>(startClock);
  // Room is reserved before Node writes search moves behind the game record, and BeginSearch
  // precedes the first ScoreLeaf so that no score cached by an earlier search is taken.
  if (chessCore) {
    chessCore->EnsureRecordRoom(chessCore->moveNumber + MAXPLY);
    chessCore->weights.BeginSearch();
  }

  const int s = chessCore ? chessCore->weights.ScoreLeaf(side) : 0;
  int lower = s - 90, upper = s + 90, depth = 2, d = 2, r = s;
  // At least one iteration runs, so a move is found whatever depth was set.
  while (iterations == 0 || (!IsOutOfTime() && d <= maxDepth)) {
    iterationBest_ = -1;
    const int v = Node(side, rootPly, depth, lower, upper);
    // The broken-off iteration may have missed the best root move, so neither its score nor its
    // choice is kept.
    if (aborted_)
      break;
    if (iterationBest_ >= 0) {
      rootBestMove_ = moveTable[rootPly][iterationBest_];
      haveRootBest_ = true;
    }
    r = v;
    ++iterations;
    lower = r - 100;
    upper = r + 100;
    // depth takes d before d grows: with maxDepth 4 the iterations run at depths 2, 2 and 3.
    depth = d;
    ++d;
    if (d > maxDepth)
      break;
  }
  if (!haveRootBest_) {
    // No move reached -8000: take the first legal one.
    const int n = ChessMoveGen::GenerateMoves(side, rootPly);
    for (int i = 0; i < n && !haveRootBest_; ++i)
      if (ChessPosition::MakeMove(side, moveTable[rootPly][i], undo[rootPly])) {
        ChessPosition::UnmakeMove(undo[rootPly]);
        rootBestMove_ = moveTable[rootPly][i];
        haveRootBest_ = true;
      }
  }
  if (chessCore)
    chessCore->weights.EndSearch();
  return r;
}

bool ChessSearch::IsOutOfTime() {
  nowClock = static_cast<int32_t>(timeGetTime());
  // The unsigned difference stays right when the millisecond counter wraps past zero during a
  // search.
  elapsed = static_cast<uint32_t>(nowClock - startClock) / 1000.0;
  return elapsed > timeLimit;
}

void ChessSearch::PumpMessages() {
  if (++nodes % kClockCheckNodes != 0)
    return;
  const uint32_t now = timeGetTime();
  if (now - lastPump_ >= kPumpIntervalMs) {
    lastPump_ = now;
    ChessHost::PumpMessages();
  }
  // Past the limit a deeper iteration is given up; the last finished one stands.
  if (iterations > 0 && (now - static_cast<uint32_t>(startClock)) / 1000.0 > timeLimit)
    aborted_ = true;
}

int ChessSearch::NoMoveScore(int side, int depth) {
  if (chessCore && chessCore->inEndGame && !ChessMoveGen::IsInCheckFromLists(side))
    return chessCore->WantsDraw(side) ? kInfinity : -kInfinity;
  // depth is what remained at the mated node, so a nearer mate is worse for its victim: -8010 with
  // 2 plies left, -8005 with 1.
  return -kInfinity - 5 * depth;
}

// A repetition scores like a stalemate: welcome to a side that wants the draw. Scored the
// other way round, the side ahead would run into the draw and the side behind away from it.
int ChessSearch::RepetitionScore(int side) {
  return chessCore && chessCore->WantsDraw(side) ? kInfinity : -kInfinity;
}

int ChessSearch::Node(int side, int ply, int depth, int lower, int upper) {
  PumpMessages();
  if (ply < 0 || ply >= MAXPLY) {
    ChessHost::Assert("(0<=ply) && (ply<MAXPLY)", kChessSearchSource, __LINE__);
    return chessCore ? chessCore->weights.ScoreLeaf(side) : 0;
  }
  // Marks the line from this ply as empty. The entries of bestLine[ply] in use run from ply up to,
  // but not including, lineLength_[ply].
  lineLength_[ply] = ply;
  if (depth <= 0)
    return Leaf(side, ply);

  ChessCore *core = chessCore;
  const bool endGame = core && core->inEndGame;
  const bool root = ply == rootPly_;
  int best = -kInfinity;
  const int n = ChessMoveGen::GenerateMoves(side, ply);
  if (n == 0)
    return -kInfinity;
  int illegal = 0;
  for (int i = 0; i < n; ++i) {
    ChessMove &move = moveTable[ply][i];
    if (root && PieceType(move.cap) == CHESS_KING)
      ChessHost::Assert(side == CHSWHITE ? "move->cap!=BKING" : "move->cap!=WKING", kChessSearchSource, __LINE__);
    // A refused move gets no UnmakeMove, so MakeMove must leave the position as it was when it
    // returns false.
    if (!ChessPosition::MakeMove(side, move, undo[ply])) {
      ++illegal;
      continue;
    }
    move.score = 0;
    // IsSearchRepetition in Leaf depends on this record of the path. A move from e2 (52) to e4
    // (36) is stored as 52 * 256 + 36 = 13348, and the slot is cleared again after the move is
    // unmade.
    if (endGame)
      core->moveHistory[core->moveNumber + searchMoves++] = move.from * 256 + move.to;
    captureSquare[ply] = move.cap != EMPTY ? move.to : -1;
    if (lower < best)
      lower = best;
    const int v = move.score - Node(1 - side, ply + 1, depth - 1, -upper, -lower);
    // With >= a move worth exactly -8000 can still become the best, and of equal moves the last
    // one wins. After an abort the child's value is incomplete and must not count.
    if (!aborted_ && v >= best) {
      best = v;
      bestLine[ply][ply] = {i, ply};
      // A child at MAXPLY returns before it sets a line length, and lineLength_ has no slot for
      // it.
      const int childEnd = ply + 1 < MAXPLY ? lineLength_[ply + 1] : ply + 1;
      for (int j = ply + 1; j < childEnd; ++j)
        bestLine[ply][j] = bestLine[ply + 1][j];
      lineLength_[ply] = childEnd > ply + 1 ? childEnd : ply + 1;
      if (root)
        iterationBest_ = i;
    }
    ChessPosition::UnmakeMove(undo[ply]);
    if (endGame)
      core->moveHistory[core->moveNumber + --searchMoves] = 0;
    // Tested only after the move and its history entry are taken back, so an abort unwinds to the
    // root position.
    if (aborted_)
      return best;
  }
  if (illegal == n)
    return NoMoveScore(side, depth);
  return best;
}

int ChessSearch::Leaf(int side, int ply) {
  ChessCore *core = chessCore;
  if (!core)
    return 0;
  // Repetition is tested first because it overrides the material and position scores that the
  // later steps would give.
  if (core->inEndGame && core->IsSearchRepetition())
    return RepetitionScore(side);
  if (ply > 0 && captureSquare[ply - 1] >= 0) {
    captureTarget = captureSquare[ply - 1];
    return CaptureSearch(1, ply, side, -kInfinity, kInfinity);
  }
  if (!core->inOpening && ChessMoveGen::IsInCheckFromLists(side) && !ChessMoveGen::HasLegalMoveAt(side, ply))
    return -kInfinity;
  return core->weights.ScoreLeaf(side);
}

int ChessSearch::CaptureSearch(int step, int ply, int side, int lower, int upper) {
  ChessCore *core = chessCore;
  if (!core)
    return 0;
  if (ply >= MAXPLY) {
    ChessHost::Assert("(0<=ply) && (ply<MAXPLY)", kChessSearchSource, __LINE__);
    return core->weights.ScoreLeaf(side);
  }
  // GenerateCapturesOn fills this ply's moveTable column, which is why the ply is checked against
  // MAXPLY first.
  const int n = ChessMoveGen::GenerateCapturesOn(side, ply, captureTarget);
  if (n == 0) {
    if (core->inOpening)
      return core->weights.ScoreLeaf(side);
    if (ChessMoveGen::IsInCheckFromLists(side) && !ChessMoveGen::HasLegalMoveAt(side, ply))
      return 5 * step - kInfinity;
    return core->weights.ScoreLeaf(side);
  }
  const bool maximise = step % 2 == 0;
  int best = maximise ? -kInfinity : kInfinity;
  for (int i = 0; i < n; ++i) {
    if (!ChessPosition::MakeMove(side, moveTable[ply][i], undo[ply]))
      continue;
    const int v = CaptureSearch(step + 1, ply + 1, side, lower, upper);
    ChessPosition::UnmakeMove(undo[ply]);
    if (maximise && v > best) {
      best = lower = v;
      if (v >= upper)
        return v;
    } else if (!maximise && v < best) {
      best = upper = v;
      if (v <= lower)
        return v;
    }
  }
  return best;
}
