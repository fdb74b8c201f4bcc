// The engine's one position: board, piece lists, material, castling words and the
// en-passant square, the fixed geometry tables, and making and taking back moves.
#pragma once
#include "chess/ChessTypes.h"

struct ChessListPos {
  int32_t type;
  int32_t slot;
};

// One side's share of the position, indexed by CHSWHITE / CHSBLACK: the white and black
// fields (whitePieceList, blackMaterial, ...) as one record, so each routine serves both sides.
struct ChessSideState {
  int32_t pieceList[7][MAXPIECESOFTYPE]; // squares per piece type; free slots -1; king in slot 0
  int32_t pieceTypeCt[7];
  ChessListPos listPos[64]; // where a square of this side stands in its list; {0, 0} otherwise
  uint64_t squares;         // the listed squares as bits (bit n = square n), kept with the lists
  uint64_t key;             // a hash of the listed pieces and their squares, kept with the lists
  int32_t material;
  int32_t pieceTotal; // king and pawns included, as of the last rebuild
  int32_t castle;     // ChessCastleFlag bits
};

struct ChessPositionState {
  int32_t gameBoard[64];
  ChessSideState side[2];
  int32_t epSquare;
};

extern ChessPositionState chessPos;

// Rays end with -1; every ray array has room for that terminator.
struct ChessGeometry {
  int32_t dirNorth[64], dirSouth[64], dirEast[64], dirWest[64];
  int32_t dirNE[64], dirNW[64], dirSE[64], dirSW[64];
  int32_t fileOf[64]; // 1 = a .. 8 = h
  int32_t rankOf[64]; // 8 for squares 0-7 .. 1 for 56-63
  int32_t rookRays[64][4][8];   // N, S, E, W
  int32_t bishopRays[64][4][8]; // NE, NW, SE, SW
  int32_t queenRays[64][8][8];  // N, S, E, W, NE, NW, SE, SW
  int32_t kingSteps[64][8];     // N, S, E, W, NE, NW, SE, SW
  int32_t knightSteps[64][8];   // NNE, NEE, SEE, SSE, SSW, SWW, NWW, NNW
  int32_t pawnSteps[2][64][4];  // forward, capture west, capture east, double step
};

extern const ChessGeometry chessGeo;
extern const int32_t pieceValue[7];
extern const char *const squareName[64];
extern const int32_t initialBoard[64];

// Home squares of each side, indexed by CHSWHITE / CHSBLACK.
struct ChessHomeSquares {
  int32_t king, kingRook, queenRook, kingCastleTo, queenCastleTo, kingRookTo, queenRookTo;
  int32_t queenKnight, queenBishop, kingBishop, kingKnight;
};
extern const ChessHomeSquares homeSquares[2];

inline bool IsPromotionSquare(int side, int square) { return side == CHSWHITE ? square < 8 : square >= 56; }

class ChessPosition {
public:
  static bool MakeWhiteMove(const ChessMove &move, ChessUndo &undo);
  static bool MakeBlackMove(const ChessMove &move, ChessUndo &undo);
  static bool MakeMove(int side, const ChessMove &move, ChessUndo &undo) {
    return side == CHSWHITE ? MakeWhiteMove(move, undo) : MakeBlackMove(move, undo);
  }
  static void UnmakeMove(const ChessUndo &undo);
  // Replaces the piece on a square (a promoted queen) by another of the same side.
  static void PromoteOnSquare(int square, int32_t piece);
  // Invalid codes are stored as EMPTY; the lists are rebuilt separately.
  static void SetBoard(const int32_t squares[64]);
  static void SetInitialBoard();
  static void RebuildPieceLists();
  static void SetCastled(int side, int wing, bool castled);
  static void SetEpSquare(int square);
  static int KingSquare(int side) { return chessPos.side[side].pieceTypeCt[CHESS_KING] > 0 ? chessPos.side[side].pieceList[CHESS_KING][0] : -1; }
};
