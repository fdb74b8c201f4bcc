// One game of Ravuro Zuziv: one board playing numbered rounds under a descending ceiling,
// or two boards racing a match of one or best of three rounds. Keeps the options in force,
// the round wins and the outcome of each round, and tells the room which state of its flow
// comes next. The room is the game's host and the boards' host.
#pragma once
#include "Demo/ravuro/rules/PRBoard.h"
#include "Demo/ravuro/rules/PRSettings.h"

#include <memory>
#include <string>

class PRGameHost : public PRHost {
public:
  // The room's flow: the next state of its script, run after the given ticks.
  virtual void QueueState(int state, int ticks) = 0;
  virtual int GetCredits() = 0;
  virtual void SetPlaying(bool) {}
  virtual void SetPauseAllowed(bool) {}
  virtual void SetMouseInUse(bool) {}
  // The seat's Ravuro Zuziv block (44 bytes), or null; whether a person sits there; writing
  // the seat's player file.
  virtual uint8_t *SeatSettings(int seat) = 0;
  virtual bool IsHuman(int seat) = 0;
  virtual void WritePlayer(int) {}
  virtual int CountSeatedPlayers() = 0;
};

class PRGame {
public:
  // Room states the game names.
  enum State { kRoundAnnounced = 1, kRetryRound = 5, kGameOver = 6, kRoundResult = 10, kDraw = 11, kMatchResult = 12 };
  enum Phase { kAnnounced, kRunning, kCleared, kLost, kOver };

  PRGame(PRGameHost *host, const std::string &iniPath);
  void NewGame();
  void ReadOptions();
  void ApplyControls();
  void DeadZoneReached(int player);
  void Draw();
  void SendPieces(int player, int count);
  void CountDown();
  void UpdateStatistics();
  void TogglePause() { paused = !paused; }
  void SetPieceStyle(int style);
  void SetBoardStyle(int style);
  PRBoard *GetBoard(int i) const { return i >= 0 && i < 2 ? boards[i].get() : nullptr; }
  PRBoard *OtherBoard(const PRBoard *board) const;
  // The debug commands, on every board of the game.
  template <class F> void ForEachBoard(F f) {
    for (auto &b : boards)
      if (b)
        f(*b);
  }

  std::unique_ptr<PRBoard> boards[2];
  int roundsToWin = 2;
  int matchWins[2] = {};
  int totalWins[2] = {};
  int phase = kAnnounced;
  int lastWinner = -1;
  int boardStyle = 0, pieceStyle = 0;
  int numPlayers = 1;
  int startRoundChoice = 0, matchLengthChoice = 1;
  bool waitingToStart = true;
  bool paused = false;

private:
  PRSettings Options();
  PRGameHost *host_;
  std::string iniPath_;
};
