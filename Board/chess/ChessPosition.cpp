/*
 * Makes and takes back moves on one global position, held as a board array plus piece lists, a
 * square mask, a key and a material sum for each side. AddEntry, RemoveEntry and MoveEntry keep
 * lists, mask and key in step, while their callers look after board and material. MakeSideMove
 * records what it changes in a ChessUndo and UnmakeMove reads it back, so moves must be taken back
 * in reverse order. After SetBoard or SetInitialBoard, RebuildPieceLists has to run before a move
 * is made.
 */
#include "chess/ChessPosition.h"

#include "chess/ChessHost.h"
#include "chess/ChessMoveGen.h"

#include <cstring>

ChessPositionState chessPos;

namespace {
constexpr int kOffNorth = -8, kOffSouth = 8, kOffEast = 1, kOffWest = -1;

// Rows count down from rank 8, so a rank step is subtracted: two ranks up from 52 (e2) is row 6 -
// 2 = 4, square 36 (e4). The bounds test stops wrapping: h8 is 7, and simply adding 1 would land
// on a7.
constexpr int Step(int square, int fileStep, int rankStep) {
  int file = square % 8 + fileStep;
  int row = square / 8 - rankStep;
  if (file < 0 || file > 7 || row < 0 || row > 7)
    return -1;
  return row * 8 + file;
}

// Direction steps as (file, rank) pairs in the orders the tables name.
constexpr int kStraight[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
constexpr int kDiagonal[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
constexpr int kKnight[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};

// A ray has at most 7 squares, so its 8 entries end in at least one -1. East from f1 (61) gives
// 62, 63 and six times -1.
constexpr void FillRay(int32_t (&ray)[8], int square, const int (&dir)[2]) {
  int n = 0;
  for (int s = Step(square, dir[0], dir[1]); s != -1; s = Step(s, dir[0], dir[1]))
    ray[n++] = s;
  while (n < 8)
    ray[n++] = -1;
}

constexpr ChessGeometry BuildGeometry() {
  ChessGeometry g{};
  for (int s = 0; s < 64; ++s) {
    g.dirNorth[s] = Step(s, 0, 1);
    g.dirSouth[s] = Step(s, 0, -1);
    g.dirEast[s] = Step(s, 1, 0);
    g.dirWest[s] = Step(s, -1, 0);
    g.dirNE[s] = Step(s, 1, 1);
    g.dirNW[s] = Step(s, -1, 1);
    g.dirSE[s] = Step(s, 1, -1);
    g.dirSW[s] = Step(s, -1, -1);
    g.fileOf[s] = s % 8 + 1;
    g.rankOf[s] = 8 - s / 8;
    for (int d = 0; d < 4; ++d) {
      FillRay(g.rookRays[s][d], s, kStraight[d]);
      FillRay(g.bishopRays[s][d], s, kDiagonal[d]);
      FillRay(g.queenRays[s][d], s, kStraight[d]);
      FillRay(g.queenRays[s][d + 4], s, kDiagonal[d]);
      g.kingSteps[s][d] = Step(s, kStraight[d][0], kStraight[d][1]);
      g.kingSteps[s][d + 4] = Step(s, kDiagonal[d][0], kDiagonal[d][1]);
    }
    for (int d = 0; d < 8; ++d)
      g.knightSteps[s][d] = Step(s, kKnight[d][0], kKnight[d][1]);
    const int rank = 8 - s / 8;
    // Entry 0 is the single step, 1 and 2 are the captures towards the a and h files, and 3 is the
    // double step, present only on the pawn's starting rank. Both colours use this order.
    g.pawnSteps[CHSWHITE][s][0] = Step(s, 0, 1);
    g.pawnSteps[CHSWHITE][s][1] = Step(s, -1, 1);
    g.pawnSteps[CHSWHITE][s][2] = Step(s, 1, 1);
    g.pawnSteps[CHSWHITE][s][3] = rank == 2 ? Step(s, 0, 2) : -1;
    g.pawnSteps[CHSBLACK][s][0] = Step(s, 0, -1);
    g.pawnSteps[CHSBLACK][s][1] = Step(s, -1, -1);
    g.pawnSteps[CHSBLACK][s][2] = Step(s, 1, -1);
    g.pawnSteps[CHSBLACK][s][3] = rank == 7 ? Step(s, 0, -2) : -1;
  }
  return g;
}
static_assert(kOffNorth + kOffSouth == 0 && kOffEast + kOffWest == 0);

struct KeyTable {
  uint64_t words[2][8][64]; // side, piece type, square
};

// The generator starts from a fixed state and runs at compile time, so a side, type and square
// have the same key word on every run.
constexpr KeyTable BuildKeys() {
  KeyTable t{};
  uint64_t state = 0x9e3779b97f4a7c15ull; // splitmix64
  for (auto &side : t.words)
    for (auto &type : side)
      for (uint64_t &word : type) {
        uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        word = z ^ (z >> 31);
      }
  return t;
}
constexpr KeyTable kKeys = BuildKeys();

ChessSideState &Side(int side) { return chessPos.side[side]; }
uint64_t KeyOf(int side, int type, int square) { return kKeys.words[side & 1][type & 7][square & 63]; }

// Swap-with-last removal keeps every list dense.
int32_t RemoveEntry(int side, int square) {
  ChessSideState &s = Side(side);
  const ChessListPos where = s.listPos[square];
  if (where.type == EMPTY) {
    ChessHost::Assert("pieceIndex != EMPTY", kChessCoreSource, __LINE__);
    return EMPTY;
  }
  const int last = --s.pieceTypeCt[where.type];
  if (last < 0) {
    ChessHost::Assert("pieceCt >= 0", kChessCoreSource, __LINE__);
    s.pieceTypeCt[where.type] = 0;
    return where.type;
  }
  // The list's last square fills the gap: removing 52 from {52, 53, 54} leaves {54, 53}. Clearing
  // must follow copying, because when the removed piece is itself the last one, both touch the
  // same entries.
  const int32_t lastSquare = s.pieceList[where.type][last];
  s.pieceList[where.type][where.slot] = lastSquare;
  s.listPos[lastSquare] = where;
  s.pieceList[where.type][last] = -1;
  s.listPos[square] = {0, 0};
  s.squares &= ~(uint64_t(1) << (square & 63));
  // XOR undoes itself: removing a piece cancels the word that adding it put in, so a take-back
  // returns the key to its former value.
  s.key ^= KeyOf(side, where.type, square);
  return where.type;
}

bool AddEntry(int side, int32_t type, int square) {
  ChessSideState &s = Side(side);
  const int n = s.pieceTypeCt[type];
  if (n >= MAXPIECESOFTYPE) {
    ChessHost::Assert("pieceCt < MAXPIECESOFTYPE", kChessCoreSource, __LINE__);
    return false;
  }
  s.pieceList[type][n] = square;
  s.listPos[square] = {type, n};
  s.pieceTypeCt[type] = n + 1;
  s.squares |= uint64_t(1) << (square & 63);
  s.key ^= KeyOf(side, type, square);
  return true;
}

// The piece keeps its slot, so the list order stays. The target must hold no piece of the same
// side, whose listPos would be overwritten.
void MoveEntry(int side, int from, int to) {
  ChessSideState &s = Side(side);
  const ChessListPos where = s.listPos[from];
  s.pieceList[where.type][where.slot] = to;
  s.listPos[to] = where;
  s.listPos[from] = {0, 0};
  s.squares = (s.squares & ~(uint64_t(1) << (from & 63))) | uint64_t(1) << (to & 63);
  s.key ^= KeyOf(side, where.type, from) ^ KeyOf(side, where.type, to);
}

void CaptureOn(int victimSide, int square) {
  const int32_t type = RemoveEntry(victimSide, square);
  if (type == CHESS_KING)
    ChessHost::Assert("pieceIndex!=CHESS_KING", kChessCoreSource, __LINE__);
  Side(victimSide).material -= pieceValue[type];
}

template <int S> bool CanCastle(int32_t flags) {
  return flags == MOVE_CASTLE_KING ? (S == CHSWHITE ? ChessMoveGen::CanCastleWhiteKingSide() : ChessMoveGen::CanCastleBlackKingSide())
                                   : (S == CHSWHITE ? ChessMoveGen::CanCastleWhiteQueenSide() : ChessMoveGen::CanCastleBlackQueenSide());
}

// Returns false with the position as before when castling is refused or the mover's king would be
// in check. Call UnmakeMove only after true.
template <int S> bool MakeSideMove(const ChessMove &move, ChessUndo &undo) {
  constexpr int other = 1 - S;
  constexpr int32_t sign = S == CHSWHITE ? 1 : -1;
  const ChessHomeSquares &home = homeSquares[S];
  int32_t *board = chessPos.gameBoard;
  const int from = move.from, to = move.to;
  const int32_t castleFlags = move.flags & (MOVE_CASTLE_KING | MOVE_CASTLE_QUEEN);
  if (castleFlags && !CanCastle<S>(castleFlags))
    return false;

  undo.side = S;
  // The count tells UnmakeMove the kind of move: 2 plain, 3 en passant, 4 castling, 5 promotion.
  undo.count = 2;
  undo.type[0] = static_cast<int8_t>(board[from]);
  undo.sq[0] = static_cast<int8_t>(from);
  undo.type[1] = static_cast<int8_t>(board[to]);
  undo.sq[1] = static_cast<int8_t>(to);
  undo.whiteCastle = chessPos.side[CHSWHITE].castle;
  undo.blackCastle = chessPos.side[CHSBLACK].castle;
  undo.epSquare = chessPos.epSquare;
  if (board[to] * sign > 0)
    ChessHost::Assert(S == CHSWHITE ? "cap <= 0" : "cap >= 0", kChessCoreSource, __LINE__);

  int32_t placed = board[from];
  if (move.flags & MOVE_EN_PASSANT) {
    // The captured pawn stands on move.extra, not on the target, so a third square goes into the
    // record.
    board[move.extra] = EMPTY;
    undo.count = 3;
    undo.type[2] = move.cap;
    undo.sq[2] = move.extra;
    MoveEntry(S, from, to);
    CaptureOn(other, move.extra);
  } else if (move.flags & MOVE_PROMOTION) {
    undo.count = 5;
    if (RemoveEntry(S, from) != CHESS_PAWN)
      ChessHost::Assert("pieceIndex==CHESS_PAWN", kChessCoreSource, __LINE__);
    Side(S).material -= pieceValue[CHESS_PAWN];
    if (board[to] != EMPTY) {
      undo.type[3] = static_cast<int8_t>(sign * CHESS_PAWN);
      undo.sq[3] = static_cast<int8_t>(to);
      CaptureOn(other, to);
    } else {
      undo.sq[3] = 0;
    }
    placed = move.extra;
    AddEntry(S, PieceType(placed), to);
    Side(S).material += pieceValue[PieceType(placed)];
  } else if (castleFlags) {
    const bool kingSide = castleFlags == MOVE_CASTLE_KING;
    const int corner = kingSide ? home.kingRook : home.queenRook;
    const int rookTo = kingSide ? home.kingRookTo : home.queenRookTo;
    // Only the rook's board squares are written in this branch; the king's are written by the
    // common lines further down.
    MoveEntry(S, from, to);
    MoveEntry(S, corner, rookTo);
    board[rookTo] = board[corner];
    board[corner] = EMPTY;
    Side(S).castle |= kingSide ? CASTLED_KING_SIDE : CASTLED_QUEEN_SIDE;
    undo.count = 4;
    undo.type[2] = static_cast<int8_t>(board[rookTo]);
    undo.sq[2] = static_cast<int8_t>(corner);
    undo.type[3] = EMPTY;
    undo.sq[3] = static_cast<int8_t>(rookTo);
  } else {
    if (board[to] != EMPTY)
      CaptureOn(other, to);
    MoveEntry(S, from, to);
  }

  // Castling moves the king, so it sets KING_MOVED too. A pawn promoted to a rook cannot match a
  // home corner, as it starts one rank short of the far edge.
  const int32_t movedType = PieceType(placed);
  if (movedType == CHESS_KING)
    Side(S).castle |= KING_MOVED;
  else if (movedType == CHESS_ROOK && from == home.kingRook)
    Side(S).castle |= KING_ROOK_MOVED;
  else if (movedType == CHESS_ROOK && from == home.queenRook)
    Side(S).castle |= QUEEN_ROOK_MOVED;

  // A pawn going from e2 (52) to e4 (36) sets the square it passed, (52 + 36) / 2 = 44 (e3). Other
  // moves clear it, so the right lasts for one reply.
  const bool doubleStep = movedType == CHESS_PAWN && !(move.flags & MOVE_PROMOTION) && (to - from == 16 || from - to == 16);
  chessPos.epSquare = doubleStep ? (from + to) / 2 : -1;

  // The target is overwritten only now because the capture tests above needed its old content.
  board[to] = placed;
  board[from] = EMPTY;

  // The test reads the piece lists, so it has to wait until the move is complete in them.
  const bool inCheck = ChessMoveGen::IsInCheckFromLists(S);
  if (inCheck) {
    ChessPosition::UnmakeMove(undo);
    return false;
  }
  return true;
}
} // namespace

constexpr ChessGeometry chessGeo = BuildGeometry();

const int32_t pieceValue[7] = {0, 100, 300, 320, 500, 900, 0};

const char *const squareName[64] = {
    "a8", "b8", "c8", "d8", "e8", "f8", "g8", "h8", "a7", "b7", "c7", "d7", "e7", "f7", "g7", "h7",
    "a6", "b6", "c6", "d6", "e6", "f6", "g6", "h6", "a5", "b5", "c5", "d5", "e5", "f5", "g5", "h5",
    "a4", "b4", "c4", "d4", "e4", "f4", "g4", "h4", "a3", "b3", "c3", "d3", "e3", "f3", "g3", "h3",
    "a2", "b2", "c2", "d2", "e2", "f2", "g2", "h2", "a1", "b1", "c1", "d1", "e1", "f1", "g1", "h1"};

const int32_t initialBoard[64] = {
    BROOK, BKNIGHT, BBISHOP, BQUEEN, BKING, BBISHOP, BKNIGHT, BROOK,
    BPAWN, BPAWN, BPAWN, BPAWN, BPAWN, BPAWN, BPAWN, BPAWN,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    WPAWN, WPAWN, WPAWN, WPAWN, WPAWN, WPAWN, WPAWN, WPAWN,
    WROOK, WKNIGHT, WBISHOP, WQUEEN, WKING, WBISHOP, WKNIGHT, WROOK};

const ChessHomeSquares homeSquares[2] = {
    {E1, H1, A1, G1, C1, F1, D1, B1, C1, F1, G1},
    {E8, H8, A8, G8, C8, F8, D8, B8, C8, F8, G8}};

bool ChessPosition::MakeWhiteMove(const ChessMove &move, ChessUndo &undo) { return MakeSideMove<CHSWHITE>(move, undo); }
bool ChessPosition::MakeBlackMove(const ChessMove &move, ChessUndo &undo) { return MakeSideMove<CHSBLACK>(move, undo); }

// Restores what the lists hold but not their order, since a captured piece is added at the end.
// Capturing on 52 with the list {52, 53, 54} and taking it back leaves {54, 53, 52}, so slot
// numbers must not be kept across a move.
void ChessPosition::UnmakeMove(const ChessUndo &undo) {
  int32_t *board = chessPos.gameBoard;
  const int side = undo.side, other = 1 - undo.side;
  chessPos.epSquare = undo.epSquare;
  chessPos.side[CHSWHITE].castle = undo.whiteCastle;
  chessPos.side[CHSBLACK].castle = undo.blackCastle;
  const auto restoreCaptured = [&](int32_t code, int square) {
    if (code == EMPTY)
      return;
    AddEntry(other, PieceType(code), square);
    Side(other).material += pieceValue[PieceType(code)];
  };
  switch (undo.count) {
  case 2:
    MoveEntry(side, undo.sq[1], undo.sq[0]);
    restoreCaptured(undo.type[1], undo.sq[1]);
    break;
  case 3:
    MoveEntry(side, undo.sq[1], undo.sq[0]);
    if (PieceType(undo.type[0]) != CHESS_PAWN)
      ChessHost::Assert(side == CHSWHITE ? "undo->type[0] == CHESS_PAWN" : "-undo->type[0] == CHESS_PAWN", kChessCoreSource, __LINE__);
    restoreCaptured(undo.type[2], undo.sq[2]);
    board[undo.sq[2]] = undo.type[2];
    break;
  case 4:
    MoveEntry(side, undo.sq[1], undo.sq[0]);
    MoveEntry(side, undo.sq[3], undo.sq[2]);
    board[undo.sq[2]] = undo.type[2];
    board[undo.sq[3]] = undo.type[3];
    break;
  case 5: {
    // The promoted type is read from the piece list, so the record need not carry it.
    const int32_t promoted = RemoveEntry(side, undo.sq[1]);
    Side(side).material -= pieceValue[promoted];
    AddEntry(side, CHESS_PAWN, undo.sq[0]);
    Side(side).material += pieceValue[CHESS_PAWN];
    restoreCaptured(undo.type[1], undo.sq[1]);
    break;
  }
  default:
    ChessHost::Assert("false", kChessCoreSource, __LINE__);
    return;
  }
  // These two lines serve all four kinds, as sq[0] and sq[1] are the from and to squares in each.
  // After en passant type[1] is EMPTY, which clears the target.
  board[undo.sq[0]] = undo.type[0];
  board[undo.sq[1]] = undo.type[1];
}

void ChessPosition::PromoteOnSquare(int square, int32_t piece) {
  if (square < 0 || square > 63)
    return;
  const int side = chessPos.gameBoard[square] >= 0 ? CHSWHITE : CHSBLACK;
  const int32_t oldType = RemoveEntry(side, square);
  if (oldType <= 0)
    ChessHost::Assert("pieceIndex>0", kChessCoreSource, __LINE__);
  Side(side).material -= pieceValue[oldType];
  const int32_t newType = PieceType(piece);
  if (newType <= 0 || newType > CHESS_KING) {
    ChessHost::Assert("promType>0", kChessCoreSource, __LINE__);
    return;
  }
  AddEntry(side, newType, square);
  Side(side).material += pieceValue[newType];
  // The sign follows the colour that stood on the square, not the piece argument.
  chessPos.gameBoard[square] = side == CHSWHITE ? newType : -newType;
}

// Writes the board alone and turns codes beyond the king's into EMPTY; lists, castle flags and en
// passant square stay as they were.
void ChessPosition::SetBoard(const int32_t squares[64]) {
  for (int s = 0; s < 64; ++s)
    chessPos.gameBoard[s] = squares[s] >= -CHESS_KING && squares[s] <= CHESS_KING ? squares[s] : EMPTY;
}

void ChessPosition::SetInitialBoard() { SetBoard(initialBoard); }

void ChessPosition::RebuildPieceLists() {
  for (ChessSideState &s : chessPos.side) {
    std::memset(s.pieceList, 0xff, sizeof s.pieceList);
    std::memset(s.pieceTypeCt, 0, sizeof s.pieceTypeCt);
    std::memset(s.listPos, 0, sizeof s.listPos);
    s.squares = 0;
    s.key = 0;
    s.material = 0;
    s.pieceTotal = 0;
  }
  // From the initial board each side comes to 800 + 600 + 640 + 1000 + 900 = 3940 in material and
  // 16 pieces.
  for (int sq = 0; sq < 64; ++sq) {
    const int32_t code = chessPos.gameBoard[sq];
    if (code == EMPTY)
      continue;
    const int side = SideOf(code);
    // A board with more pieces of a type than the lists hold loses the extra ones.
    if (!AddEntry(side, PieceType(code), sq)) {
      // Clearing the square keeps the board equal to the lists, which the check test in
      // MakeSideMove relies on.
      chessPos.gameBoard[sq] = EMPTY;
      continue;
    }
    Side(side).material += pieceValue[PieceType(code)];
    Side(side).pieceTotal += 1;
  }
}

// Wing 0 is the king side, any other value the queen side; a side other than CHSWHITE counts as
// Black.
void ChessPosition::SetCastled(int side, int wing, bool castled) {
  const int32_t bit = wing == 0 ? CASTLED_KING_SIDE : CASTLED_QUEEN_SIDE;
  int32_t &word = Side(side == CHSWHITE ? CHSWHITE : CHSBLACK).castle;
  word = castled ? (word | bit) : (word & ~bit);
}

// -1 stands for no en passant square, and values off the board become -1.
void ChessPosition::SetEpSquare(int square) { chessPos.epSquare = square >= 0 && square < 64 ? square : -1; }
