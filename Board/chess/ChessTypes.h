// Codes, squares and records shared by every engine unit.
#pragma once
#include <cstdint>

// Squares run row by row from White's far side: 0 = a8 ... 63 = h1.
enum ChessSquare : int32_t {
  A8 = 0, B8, C8, D8, E8, F8, G8, H8,
  A1 = 56, B1, C1, D1, E1, F1, G1, H1
};

enum ChessPieceType : int32_t {
  EMPTY = 0, CHESS_PAWN = 1, CHESS_KNIGHT, CHESS_BISHOP, CHESS_ROOK, CHESS_QUEEN, CHESS_KING
};

// White pieces are their type, Black pieces the negated type.
enum ChessPieceCode : int32_t {
  WPAWN = 1, WKNIGHT, WBISHOP, WROOK, WQUEEN, WKING,
  BPAWN = -1, BKNIGHT = -2, BBISHOP = -3, BROOK = -4, BQUEEN = -5, BKING = -6
};

enum ChessSide : int32_t { CHSWHITE = 0, CHSBLACK = 1 };

enum ChessCastleFlag : int32_t {
  CASTLED_KING_SIDE = 2,
  CASTLED_QUEEN_SIDE = 4,
  KING_MOVED = 8,
  KING_ROOK_MOVED = 16,
  QUEEN_ROOK_MOVED = 32
};

enum ChessMoveFlag : int32_t {
  MOVE_CAPTURE = 2,
  MOVE_PROMOTION = 4,
  MOVE_EN_PASSANT = 16,
  MOVE_CHECK = 32,
  MOVE_MATE = 64,
  MOVE_CASTLE_KING = 128,
  MOVE_CASTLE_QUEEN = 256
};

enum ChessGameState : int32_t {
  CHESS_IN_PROGRESS = 0,
  CHESS_BLACK_MATED = 1,
  CHESS_WHITE_MATED = 2,
  CHESS_STALEMATE = 3,
  CHESS_DRAW_MATERIAL = 4,
  CHESS_DRAW_FIFTY = 5,
  CHESS_DRAW_REPETITION = 6,
  CHESS_DRAW_PERPETUAL = 7,
  CHESS_DRAW_AGREED = 8,
  CHESS_WHITE_RESIGNED = 9,
  CHESS_BLACK_RESIGNED = 10,
  CHESS_BOTH_IN_CHECK = 11
};

// Moves per ply column: room for the worst set-up position (16 pieces a side).
constexpr int MAXMOVES = 336;
constexpr int MAXPLY = 10;
// Slots per piece type and side: a side never holds more than 16 pieces.
constexpr int MAXPIECESOFTYPE = 16;

struct ChessMove {
  int32_t piece = EMPTY;
  int8_t from = 0;
  int8_t to = 0;
  int32_t flags = 0;
  int8_t cap = EMPTY;
  int8_t extra = 0;
  int32_t score = 0;
};

struct ChessUndo {
  int8_t count = 0;
  int8_t type[4] = {};
  int8_t sq[4] = {};
  int32_t whiteCastle = 0;
  int32_t blackCastle = 0;
  int32_t side = 0;
  int32_t epSquare = -1;
};

inline int32_t PieceType(int32_t code) { return code < 0 ? -code : code; }
inline int32_t SideOf(int32_t code) { return code < 0 ? CHSBLACK : CHSWHITE; }
