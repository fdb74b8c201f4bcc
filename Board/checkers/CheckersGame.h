// The turn driver: comments, the end of a game, whose turn it is, the computer's move,
// the person's dropped move and the statistics of the people seated.
#pragma once
#include "checkers/rules/CheckersPosition.h"
#include "voklib/vokobject.h"

class CheckersGame : public vokObject {
public:
  void StartGame();
  void NextTurn();
  void DoMove(int player, CheckersPoint from, CheckersPoint to, bool animate);
  void UpdateStatistics();
  // The signed-in player's options into the rules, and the rules' colour back.
  static void LoadOptions();
  static void StoreOptions();
};
