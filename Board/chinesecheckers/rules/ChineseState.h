// One game of Chinese Checkers and every rule of it: who plays from which triangle, where
// the checkers stand, which moves are legal, who moves next and the places. It changes only
// `current`; the turn driver copies it into `turnStart`, which saved games store.
#pragma once
#include "chinesecheckers/rules/ChineseMoveArray.h"
#include "chinesecheckers/rules/ChineseTypes.h"

class ChineseState {
public:
  ChineseStateRecord current;
  ChineseStateRecord turnStart;
  ChineseMoveArray moveArray; // the chain of the last accepted jump move
  ChineseOptions options;     // read from the signed-in player's block by the room

  void Init(); // once, when the room opens: colours, no game yet

  // Options.
  int GetWhoStarts() const; // -1 unless the option names a seated seat 0..5
  bool IsShowTarget() const { return options.showTarget; }
  int GetSkillLevel() const { return options.skill >= 1 && options.skill <= 3 ? options.skill : 2; }
  void SetSkillLevel(int skill) { options.skill = skill; }
  int GetNumPlayers() const; // the seated players

  // Geometry of a seat.
  bool TakesPart(int seat) const;
  int GetTargetPosition(int seat) const;
  int GetTargetPoint(int seat, int index) const;
  bool IsInTarget(int seat, int point) const;
  int GetDistanceToTarget(int seat, int point) const;

  // Position queries.
  int GetOwner(int point) const;
  static void FillBoard(const ChineseStateRecord &record, int32_t occupancy[CHINESE_NUM_POINTS]);
  void FillBoard(int32_t occupancy[CHINESE_NUM_POINTS]) const { FillBoard(current, occupancy); }
  int CountInTarget(int seat) const;
  bool IsFinished(int seat) const;
  bool WillFinish(int seat, int start, int end) const;
  bool AreAllFinished() const;
  int CountFinished() const;
  int GetDistanceToGo(int seat) const;
  bool NoHumanHasMoved() const;
  bool IsColourUsed(int colour) const;
  bool IsPositionUsed(int position) const;
  int GetFreeColour(int n) const;
  int GetFreePosition(int n) const;

  // Turn order and places.
  static int GetNextPosition(int position);
  int GetPlayerAtPosition(int position) const;
  int GetNextPlayer(int seat) const;
  int GetPlayerToMove() const;
  int GetPlace(int seat, bool finishedOnly) const;
  int GetWinner() const;
  int GetPlayerByDistance(int n) const;

  // Set-up and changes.
  void SetUpGame();
  void AssignPositions();
  bool IsLegalMove(int start, int end); // fills moveArray for a jump chain
  bool HasLegalMove(int seat);
  void MakeMove(int seat, ChineseMove move);
  void Pass(int seat); // a seat without a legal move: one more move, nothing moves
};

// Whether the start triangles of the seats in a game, in seat order (then -1), are those a
// game is set up with for some number of players and people.
bool IsChineseLayout(const int positions[CHINESE_MAX_PLAYERS]);
