// Where a piece view's origin goes on the 3D board, by the piece's kind and its display
// file and rank: one table a kind, two for the knights of each colour. The data set draws
// every piece cel so that the piece stands on its square from these origins.
#pragma once
#include <cstdint>

struct ChessPieceOrigin {
  int16_t x, y;
};

enum ChessOriginTable : int {
  CHESS_ORIGINS_WHITE_PAWN, CHESS_ORIGINS_WHITE_BISHOP, CHESS_ORIGINS_WHITE_ROOK, CHESS_ORIGINS_WHITE_QUEEN,
  CHESS_ORIGINS_WHITE_KING, CHESS_ORIGINS_BLACK_PAWN, CHESS_ORIGINS_BLACK_BISHOP, CHESS_ORIGINS_BLACK_ROOK,
  CHESS_ORIGINS_BLACK_QUEEN, CHESS_ORIGINS_BLACK_KING, CHESS_ORIGINS_WHITE_KNIGHT_1, CHESS_ORIGINS_WHITE_KNIGHT_2,
  CHESS_ORIGINS_BLACK_KNIGHT_1, CHESS_ORIGINS_BLACK_KNIGHT_2, CHESS_ORIGIN_TABLES
};

// [table][display file - 1][display rank - 1]
extern const ChessPieceOrigin chessPieceOrigins[CHESS_ORIGIN_TABLES][8][8];

// The table of a piece code on a display file (1..8); a knight's table also follows whether
// the person plays Black. -1 for a code that is no piece.
int ChessOriginTableOf(int32_t code, int displayFile, bool personPlaysBlack);
