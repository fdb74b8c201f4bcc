// The computer player: it scores every move of the seat on a board of its own, without
// looking ahead, and chooses what the characters say about a move.
#pragma once
#include "chinesecheckers/rules/ChineseTypes.h"

class ChineseState;

struct ChineseComment {
  int32_t seat = -1;
  int32_t first = -1;  // situation, -1 none
  int32_t second = -1; // second situation, -1 none
  double secondChance = 0.5;
  double importance = 1.0;
};

class ChineseAI {
public:
  // Every move of one seat: at most 10 checkers x (6 steps + 36 jump landings).
  static constexpr int kMaxMoves = 420;
  struct MoveList {
    ChineseMove moves[kMaxMoves + 1];
  };

  explicit ChineseAI(ChineseState &state) : state_(state) {}

  // A legal move of the seat; {-1, -1} when it has none.
  ChineseMove ChooseMove(int seat, int skill);
  // Whether a character comments on the coming move, and what (kind 1 only).
  bool ChooseComment(int kind, ChineseComment *record, int start, int end);

  // The working board and its helpers (public for the tests).
  int GetDistanceToTarget(int seat, int point) const;
  int GetDistanceToGo(int seat) const;
  int GetNearestTargetPoint(int seat, int point) const;
  int GetLastEmptyTargetPoint(int seat) const;
  int GetJumpTarget(int point, int direction) const;
  void AddSteps(int point, MoveList &list, int &n) const;
  void AddJumps(int point, MoveList &list, int &n) const;
  int GenerateMoves(int seat, MoveList &list) const;
  void MakeMoveOnBoard(int start, int end);
  void UndoMoveOnBoard(int start, int end);
  static int CountMoves(const MoveList &list);
  bool IsNotBackwards(int seat, int start, int end) const;
  int CountInTargetAfter(int seat, int start, int end) const;
  int CountJumpsTo(int start, int end);
  bool IsEndgame(int seat) const;
  static bool IsInCentre(int point);
  bool IsOnOtherMouth(int seat, int point) const;
  int GetProgress(int seat, const ChineseMove &move) const;
  void FillWorkingBoard();

  int32_t boardPoints[CHINESE_NUM_POINTS] = {};
  int skill = 2;
  bool endgame = false;

private:
  ChineseMove ChooseBeginnerMove(int seat, const MoveList &list, int n);
  ChineseMove ChooseBestMove(int seat, const MoveList &list, int n);
  int ChooseLongMove(int seat, int progress, const MoveList &list, int n, ChineseMove &move);
  ChineseMove TakeLongestMoveOfChecker(int seat, const MoveList &list, int n, ChineseMove move) const;
  int EvaluateMidgame(int seat) const;
  int EvaluateEndgame(int seat) const;
  int GetJumpPotential(int seat) const;
  int GetFormationScore(int seat) const;
  int GetIsolationBonus(int seat, int start, int end) const;
  bool IsTargetBlocked(int seat) const;
  int NearestOwnDistance(int seat, int point, int except) const;
  bool IsInPosition(int position, int point) const;

  ChineseState &state_;
};
