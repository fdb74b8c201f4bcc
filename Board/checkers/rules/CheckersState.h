// One game of Checkers: the live position and every rule (legal moves, what a move does,
// crowning, the turn, the end). Everything changes only `position`, so a move can be tried
// and undone by copying the record back.
#pragma once
#include "checkers/rules/CheckersPosition.h"
#include "checkers/rules/CheckersSettings.h"

// Refusal reasons of IsMoveLegal.
enum CheckersRefusal {
  kCheckersLegal = 0,
  // Only for a square holding the opponent's piece; an empty start square gives kCheckersNotLegal.
  kCheckersNotYourPiece = 1,
  // Only for a single step back; a man's backward jump gives kCheckersNotLegal.
  kCheckersManBackwards = 2,
  // A chain is under way, and the move is by another piece or is not of jump length.
  kCheckersMustGoOn = 3,
  kCheckersMustJump = 4,
  kCheckersNotLegal = 5,
  // Start and target are the same square. No move is made, but callers can tell it from a wrong
  // one.
  kCheckersPutBack = 6,
};

class CheckersState {
public:
  CheckersPosition position{};
  CheckersPosition turnStart{};
  CheckersSettings options; // the signed-in player's options; the room keeps them current

  void Init();
  void NewGame();

  int GetCurrentPlayer() const { return position.currentPlayer; }
  bool IsCurrentPlayerHuman() const;
  int GetBoardPiece(CheckersPoint p) const; // 0 off the board
  // GetBoardPiece also gives 0 off the board, so the edge test is what keeps steps and jumps from
  // landing outside.
  bool IsPointEmptyOnBoard(CheckersPoint p) const { return IsPointOnBoard(p) && GetBoardPiece(p) == 0; }
  static bool IsPointOnBoard(CheckersPoint p) { return p.x >= 0 && p.x < 8 && p.y >= 0 && p.y < 8; }

  int GetMainPlayerColor() const { return options.colour; }
  // Derived from the options at each call and not stored with the game.
  int GetPlayerColor(int player) const { return player == 0 ? GetMainPlayerColor() : GetOppositeColor(GetMainPlayerColor()); }
  int GetCurrentPlayerColor() const { return GetPlayerColor(position.currentPlayer); }
  // Anything but player 0's colour gives player 1, so pass only 1 or -1.
  int GetColorPlayer(int colour) const { return colour == GetPlayerColor(0) ? 0 : 1; }
  int GetFirstPlayer() const { return GetColorPlayer(-1); }
  static int GetNextPlayer(int player) { return (player + 1) % 2; }
  static int GetOppositeColor(int colour) { return colour == -1 ? 1 : -1; }
  static int GetPieceColor(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }
  static bool IsPieceKing(int value) { return value == 2 || value == -2; }
  // Goes by player and not by colour: player 0 climbs from row 7 towards row 0, where its men are
  // crowned.
  static int GetPlayerDirection(int player) { return player == 0 ? -1 : 1; }
  static int GetCrownRow(int player) { return player == 0 ? 0 : 7; }
  static int GetDirectionX(CheckersPoint from, CheckersPoint to) { return to.x > from.x ? 1 : -1; }
  // Equal rows also give -1, so check the row distance before relying on it.
  static int GetDirectionY(CheckersPoint from, CheckersPoint to) { return to.y > from.y ? 1 : -1; }

  int CountPieces(int player, bool kings) const;
  int CountKings(int player) const { return CountPieces(player, true); }
  int CountMen(int player) const { return CountPieces(player, false); }
  // A king weighs two men: 5 men and 2 kings make 9.
  int GetMaterial(int player) const { return CountMen(player) + 2 * CountKings(player); }

  bool IsGameFinished() const { return position.result != 0; }
  // Either player 1 had no move left (1) or it resigned (4). A draw, 5, is a win for neither
  // player.
  bool HasPlayerZeroWon() const { return position.result == 1 || position.result == 4; }
  bool HasPlayerOneWon() const { return position.result == 2 || position.result == 3; }
  bool IsFreshGame() const;
  bool IsMustJump() const { return options.mustJump != 0; }
  bool IsIncludeFly() const { return options.includeFly != 0; }

  bool CanStep(CheckersPoint p, int player) const;
  int CountJumps(CheckersPoint p, int player) const;
  bool CanJump(CheckersPoint p, int player) const { return CountJumps(p, player) > 0; }
  bool HasMultipleJumps(CheckersPoint p, int player) const { return CountJumps(p, player) > 1; }
  bool IsJumpPossible(int player, CheckersPoint from, CheckersPoint to) const;
  bool IsPieceCapturable(CheckersPoint p, int byPlayer) const;
  bool HasAnyMove(int player, bool jumpsOnly) const;
  // `reason` may be null when only the answer matters.
  bool IsMoveLegal(int player, CheckersPoint from, CheckersPoint to, int *reason = nullptr) const;

  void MakeMove(int player, CheckersPoint from, CheckersPoint to);
  void EndTurn(bool nextPlayer);
  void StopJumping();
  void Resign();
  void DeclareDraw();
  void SwapColorsIfAlternating();

private:
  // No bounds check, unlike GetBoardPiece: the point must be on the board.
  int &Cell(CheckersPoint p) { return position.board[p.y * 8 + p.x]; }
  void CrownPiece(CheckersPoint p);
  void UpdateResult();
};
