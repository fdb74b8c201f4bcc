/*
 * Produces moves from the board, piece lists and castling flags in chessPos, and answers attack,
 * check and castling questions about it. The Add helpers pass pseudo-legal moves to a sink:
 * MoveSink stores them in the ply's column of moveTable, while LegalCounter sorts out the legal
 * ones and keeps just their number. The side is a template parameter, and the ChessMoveGen methods
 * at the end pick the instance. A column is overwritten by the next generation for its ply, so its
 * moves have to be used or copied before then, and they may expose their own king until tried.
 */
#include "chess/ChessMoveGen.h"

#include "chess/ChessBits.h"
#include "chess/ChessHost.h"
#include "chess/ChessLegality.h"
#include "chess/ChessPosition.h"

#include <span>

ChessMove moveTable[MAXPLY][MAXMOVES];
// Length of the last column written; Finish sets it, and the counting path for a side not in check
// leaves it alone.
int32_t gmi = 0;

namespace {
// Appends into one ply column; the capacity is checked before anything is written.
struct MoveSink {
  ChessMove *column;
  int count = 0;
  bool full = false;

  // A move past MAXMOVES is dropped and only noted in full, so the neighbouring column stays
  // intact. The casts fit: squares are 0..63 and piece codes -6..6.
  void Add(int from, int to, int32_t flags, int32_t cap, int32_t extra = 0) {
    if (count >= MAXMOVES) {
      full = true;
      return;
    }
    ChessMove &m = column[count++];
    m.from = static_cast<int8_t>(from);
    m.to = static_cast<int8_t>(to);
    m.flags = flags;
    m.cap = static_cast<int8_t>(cap);
    m.extra = static_cast<int8_t>(extra);
  }
  int Finish() {
    if (full)
      ChessHost::Assert("gmi<MAXMOVES", kChessGenSource, __LINE__);
    gmi = count;
    return count;
  }
};

constexpr int32_t Sign(int side) { return side == CHSWHITE ? 1 : -1; }

// A null text turns the check off, as for kings. A bad count is reported and not corrected; the
// callers' loops stop at MAXPIECESOFTYPE themselves.
void CheckCount(int n, int most, const char *text) {
  if (text && (n < 0 || n > most))
    ChessHost::Assert(text, kChessGenSource, __LINE__);
}

template <int S> bool IsEnemy(int32_t code) { return S == CHSWHITE ? code < 0 : code > 0; }

// Shared by king and knight steps. A square with an own piece or the enemy king yields nothing, so
// no king is ever captured in the table.
template <int S, class Sink> void AddTarget(Sink &sink, int from, int to) {
  const int32_t code = chessPos.gameBoard[to];
  if (code == EMPTY)
    sink.Add(from, to, 0, EMPTY);
  else if (IsEnemy<S>(code) && PieceType(code) != CHESS_KING)
    sink.Add(from, to, MOVE_CAPTURE, code);
}

// Walks each ray outwards until a negative entry or the first piece. That piece is added when it
// can be captured, and the walk stops there in either case.
template <int S, int Rays, class Sink> void AddSlider(Sink &sink, int from, const int32_t (&rays)[Rays][8]) {
  for (int r = 0; r < Rays; ++r) {
    for (const int32_t to : rays[r]) {
      if (to < 0)
        break;
      const int32_t code = chessPos.gameBoard[to];
      if (code != EMPTY) {
        if (IsEnemy<S>(code) && PieceType(code) != CHESS_KING)
          sink.Add(from, to, MOVE_CAPTURE, code);
        break;
      }
      sink.Add(from, to, 0, EMPTY);
    }
  }
}

// Looks at flags and board contents alone; whether the king starts on, crosses or reaches an
// attacked square is not tested here but in CastleTest.
template <int S, class Sink> void AddCastling(Sink &sink) {
  const ChessHomeSquares &home = homeSquares[S];
  const int32_t *board = chessPos.gameBoard;
  const int32_t flags = chessPos.side[S].castle;
  const int32_t rook = Sign(S) * CHESS_ROOK;
  if (flags & (CASTLED_KING_SIDE | CASTLED_QUEEN_SIDE | KING_MOVED))
    return;
  if (!(flags & KING_ROOK_MOVED) && board[home.kingRookTo] == EMPTY && board[home.kingCastleTo] == EMPTY && board[home.kingRook] == rook)
    sink.Add(home.king, home.kingCastleTo, MOVE_CASTLE_KING, EMPTY);
  // The square next to the queen's rook has to be empty for the rook's path, though the king never
  // crosses it.
  if (!(flags & QUEEN_ROOK_MOVED) && board[home.queenRook + 1] == EMPTY && board[home.queenCastleTo] == EMPTY &&
      board[home.queenRookTo] == EMPTY && board[home.queenRook] == rook)
    sink.Add(home.king, home.queenCastleTo, MOVE_CASTLE_QUEEN, EMPTY);
}

// Adds an ordinary capture, a promoting one or en passant for one diagonal. beside is the square
// next to the pawn on that side, where an en passant victim would stand. For a white pawn on e5
// (28) with epSquare d6 (19), beside is d5 (27); south of 19 is 27 again, and it goes into extra
// as the square to empty.
template <int S, class Sink> void AddPawnCapture(Sink &sink, int from, int to, int beside) {
  if (to < 0)
    return;
  const int32_t code = chessPos.gameBoard[to];
  if (code != EMPTY) {
    if (!IsEnemy<S>(code) || PieceType(code) == CHESS_KING)
      return;
    // Promotion is to a queen alone, which keeps it to one move per pair of squares; extra holds
    // the new piece.
    if (IsPromotionSquare(S, to))
      sink.Add(from, to, MOVE_CAPTURE | MOVE_PROMOTION, code, Sign(S) * CHESS_QUEEN);
    else
      sink.Add(from, to, MOVE_CAPTURE, code);
    return;
  }
  const int32_t enemyPawn = -Sign(S) * CHESS_PAWN;
  if (to == chessPos.epSquare && beside >= 0 && chessPos.gameBoard[beside] == enemyPawn) {
    const int behind = S == CHSWHITE ? chessGeo.dirSouth[to] : chessGeo.dirNorth[to];
    if (chessPos.gameBoard[behind] != enemyPawn)
      ChessHost::Assert(S == CHSWHITE ? "gameBoard[ dirSouth[to] ]==BPAWN" : "gameBoard[ dirNorth[to] ]==WPAWN", kChessGenSource, __LINE__);
    sink.Add(from, to, MOVE_EN_PASSANT, enemyPawn, behind);
  }
}

template <int S, class Sink> void AddPawn(Sink &sink, int from) {
  // Entry 0 is the step ahead, 1 and 2 the captures to west and east, 3 the double step; a
  // negative entry means there is none.
  const int32_t(&steps)[4] = chessGeo.pawnSteps[S][from];
  const int32_t *board = chessPos.gameBoard;
  const int ahead = steps[0];
  if (ahead >= 0 && board[ahead] == EMPTY) {
    if (IsPromotionSquare(S, ahead))
      sink.Add(from, ahead, MOVE_PROMOTION, EMPTY, Sign(S) * CHESS_QUEEN);
    else
      sink.Add(from, ahead, 0, EMPTY);
  }
  AddPawnCapture<S>(sink, from, steps[1], chessGeo.dirWest[from]);
  AddPawnCapture<S>(sink, from, steps[2], chessGeo.dirEast[from]);
  if (steps[3] >= 0 && board[ahead] == EMPTY && board[steps[3]] == EMPTY)
    sink.Add(from, steps[3], 0, EMPTY);
}

// Every pseudo-legal move of side S into the sink, in the move table's order.
template <int S, class Sink> void GenerateInto(Sink &sink) {
  const ChessSideState &side = chessPos.side[S];
  // Visits the side's listed squares of one type. The limits for pieces are the starting count
  // plus eight promotions, so 1 + 8 = 9 queens and 2 + 8 = 10 rooks.
  const auto each = [&](int type, int most, const char *text, auto &&add) {
    const int n = side.pieceTypeCt[type];
    CheckCount(n, most, text);
    for (int i = 0; i < n && i < MAXPIECESOFTYPE; ++i)
      add(side.pieceList[type][i]);
  };
  each(CHESS_QUEEN, 9, "BETWEEN_ZERO_AND(n,9)", [&](int sq) { AddSlider<S>(sink, sq, chessGeo.queenRays[sq]); });
  each(CHESS_KING, MAXPIECESOFTYPE, nullptr, [&](int sq) {
    for (const int32_t to : chessGeo.kingSteps[sq])
      if (to >= 0)
        AddTarget<S>(sink, sq, to);
    if (sq == homeSquares[S].king)
      AddCastling<S>(sink);
  });
  each(CHESS_ROOK, 10, "BETWEEN_ZERO_AND(n,10)", [&](int sq) { AddSlider<S>(sink, sq, chessGeo.rookRays[sq]); });
  each(CHESS_BISHOP, 10, "BETWEEN_ZERO_AND(n,10)", [&](int sq) { AddSlider<S>(sink, sq, chessGeo.bishopRays[sq]); });
  each(CHESS_KNIGHT, 10, "BETWEEN_ZERO_AND(n,10)", [&](int sq) {
    for (const int32_t to : chessGeo.knightSteps[sq])
      if (to >= 0)
        AddTarget<S>(sink, sq, to);
  });
  each(CHESS_PAWN, 8, "BETWEEN_ZERO_AND(n,8)", [&](int sq) { AddPawn<S>(sink, sq); });
}

template <int S> int Generate(int ply) {
  MoveSink sink{moveTable[ply]};
  GenerateInto<S>(sink);
  return sink.Finish();
}

// Counts legal moves as they are generated: moves of unpinned pieces count at once,
// pinned ones when they stay on their line; the king's moves, castling and en passant
// are kept and tried on the board after the generation.
class LegalCounter {
public:
  explicit LegalCounter(const ChessLegality &legality) : legality_(legality) {}

  // Has MoveSink's parameters, so the Add helpers take either. StaysOnPinLine contributes 1 or 0.
  // Moves beyond the 24 kept are tried immediately, so none is left out of the count.
  void Add(int from, int to, int32_t flags, int32_t cap, int32_t extra = 0) {
    if (!legality_.NeedsBoardTest(from, flags)) {
      count_ += legality_.StaysOnPinLine(from, to);
      return;
    }
    if (kept_ < kKept)
      keep_[kept_++] = {from, to, flags, cap, extra};
    else
      count_ += Tried({from, to, flags, cap, extra});
  }
  int Finish() {
    for (int i = 0; i < kept_; ++i)
      count_ += Tried(keep_[i]);
    return count_;
  }

private:
  struct Kept {
    int from, to;
    int32_t flags, cap, extra;
  };
  bool Tried(const Kept &k) const {
    ChessMove m;
    m.from = static_cast<int8_t>(k.from);
    m.to = static_cast<int8_t>(k.to);
    m.flags = k.flags;
    m.cap = static_cast<int8_t>(k.cap);
    m.extra = static_cast<int8_t>(k.extra);
    return legality_.IsLegal(m);
  }

  static constexpr int kKept = 24;
  const ChessLegality &legality_;
  int count_ = 0;
  int kept_ = 0;
  Kept keep_[kKept];
};

// GenerateInto's count for a side not in check: an unpinned knight or slider has a legal
// move to every square it reaches but its own pieces' and the enemy king's, counted as
// bits; every other piece goes through the counter.
template <int S> int CountUnchecked(const ChessLegality &legality) {
  // Holds for a side not in check, because the bit counts do not ask whether a move answers a
  // check.
  LegalCounter counter(legality);
  const ChessSideState &side = chessPos.side[S], &enemy = chessPos.side[1 - S];
  uint64_t enemyKings = 0;
  for (int i = 0; i < enemy.pieceTypeCt[CHESS_KING] && i < MAXPIECESOFTYPE; ++i)
    enemyKings |= uint64_t(1) << (enemy.pieceList[CHESS_KING][i] & 63);
  const uint64_t occupied = side.squares | enemy.squares, closed = side.squares | enemyKings;
  int reached = 0;
  const auto each = [&](int type, int most, const char *text, auto &&add) {
    const int n = side.pieceTypeCt[type];
    CheckCount(n, most, text);
    for (int i = 0; i < n && i < MAXPIECESOFTYPE; ++i)
      add(side.pieceList[type][i]);
  };
  // The reach includes the first piece met on each line, so clearing closed leaves the empty
  // squares and the captures. The range 0 to 8 covers all directions, 0 to 4 the straight ones and
  // 4 to 8 the diagonals.
  each(CHESS_QUEEN, 9, "BETWEEN_ZERO_AND(n,9)", [&](int sq) {
    if (legality.IsPinned(sq))
      AddSlider<S>(counter, sq, chessGeo.queenRays[sq]);
    else
      reached += ChessBitCount(ChessSliderReach<0, 8>(sq, occupied) & ~closed);
  });
  each(CHESS_KING, MAXPIECESOFTYPE, nullptr, [&](int sq) {
    for (const int32_t to : chessGeo.kingSteps[sq])
      if (to >= 0)
        AddTarget<S>(counter, sq, to);
    if (sq == homeSquares[S].king)
      AddCastling<S>(counter);
  });
  each(CHESS_ROOK, 10, "BETWEEN_ZERO_AND(n,10)", [&](int sq) {
    if (legality.IsPinned(sq))
      AddSlider<S>(counter, sq, chessGeo.rookRays[sq]);
    else
      reached += ChessBitCount(ChessSliderReach<0, 4>(sq, occupied) & ~closed);
  });
  each(CHESS_BISHOP, 10, "BETWEEN_ZERO_AND(n,10)", [&](int sq) {
    if (legality.IsPinned(sq))
      AddSlider<S>(counter, sq, chessGeo.bishopRays[sq]);
    else
      reached += ChessBitCount(ChessSliderReach<4, 8>(sq, occupied) & ~closed);
  });
  each(CHESS_KNIGHT, 10, "BETWEEN_ZERO_AND(n,10)", [&](int sq) {
    if (legality.IsPinned(sq)) {
      for (const int32_t to : chessGeo.knightSteps[sq])
        if (to >= 0)
          AddTarget<S>(counter, sq, to);
    } else {
      reached += ChessBitCount(chessMasks.knight[sq] & ~closed);
    }
  });
  // Unpinned pawns as bits: their steps and captures are counted as shifts; an en-passant
  // capture is tried on the board through the counter.
  uint64_t pawns = 0;
  // A pinned pawn goes through AddPawn whole and stays out of the bits, or it would be counted
  // twice. For the others the en passant square holds no enemy piece, so the shifts below miss it
  // and it is added here.
  each(CHESS_PAWN, 8, "BETWEEN_ZERO_AND(n,8)", [&](int sq) {
    if (legality.IsPinned(sq)) {
      AddPawn<S>(counter, sq);
      return;
    }
    pawns |= uint64_t(1) << (sq & 63);
    const int32_t(&steps)[4] = chessGeo.pawnSteps[S][sq];
    const int ep = chessPos.epSquare;
    if (ep >= 0 && steps[1] == ep)
      AddPawnCapture<S>(counter, sq, steps[1], chessGeo.dirWest[sq]);
    if (ep >= 0 && steps[2] == ep)
      AddPawnCapture<S>(counter, sq, steps[2], chessGeo.dirEast[sq]);
  });
  // The edge file is masked off before a diagonal shift: a pawn on a4 (32) shifted by 9 would land
  // on h6 (23).
  constexpr uint64_t kFileA = 0x0101010101010101ull, kFileH = kFileA << 7;
  const uint64_t empty = ~occupied, prey = enemy.squares & ~enemyKings;
  uint64_t single, twice, west, east;
  if constexpr (S == CHSWHITE) { // towards square 0
    // Moving towards rank 8 lowers the square by 8. From e2 (52) the single step is e3 (44), which
    // is inside the third-rank mask, and the second shift gives e4 (36).
    single = pawns >> 8 & empty;
    twice = (single & 0x0000ff0000000000ull) >> 8 & empty; // from the second rank through the third
    west = (pawns & ~kFileA) >> 9 & prey;
    east = (pawns & ~kFileH) >> 7 & prey;
  } else {
    single = pawns << 8 & empty;
    twice = (single & 0x0000000000ff0000ull) << 8 & empty; // from the seventh rank through the sixth
    west = (pawns & ~kFileA) << 7 & prey;
    east = (pawns & ~kFileH) << 9 & prey;
  }
  // The four sets are counted apart, so two pawns capturing the same piece give two moves. A
  // promotion counts once, in step with the queen-only rule above.
  reached += ChessBitCount(single) + ChessBitCount(twice) + ChessBitCount(west) + ChessBitCount(east);
  return reached + counter.Finish();
}

template <int S> int CountLegal(int ply) {
  const ChessLegality legality(S);
  // In check, the full list is generated and tested, overwriting the ply's column; otherwise the
  // column is not touched.
  if (legality.InCheck()) {
    const int n = Generate<S>(ply);
    return legality.CountLegal(moveTable[ply], n);
  }
  return CountUnchecked<S>(legality);
}

// Does the ray from a piece on `from` reach `target` with every square between empty?
bool RayReaches(const int32_t (&ray)[8], int target) {
  for (const int32_t sq : ray) {
    if (sq < 0)
      return false;
    // The target is compared before the emptiness test, since the piece to be captured stands on
    // it.
    if (sq == target)
      return true;
    if (chessPos.gameBoard[sq] != EMPTY)
      return false;
  }
  return false;
}

template <int S, int Rays> void AddSliderCapture(MoveSink &sink, int from, const int32_t (&rays)[Rays][8], int target, int32_t cap) {
  for (int r = 0; r < Rays; ++r)
    if (RayReaches(rays[r], target)) {
      sink.Add(from, target, MOVE_CAPTURE, cap);
      return;
    }
}

// Lists the captures on one square, in GenerateInto's order of piece types. En passant is not
// among them, because its target square is empty; an empty, own or king-held target gives zero
// moves.
template <int S> int GenerateCaptures(int ply, int target) {
  MoveSink sink{moveTable[ply]};
  const int32_t cap = chessPos.gameBoard[target];
  if (!IsEnemy<S>(cap) || PieceType(cap) == CHESS_KING)
    return sink.Finish();
  const ChessSideState &side = chessPos.side[S];
  const auto each = [&](int type, auto &&add) {
    for (int i = 0; i < side.pieceTypeCt[type] && i < MAXPIECESOFTYPE; ++i)
      add(side.pieceList[type][i]);
  };
  const auto step = [&](const int32_t(&steps)[8], int from) {
    for (const int32_t to : steps)
      if (to == target) {
        sink.Add(from, target, MOVE_CAPTURE, cap);
        return;
      }
  };
  each(CHESS_QUEEN, [&](int sq) { AddSliderCapture<S>(sink, sq, chessGeo.queenRays[sq], target, cap); });
  each(CHESS_KING, [&](int sq) { step(chessGeo.kingSteps[sq], sq); });
  each(CHESS_ROOK, [&](int sq) { AddSliderCapture<S>(sink, sq, chessGeo.rookRays[sq], target, cap); });
  each(CHESS_BISHOP, [&](int sq) { AddSliderCapture<S>(sink, sq, chessGeo.bishopRays[sq], target, cap); });
  each(CHESS_KNIGHT, [&](int sq) { step(chessGeo.knightSteps[sq], sq); });
  each(CHESS_PAWN, [&](int sq) {
    const int32_t(&steps)[4] = chessGeo.pawnSteps[S][sq];
    if (steps[1] != target && steps[2] != target)
      return;
    if (IsPromotionSquare(S, target))
      sink.Add(sq, target, MOVE_CAPTURE | MOVE_PROMOTION, cap, Sign(S) * CHESS_QUEEN);
    else
      sink.Add(sq, target, MOVE_CAPTURE, cap);
  });
  return sink.Finish();
}

// Says whether side S attacks the square, by looking outwards from it for pieces that could reach
// it. Of the position it reads gameBoard alone, and a square outside 0..63 counts as not attacked.
// Pins are ignored: a pinned piece still attacks.
template <int S> bool Attacked(int square) {
  if (square < 0 || square > 63)
    return false;
  const int32_t *board = chessPos.gameBoard;
  const int32_t sign = Sign(S);
  for (const int32_t sq : chessGeo.knightSteps[square])
    if (sq >= 0 && board[sq] == sign * CHESS_KNIGHT)
      return true;
  // An attacking pawn stands one rank behind the square, seen from its own side.
  const int32_t(&pawnFrom)[4] = chessGeo.pawnSteps[1 - S][square];
  // For e4 and a white attacker these are d3 and f3, found as the captures of a black pawn on e4.
  if ((pawnFrom[1] >= 0 && board[pawnFrom[1]] == sign * CHESS_PAWN) || (pawnFrom[2] >= 0 && board[pawnFrom[2]] == sign * CHESS_PAWN))
    return true;
  const int32_t(&rays)[8][8] = chessGeo.queenRays[square];
  // The first four rays are straight and the last four diagonal, which selects rook or bishop; the
  // queen matches both and the king only at distance one. Any other piece blocks what is behind
  // it.
  for (int r = 0; r < 8; ++r) {
    const int32_t slider = r < 4 ? CHESS_ROOK : CHESS_BISHOP;
    for (int d = 0; d < 8; ++d) {
      const int32_t sq = rays[r][d];
      if (sq < 0)
        break;
      const int32_t code = board[sq];
      if (code == EMPTY)
        continue;
      if (code == sign * slider || code == sign * CHESS_QUEEN || (d == 0 && code == sign * CHESS_KING))
        return true;
      break;
    }
  }
  return false;
}

// For each pair of squares, the direction (queenRays order) from the first to the second
// when they share a line, or -1; and per square its lines and its knight jumps as bits.
struct LineTable {
  int8_t direction[64][64];
  uint64_t lines[64];
  uint64_t knightJumps[64];
};

// Built at compile time. Rows count down from rank 8, so an upward step is subtracted: from e4
// (36), direction 4 goes to file 5, row 3, which is f5 (29).
constexpr LineTable BuildLines() {
  LineTable t{};
  constexpr int kSteps[8][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  constexpr int kJumps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
  for (int a = 0; a < 64; ++a) {
    for (int b = 0; b < 64; ++b)
      t.direction[a][b] = -1;
    for (int d = 0; d < 8; ++d) {
      for (int file = a % 8 + kSteps[d][0], row = a / 8 - kSteps[d][1]; file >= 0 && file < 8 && row >= 0 && row < 8;
           file += kSteps[d][0], row -= kSteps[d][1]) {
        t.direction[a][row * 8 + file] = static_cast<int8_t>(d);
        t.lines[a] |= uint64_t(1) << (row * 8 + file);
      }
      const int file = a % 8 + kJumps[d][0], row = a / 8 - kJumps[d][1];
      if (file >= 0 && file < 8 && row >= 0 && row < 8)
        t.knightJumps[a] |= uint64_t(1) << (row * 8 + file);
    }
  }
  return t;
}
constexpr LineTable kLines = BuildLines();

// Attacked<A> for a square, asked of A's listed squares: a piece on a line with the
// square attacks it when it moves that way and the board between them is empty.
template <int A> bool AttackedFromLists(int square) {
  if (square < 0 || square > 63)
    return false;
  const int32_t *board = chessPos.gameBoard;
  // These bits have to agree with gameBoard: they pick the candidate squares, and the board then
  // tells the type.
  const uint64_t attackers = chessPos.side[A].squares;
  const int32_t sign = Sign(A);
  const int32_t(&pawnFrom)[4] = chessGeo.pawnSteps[1 - A][square];
  if ((pawnFrom[1] >= 0 && board[pawnFrom[1]] == sign * CHESS_PAWN) || (pawnFrom[2] >= 0 && board[pawnFrom[2]] == sign * CHESS_PAWN))
    return true;
  for (uint64_t jumps = attackers & kLines.knightJumps[square]; jumps; jumps &= jumps - 1)
    if (board[__builtin_ctzll(jumps)] == sign * CHESS_KNIGHT)
      return true;
  for (uint64_t next = attackers & chessMasks.king[square]; next; next &= next - 1)
    if (board[__builtin_ctzll(next)] == sign * CHESS_KING)
      return true;
  // The first piece on each line from the square, by the listed squares of both sides.
  const uint64_t occupied = chessPos.side[CHSWHITE].squares | chessPos.side[CHSBLACK].squares;
  for (uint64_t first = ChessSliderReach<0, 4>(square, occupied) & attackers; first; first &= first - 1) {
    const int32_t type = board[__builtin_ctzll(first)] * sign;
    if (type == CHESS_ROOK || type == CHESS_QUEEN)
      return true;
  }
  for (uint64_t first = ChessSliderReach<4, 8>(square, occupied) & attackers; first; first &= first - 1) {
    const int32_t type = board[__builtin_ctzll(first)] * sign;
    if (type == CHESS_BISHOP || type == CHESS_QUEEN)
      return true;
  }
  return false;
}

// Decides whether the side may castle now. Flags are tested first and fail quietly; after that,
// every square that does not hold what castling needs raises an assert, and the move is then
// refused.
template <int S> bool CastleTest(bool kingSide) {
  const ChessHomeSquares &home = homeSquares[S];
  const int32_t flags = chessPos.side[S].castle;
  if (flags & (CASTLED_KING_SIDE | CASTLED_QUEEN_SIDE | KING_MOVED))
    return false;
  if (flags & (kingSide ? KING_ROOK_MOVED : QUEEN_ROOK_MOVED))
    return false;
  const int32_t *board = chessPos.gameBoard;
  const int32_t sign = Sign(S);
  const bool white = S == CHSWHITE;
  struct Need {
    int square;
    int32_t code;
    const char *text;
  };
  const Need kingSideNeeds[] = {
      {home.king, sign * CHESS_KING, white ? "gameBoard[E1]==WKING" : "gameBoard[E8]==BKING"},
      {home.kingRookTo, EMPTY, white ? "gameBoard[F1]==EMPTY" : "gameBoard[F8]==EMPTY"},
      {home.kingCastleTo, EMPTY, white ? "gameBoard[G1]==EMPTY" : "gameBoard[G8]==EMPTY"},
      {home.kingRook, sign * CHESS_ROOK, white ? "gameBoard[H1]==WROOK" : "gameBoard[H8]==BROOK"}};
  const Need queenSideNeeds[] = {
      {home.queenRook, sign * CHESS_ROOK, white ? "gameBoard[A1]==WROOK" : "gameBoard[A8]==BROOK"},
      {home.queenRook + 1, EMPTY, white ? "gameBoard[B1]==EMPTY" : "gameBoard[B8]==EMPTY"},
      {home.queenCastleTo, EMPTY, white ? "gameBoard[C1]==EMPTY" : "gameBoard[C8]==EMPTY"},
      {home.queenRookTo, EMPTY, white ? "gameBoard[D1]==EMPTY" : "gameBoard[D8]==EMPTY"},
      {home.king, sign * CHESS_KING, white ? "gameBoard[E1]==WKING" : "gameBoard[E8]==BKING"}};
  bool boardOk = true;
  for (const Need &need : kingSide ? std::span<const Need>(kingSideNeeds) : std::span<const Need>(queenSideNeeds))
    if (board[need.square] != need.code) {
      ChessHost::Assert(need.text, kChessGenSource, __LINE__);
      boardOk = false;
    }
  if (!boardOk)
    return false;
  // For White's king side this is e1, f1 and g1. The b-file square is left out on the queen side,
  // because an attack on it does not forbid castling.
  const int path[3] = {home.king, kingSide ? home.kingRookTo : home.queenRookTo, kingSide ? home.kingCastleTo : home.queenCastleTo};
  for (const int sq : path)
    if (Attacked<1 - S>(sq))
      return false;
  return true;
}
} // namespace

int ChessMoveGen::GenerateMoves(int side, int ply) { return side == CHSWHITE ? Generate<CHSWHITE>(ply) : Generate<CHSBLACK>(ply); }

int ChessMoveGen::CountLegalMoves(int side, int ply) {
  return side == CHSWHITE ? CountLegal<CHSWHITE>(ply) : CountLegal<CHSBLACK>(ply);
}

int ChessMoveGen::GenerateCapturesOn(int side, int ply, int target) {
  if (target < 0 || target > 63) {
    gmi = 0;
    return 0;
  }
  return side == CHSWHITE ? GenerateCaptures<CHSWHITE>(ply, target) : GenerateCaptures<CHSBLACK>(ply, target);
}

bool ChessMoveGen::IsAttackedByWhite(int square) { return Attacked<CHSWHITE>(square); }
bool ChessMoveGen::IsAttackedByBlack(int square) { return Attacked<CHSBLACK>(square); }
bool ChessMoveGen::IsWhiteInCheck() { return Attacked<CHSBLACK>(ChessPosition::KingSquare(CHSWHITE)); }
bool ChessMoveGen::IsBlackInCheck() { return Attacked<CHSWHITE>(ChessPosition::KingSquare(CHSBLACK)); }
// Answers the same question from the sides' square bits, so it needs those up to date, while the
// two checks above read the board.
bool ChessMoveGen::IsInCheckFromLists(int side) {
  return side == CHSWHITE ? AttackedFromLists<CHSBLACK>(ChessPosition::KingSquare(CHSWHITE))
                          : AttackedFromLists<CHSWHITE>(ChessPosition::KingSquare(CHSBLACK));
}

bool ChessMoveGen::CanCastleWhiteKingSide() { return CastleTest<CHSWHITE>(true); }
bool ChessMoveGen::CanCastleWhiteQueenSide() { return CastleTest<CHSWHITE>(false); }
bool ChessMoveGen::CanCastleBlackKingSide() { return CastleTest<CHSBLACK>(true); }
bool ChessMoveGen::CanCastleBlackQueenSide() { return CastleTest<CHSBLACK>(false); }

// Overwrites the ply's column. The search stops at the first move that can be made and takes it
// back; a refused move is not undone, so the code counts on MakeMove leaving the position as it
// was.
bool ChessMoveGen::HasLegalMoveAt(int side, int ply) {
  const int n = GenerateMoves(side, ply);
  ChessUndo undo;
  for (int i = 0; i < n; ++i)
    if (ChessPosition::MakeMove(side, moveTable[ply][i], undo)) {
      ChessPosition::UnmakeMove(undo);
      return true;
    }
  return false;
}

// Uses column 0 for White and 1 for Black. The pointer leads into moveTable and holds until that
// column is filled again; the move found is pseudo-legal, so it may still be refused when made.
ChessMove *ChessMoveGen::FindMove(int side, int from, int to) {
  const int ply = side == CHSWHITE ? 0 : 1;
  const int n = GenerateMoves(side, ply);
  for (int i = 0; i < n; ++i)
    if (moveTable[ply][i].from == from && moveTable[ply][i].to == to)
      return &moveTable[ply][i];
  return nullptr;
}
