// One seat's side in the room: its colour, bar and tray, pip count and the running score of
// the games played in this room; a person's finished games go to the player file.
#pragma once
#include "backgammon/rules/BackgammonSettings.h"

class Player;

class BackgammonPlayer {
public:
  void Init(int seat);
  int GetSeat() const { return seat_; }
  int GetColour() const { return seat_ == 0 ? 0 : 1; }
  bool IsHuman() const;
  Player *GetPlayer() const;
  const char *GetName() const;
  void SetPipCount(int pips);
  void ShowPipCount() const;
  int GetPipCount() const { return pipCount_; }
  // A person's record of the current game gets the finished game, and the file is written.
  bool RecordStatistics(const backgammon::GameResult &result) const;

  int totalPoints = 0, gamesPlayed = 0, wins = 0, lastScore = 0;

private:
  int seat_ = 0, pipCount_ = 0;
};
