// One game of Master Match: both boards with their codes, guesses and handed-in rows, the
// round's starter, a scored match's points and the turn flow's bookkeeping; the rules of
// feedback, turns, round and game ends, points and comment-worthy events. Options are read
// from the signed-in player's block at each use. Draws nothing.
#pragma once
#include "mastermatch/rules/MasterRecords.h"

#include <cstdint>

class MasterFlowHost;
class MasterGame;

enum MasterEvent { kMasterBothSolved = 0, kMasterSolvedFirst, kMasterSolvedLastGuess, kMasterSolvedQuickly,
                   kMasterLastGuessComing, kMasterNobodySolved, kMasterDidNotSolve, kMasterSolved, kMasterGameWin,
                   kMasterTiedGame };

struct MasterTurn {
  int player; // -1: the round is over
  int board;
  int row; // -1: the code row
};

class MasterState {
public:
  static int GetBoardCount();
  static void SetBoardCount(int value);
  static int GetPegCount();
  static void SetPegCount(int value);
  static int GetRowCount();
  static void SetRowCount(int value);
  static int GetColorCount();
  static void SetColorCount(int value);
  static int GetSkill();
  static void SetSkill(int value);
  static int GetPointsToWin();
  static void SetPointsToWin(int value);
  static bool GetNoDuplicates();
  static void SetNoDuplicates(bool value);

  void Reset();
  void StartGame();
  void StartRound();
  void ChooseStarter();
  void ClearBoards();
  int LastCompleteRow(int board) const;
  int GetGuessCount(int board) const { return LastCompleteRow(board) + 1; }
  int GetActiveRow(int board) const;
  bool IsBoardSolved(int board) const;
  bool IsBoardOutOfGuesses(int board) const;
  bool IsCodeComplete(int board) const;
  bool IsCodeOpen(int board) const;
  // Feedback of two codes of the peg count; duplicates count once per matching pair.
  static void Score(const int8_t *a, const int8_t *b, int &white, int &black);
  // False (no feedback) while the board's code or the row has an empty peg.
  bool ScoreRow(int board, int row, int &white, int &black) const;
  int GetResult() const; // 0 undecided, 1 player 0 wins, 2 player 1 wins, 3 tie
  bool IsDecided() const { return GetResult() > 0; }
  bool IsRoundOver() const;
  MasterTurn GetTurn() const;
  int GetCurrentPlayer() const { return GetTurn().player; }
  bool IsCurrentPlayerHuman() const;
  static bool IsOpponentComputer();
  bool IsGameOver() const { return IsDecided() || !data_.humanMoved; }
  bool SetCodePeg(int player, int peg, int colour);
  void SetGuessPeg(int player, int row, int peg, int colour);
  void RemovePeg(int board, int row, int peg); // the game flow's take-back of a placed peg
  void SetCodeHandedIn(int board) { data_.boards[board & 1].codeSet = 1; }
  void SetRowHandedIn(int board, int row);
  // A computer code for board 1 - player (a seat that became a computer), its pegs placed
  // through the turn flow behind closed lids; nothing while that board is not shown. A
  // breaker who already guessed keeps the old code, so no feedback changes under them; a
  // code the turn flow refused in part stays open, for the computer to make in its turn.
  void MakeComputerCode(int player, MasterGame &game, MasterFlowHost &host);
  void DetermineEvent(int player);
  void AddRoundPoints();
  int GetRoundPoints(int player) const;
  static int GetQuickSolveLimit();

  MasterSnapshot &Data() { return data_; }
  const MasterSnapshot &Data() const { return data_; }
  const MasterBoard &Board(int board) const { return data_.boards[board & 1]; }
  void TakeSnapshot() { snapshot_ = data_; }
  const MasterSnapshot &GetSnapshot() const { return snapshot_; }
  // A saved game's blob over members 1 to 12; false (nothing changed) for a damaged one.
  bool Restore(const uint8_t *blob, size_t size);
  void CopySnapshot(uint8_t *blob) const { WriteMasterSnapshot(snapshot_, blob); }

private:
  void SetEvent(int event, int player) {
    data_.pendingEvent = event;
    data_.eventPlayer = player;
  }
  bool HasGuessPegs(int board) const;

  MasterSnapshot data_;
  MasterSnapshot snapshot_;
};
