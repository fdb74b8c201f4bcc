// The turn driver: the start pause, whose turn it is, the computer's think delay and move,
// a seat that cannot move passing, the statistics, the win animation and the standings,
// then the next game. Its progress lives in the flag bytes of the game record.
#pragma once

class ChineseGame {
public:
  void Init(); // clears the four flag bytes
  void StartGame();
  void NextTurn();
  void StartPause();
  void TakeTurn(int seat);
  void EndGame();
  void UpdateStatistics(int mode);

  static void LoadOptions();           // the signed-in player's block into the state
  static void StoreSkill(int skill);   // and back, with the player's file written
};
