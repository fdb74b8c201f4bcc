// Pseudo-legal move generation, captures onto one square, attack and castling tests.
// Results go to the process-wide move table, one column per ply.
#pragma once
#include "chess/ChessTypes.h"

extern ChessMove moveTable[MAXPLY][MAXMOVES];
extern int32_t gmi; // moves produced by the last generation

class ChessMoveGen {
public:
  static int GenerateWhiteMoves(int ply) { return GenerateMoves(CHSWHITE, ply); }
  static int GenerateBlackMoves(int ply) { return GenerateMoves(CHSBLACK, ply); }
  static int GenerateMoves(int side, int ply);
  // Legal moves of the side, counted without making them; in check, the ply's column
  // is used for the moves tried.
  static int CountLegalMoves(int side, int ply);
  static int GenerateWhiteCapturesOn(int ply, int target) { return GenerateCapturesOn(CHSWHITE, ply, target); }
  static int GenerateBlackCapturesOn(int ply, int target) { return GenerateCapturesOn(CHSBLACK, ply, target); }
  static int GenerateCapturesOn(int side, int ply, int target);

  static bool IsAttackedByWhite(int square);
  static bool IsAttackedByBlack(int square);
  static bool IsAttackedBy(int side, int square) { return side == CHSWHITE ? IsAttackedByWhite(square) : IsAttackedByBlack(square); }
  static bool IsWhiteInCheck();
  static bool IsBlackInCheck();
  static bool IsInCheck(int side) { return side == CHSWHITE ? IsWhiteInCheck() : IsBlackInCheck(); }
  // The same answer from the other side's piece lists, for a position whose lists hold
  // what its board holds (as after every make and take-back).
  static bool IsInCheckFromLists(int side);

  static bool CanCastleWhiteKingSide();
  static bool CanCastleWhiteQueenSide();
  static bool CanCastleBlackKingSide();
  static bool CanCastleBlackQueenSide();

  // White generates into ply 0, Black into ply 1.
  static bool WhiteHasLegalMove() { return HasLegalMoveAt(CHSWHITE, CHSWHITE); }
  static bool BlackHasLegalMove() { return HasLegalMoveAt(CHSBLACK, CHSBLACK); }
  static bool HasLegalMoveAt(int side, int ply);
  static ChessMove *FindWhiteMove(int from, int to) { return FindMove(CHSWHITE, from, to); }
  static ChessMove *FindBlackMove(int from, int to) { return FindMove(CHSBLACK, from, to); }
  static ChessMove *FindMove(int side, int from, int to);
};
