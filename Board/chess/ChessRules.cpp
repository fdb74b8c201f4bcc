// ChessCore's judgement of a game: game-state codes, the draw rules, the engine's
// view of a draw, and the predicates about the last move.
#include "chess/ChessCore.h"

#include "chess/ChessHost.h"
#include "chess/ChessMoveGen.h"
#include "chess/ChessPosition.h"

#include <span>

namespace {
// The square-balance count over the record, from `last` down to just after `base`: each
// time the balance is 0 the pieces stood as they stand now, whichever side was to move.
int CountRepetitions(const std::vector<int32_t> &history, int last, int base) {
  // Knights going g1-f3, g8-f6, f3-g1, f6-g8 show the count. Undoing the last two moves raises the
  // balance to 4, undoing the first two brings it back to 0, and that is one repeat. The position
  // now on the board is not counted itself.
  int counters[64] = {};
  int balance = 0, repeats = 0;
  const auto shift = [&](int square, int by) {
    counters[square] += by;
    balance += counters[square] != 0 ? 1 : -1;
  };
  for (int i = last; i > base; --i) {
    // An entry is from * 256 + to, so e2-e4, 52 to 36, is 13348. The walk goes backwards: the
    // square left gains one and the square entered loses one, and a piece that goes out and
    // returns cancels itself.
    shift(history[i] / 256 & 63, 1);
    shift(history[i] % 256 & 63, -1);
    if (balance == 0)
      ++repeats;
  }
  return repeats;
}

// True says only that the side has no legal move. gameState becomes mateState just when the side
// is also in check; otherwise it keeps its value and the last move's flags are cleared.
bool MateTest(ChessCore &core, int side, int32_t mateState) {
  if (ChessMoveGen::HasLegalMoveAt(side, side))
    return false;
  if (ChessMoveGen::IsInCheck(side)) {
    core.gameState = mateState;
    core.lastMove.flags |= MOVE_MATE;
  } else {
    core.lastMove.flags = 0;
  }
  return true;
}

// Pieces that do not slide get an empty span, so a loop over their lines does nothing.
std::span<const int32_t[8]> LinesOf(int32_t type, int square) {
  switch (type) {
  case CHESS_BISHOP:
    return chessGeo.bishopRays[square];
  case CHESS_ROOK:
    return chessGeo.rookRays[square];
  case CHESS_QUEEN:
    return chessGeo.queenRays[square];
  default:
    return {};
  }
}

// The first line from the piece on `square` holding two enemy pieces one behind the
// other with no friendly piece before either.
bool FirstLinePair(int square, int &front, int &rear) {
  // For a piece that does not slide, front and rear are never written. Callers may read them only
  // after a true result.
  const int32_t code = chessPos.gameBoard[square];
  const int side = SideOf(code);
  for (const auto &line : LinesOf(PieceType(code), square)) {
    // Reset for each line, or a piece found on one line would be paired with a piece on the next.
    front = rear = -1;
    for (const int32_t sq : line) {
      if (sq < 0)
        break;
      const int32_t there = chessPos.gameBoard[sq];
      if (there == EMPTY)
        continue;
      if (SideOf(there) == side)
        break;
      if (front < 0) {
        front = sq;
        continue;
      }
      rear = sq;
      break;
    }
    if (rear >= 0)
      return true;
  }
  return false;
}

struct FlankMove {
  // Squares run from a8 = 0 along the ranks to h1 = 63, so a2 is 48.
  int from, to;
};
// a2-a3 ... b1-a3 for White; Black's list is its mirror.
const FlankMove kFlankMoves[] = {{48, 40}, {48, 32}, {49, 41}, {49, 33}, {50, 42}, {50, 34},
                                 {54, 46}, {54, 38}, {55, 47}, {55, 39}, {G1, 47}, {B1, 40}};

// Keeps the file and flips the rank: a2, 48, becomes (7 - 6) * 8 + 0 = 8, which is a7.
int Mirror(int square) { return (7 - square / 8) * 8 + square % 8; }
} // namespace

// More than a getter: it judges the position anew, may set gameState and may change the last
// move's flags. White is tested for mate only if Black still has a move.
int ChessCore::GetGameState() {
  // A king in check on the side that has just moved can only come from a set-up position;
  // it ends the game like two kings in check, before the side to move could take it.
  if (ChessMoveGen::IsInCheck(1 - SideToMove())) {
    gameState = CHESS_BOTH_IN_CHECK;
  } else if (!IsGameOver() && !MateTest(*this, CHSBLACK, CHESS_BLACK_MATED)) {
    MateTest(*this, CHSWHITE, CHESS_WHITE_MATED);
  }
  return gameState;
}

bool ChessCore::IsGameOver() {
  if (HasInsufficientMaterial())
    return true;
  // A move already marked as mate must not turn into a draw by repetition or by the fifty-move
  // rule. Returning false lets GetGameState run its mate tests again.
  if (lastMove.flags & MOVE_MATE)
    return false;
  if (IsRepetition()) {
    // Looks for checks on two successive moves of the same side. With moveNumber 10 these are
    // entries 8 and 6, or 9 and 7. The bounds on moveNumber keep the indices from going negative.
    const bool perpetual = (moveNumber > 3 && checkHistory[moveNumber - 2] && checkHistory[moveNumber - 4]) ||
                           (moveNumber > 2 && checkHistory[moveNumber - 1] && checkHistory[moveNumber - 3]);
    gameState = perpetual ? CHESS_DRAW_PERPETUAL : CHESS_DRAW_REPETITION;
    ChessHost::Debug("! is a draw by 3x !\n");
    return true;
  }
  // moveNumber counts the moves of both sides, so the draw needs 100 of them. With fiftyBase 20 it
  // comes at moveNumber 120, not at 119.
  if (moveNumber - fiftyBase > 99) {
    gameState = CHESS_DRAW_FIFTY;
    ChessHost::Debug("! is a draw by 50 !\n");
    return true;
  }
  const int side = SideToMove();
  // Covers mate as well as stalemate. Stalemate is set only over a game in progress, so a verdict
  // reached earlier stays.
  if (!ChessMoveGen::HasLegalMoveAt(side, side)) {
    if (ChessMoveGen::IsInCheck(side))
      gameState = side == CHSWHITE ? CHESS_WHITE_MATED : CHESS_BLACK_MATED;
    else if (gameState == CHESS_IN_PROGRESS)
      gameState = CHESS_STALEMATE; // a set-up position can start stalemated
    ChessHost::Debug("! is a draw by stalemate !\n");
    return true;
  }
  return false;
}

// The game flow toggles whoseTurn only after a move is shown and judged; in between, the side
// to move is the mover's opponent.
int ChessCore::SideToMove() const { return moveAwaitsToggle ? 1 - whoseTurn : whoseTurn; }

bool ChessCore::HasInsufficientMaterial() {
  const ChessSideState &white = chessPos.side[CHSWHITE], &black = chessPos.side[CHSBLACK];
  // Two bare kings are a draw. The loop adds a bare king against a king with exactly one knight or
  // bishop: two knights make others 2 and the game goes on, and so does a bishop on each side.
  bool insufficient = white.material <= 0 && black.material <= 0;
  for (int side = 0; side < 2 && !insufficient; ++side) {
    const int32_t *ct = chessPos.side[1 - side].pieceTypeCt;
    const int others = ct[CHESS_PAWN] + ct[CHESS_KNIGHT] + ct[CHESS_BISHOP] + ct[CHESS_ROOK] + ct[CHESS_QUEEN];
    const int32_t *own = chessPos.side[side].pieceTypeCt;
    const int mine = own[CHESS_PAWN] + own[CHESS_KNIGHT] + own[CHESS_BISHOP] + own[CHESS_ROOK] + own[CHESS_QUEEN];
    insufficient = mine == 0 && others == 1 && (ct[CHESS_KNIGHT] == 1 || ct[CHESS_BISHOP] == 1);
  }
  if (insufficient)
    gameState = CHESS_DRAW_MATERIAL;
  return insufficient;
}

bool ChessCore::IsRepetition() {
  // The count holds earlier occurrences only, so a result above 2 means three of them besides the
  // present position. Too short a run since fiftyBase skips the walk and gives 0.
  repetitionCount = moveNumber > fiftyBase + 3 ? CountRepetitions(moveHistory, moveNumber - 1, fiftyBase) : 0;
  return repetitionCount > 2;
}

bool ChessCore::IsSearchRepetition() const {
  // Moves being searched lie in moveHistory behind those played: with 30 played and 4 searched the
  // last index is 33. Unlike IsRepetition this leaves repetitionCount alone.
  const int last = moveNumber + search.searchMoves - 1;
  return last > fiftyBase + 3 && CountRepetitions(moveHistory, last, fiftyBase) > 2;
}

bool ChessCore::WantsDraw(int side) {
  if (inOpening)
    return false;
  const int32_t own = weights.ScoreLeaf(side);
  const int32_t other = weights.ScoreLeaf(1 - side);
  const int32_t ownMaterial = chessPos.side[side].material, otherMaterial = chessPos.side[1 - side].material;
  // Any one reason is enough: no material left, a lower score than the opponent, or a material
  // deficit above 500. With 1200 against 1700 the last test fails, with 1701 it holds.
  return ownMaterial <= 0 || own < other || ownMaterial + 500 < otherMaterial;
}

bool ChessCore::AnswerDrawOffer(int offeringSide) {
  // The question goes to the opponent of the side that offers. A refusal leaves gameState
  // untouched.
  if (!WantsDraw(offeringSide == CHSWHITE ? CHSBLACK : CHSWHITE))
    return false;
  gameState = CHESS_DRAW_AGREED;
  return true;
}

int ChessCore::WhiteCheckSquare() const { return ChessMoveGen::IsWhiteInCheck() ? ChessPosition::KingSquare(CHSWHITE) : -1; }
int ChessCore::BlackCheckSquare() const { return ChessMoveGen::IsBlackInCheck() ? ChessPosition::KingSquare(CHSBLACK) : -1; }
bool ChessCore::BothKingsInCheck() const { return ChessMoveGen::IsWhiteInCheck() && ChessMoveGen::IsBlackInCheck(); }

bool ChessCore::LastMoveWinsOnLine() const {
  const int at = lastMove.to;
  int front, rear;
  if (!FirstLinePair(at, front, rear))
    return false;
  int32_t *board = chessPos.gameBoard;
  const int32_t attacker = board[at];
  // The front piece may be worth at most as much as the one behind it, so two rooks in line pass.
  // A pawn at the rear is never worth the line.
  if (pieceValue[PieceType(board[front])] > pieceValue[PieceType(board[rear])] || PieceType(board[rear]) == CHESS_PAWN)
    return false;
  const int32_t savedFront = board[front], savedRear = board[rear];
  // Tries the capture on the live board: the front piece is taken off and the attacker put in the
  // rear piece's place, to see whether the enemy could retake there. Both squares must be restored
  // before returning.
  board[front] = EMPTY;
  board[rear] = attacker;
  const bool safe = !ChessMoveGen::IsAttackedBy(1 - SideOf(attacker), rear);
  board[front] = savedFront;
  board[rear] = savedRear;
  return safe;
}

bool ChessCore::LastMoveSkewersKingQueen() const {
  int front, rear;
  // The && order matters, because front and rear are set only when a pair was found. The king must
  // be the nearer piece.
  return FirstLinePair(lastMove.to, front, rear) && PieceType(chessPos.gameBoard[front]) == CHESS_KING &&
         PieceType(chessPos.gameBoard[rear]) == CHESS_QUEEN;
}

bool ChessCore::KnightFork() const {
  const int at = lastMove.to;
  if (at < 0 || at > 63 || PieceType(chessPos.gameBoard[at]) != CHESS_KNIGHT)
    return false;
  int32_t *board = chessPos.gameBoard;
  const int enemy = 1 - SideOf(board[at]);
  int32_t saved[8];
  const int32_t(&targets)[8] = chessGeo.knightSteps[at];
  // Fewer than two enemy pieces in reach is no fork, whatever defends them.
  int inReach = 0;
  for (const int32_t sq : targets)
    if (sq >= 0 && board[sq] != EMPTY && SideOf(board[sq]) == enemy)
      ++inReach;
  if (inReach < 2)
    return false;
  // All squares in reach are emptied together so that the forked pieces cannot count as each
  // other's defenders. saved is filled only for squares on the board, so later loops must test the
  // target first.
  for (int i = 0; i < 8; ++i)
    if (targets[i] >= 0) {
      saved[i] = board[targets[i]];
      board[targets[i]] = EMPTY;
    }
  // A knight on c7 hitting a8 and e8 scores 2 if nothing else covers them. A queen on d8 with b8
  // and c8 empty covers both, and it is no fork.
  int undefended = 0;
  for (int i = 0; i < 8; ++i)
    if (targets[i] >= 0 && saved[i] != EMPTY && SideOf(saved[i]) == enemy && !ChessMoveGen::IsAttackedBy(enemy, targets[i]))
      ++undefended;
  for (int i = 0; i < 8; ++i)
    if (targets[i] >= 0)
      board[targets[i]] = saved[i];
  return undefended >= 2;
}

bool ChessCore::LastMoveRepeatsPiece() const {
  // Entry moveNumber - 1 is the last move and moveNumber - 3 the same side's move before it. Its
  // low byte is where that piece landed, so a match means the same piece moved twice running.
  return moveNumber >= 3 && lastMove.cap == EMPTY && moveHistory[moveNumber - 3] % 256 == lastMove.from;
}

// Asking has an effect: a true answer is recorded for the side, and further queen moves then give
// false while the record stands.
bool ChessCore::QueenSortie() {
  const int side = SideOf(lastMove.piece);
  if (!inOpening || moveCounter >= 4 || PieceType(lastMove.piece) != CHESS_QUEEN || lastMove.cap != EMPTY ||
      centreWeight[lastMove.to] < 5 || !LastMoveRepeatsPiece() || queenSortie[side])
    return false;
  queenSortie[side] = true;
  return true;
}

bool ChessCore::FlankOpeningMove() const {
  if (moveNumber > 2)
    return false;
  const bool black = lastMove.piece < 0;
  for (const FlankMove &m : kFlankMoves) {
    // Black's pieces have negative codes and its squares are mirrored: h2-h4, 55 to 39, is matched
    // as h7-h5, 15 to 31.
    const int from = black ? Mirror(m.from) : m.from, to = black ? Mirror(m.to) : m.to;
    if (lastMove.from == from && lastMove.to == to)
      return true;
  }
  return false;
}

bool ChessCore::OnlyPawnsMoved(int side) const {
  const ChessMove &last = side == CHSWHITE ? whiteMove : blackMove;
  return inOpening && moveCounter >= 4 && PieceType(last.piece) == CHESS_PAWN && pawnsOnly[side & 1];
}

bool ChessCore::LastMoveTripledPawns() const {
  const int to = lastMove.to;
  const int32_t code = chessPos.gameBoard[to];
  // A pawn changes file only by capturing, so a move straight ahead cannot have made the tripled
  // pawns and is ruled out first.
  if (chessGeo.fileOf[lastMove.from] == chessGeo.fileOf[to] || PieceType(code) != CHESS_PAWN)
    return false;
  const ChessSideState &own = chessPos.side[SideOf(code)];
  int onFile = 0;
  for (int i = 0; i < own.pieceTypeCt[CHESS_PAWN]; ++i)
    onFile += chessGeo.fileOf[own.pieceList[CHESS_PAWN][i]] == chessGeo.fileOf[to];
  // Exactly three, the moved pawn included; a fourth pawn on the file gives false.
  return onFile == 3;
}
