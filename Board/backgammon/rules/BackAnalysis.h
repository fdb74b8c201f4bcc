// What the side to move's position means for the turn: the marks, whether it can move,
// contact, pip counts and how a finished game is scored.
#pragma once
#include "backgammon/rules/MarkMoves.h"

class Random;

namespace backgammon {

// Comment codes for a side that cannot move: a double with moves left, stones on the bar,
// anything else.
constexpr int kCannotMoveDouble = 102, kCannotEnter = 103, kCannotMove = 104;

struct TurnFlags {
  bool turnOver = false, isRace = false, gameWon = false, canMove = false;
  int oppRearPoint = -1;
};

// Marks the destinations for the side to move; -1, or a cannot-move code (turnOver set).
int AnalysePosition(const BackPosition &p, BoardMarks &marks, TurnFlags &flags);
bool UpdateCanMove(const BackPosition &p, const BoardMarks &marks);
// Contact broken; writes every point's inContact and the opponent's rearmost point.
bool TestRace(const BackPosition &p, BoardMarks &marks, int &oppRearPoint);
int WeightedCount(const BackPosition &p, int colour, bool race);
int PipCount(const BackPosition &p, int colour);
bool AllHome(const BackPosition &p);
bool HomeClosedAgainstBar(const BackPosition &p);
// False when the other side is shut out: on its bar against six closed home points of the
// side to move, or with every stone penned directly behind a six-point prime of it.
bool OpponentMayMove(const BackPosition &p);
// The computer's choice to roll again instead of playing its opening roll: the weaker
// throws only (6-2, 5-2, 5-1, 4-3, 4-1, 3-2, 2-1), always at skill 3, by chance below.
bool WantsRollAgain(int dieOne, int dieTwo, int skill, Random &random);
// The side to move has borne off 15 and the other side none.
bool IsGammon(const BackPosition &p);
// A gammon whose loser still has a stone on its bar or in the winner's home board.
bool IsBackgammon(const BackPosition &p);
// The winner's (the side to move's) points: the cube once, twice for a gammon, three times
// for a backgammon; a resignation or a refused double is always once.
int GamePoints(const BackPosition &p, int cubeValue, bool endedByRefusal);

} // namespace backgammon
