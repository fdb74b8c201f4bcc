// What the Mancala game asks of its room: the players' blocks, the seats, the application's
// random numbers, the room script, sounds, comments, menus and the dialogs. The room
// implements it on the shell; tests implement it on their own.
#pragma once
#include <cstdint>

class MancalaHost {
public:
  virtual ~MancalaHost() = default;
  virtual uint8_t *Settings() = 0;              // the signed-in player's 36-byte block, or null
  virtual uint8_t *SeatSettings(int seat) = 0;  // the seat's player's block, or null
  virtual void WritePlayer(int) {}              // the seat's player file
  virtual bool IsHuman(int seat) = 0;
  virtual int Random(int n) = 0; // the application's generator: 0..n-1
  virtual void Assert(const char *expression, const char *unit, int line) = 0;
  virtual void Trace(const char *) {}
  // The room script: its next state and when it runs (ticks from now, 0 = the next tick).
  virtual void SetNextState(int state) = 0;
  virtual void Wake(int ticks) = 0;
  virtual int GetSpeed(int mode) = 0;
  virtual void PlaySound(int number) = 0;
  // The seat's character comments; the room script is woken when the line ends or at once.
  virtual void Comment(int seat, int situation, int general, double weight, double importance) = 0;
  virtual void SilenceCharacters() {}
  virtual void EnableSaveMenu(bool) {}
  virtual void EnableUndoMenu(bool) {}
  virtual void EnableResignMenu(bool) {}
  virtual bool IsResignEnabled() = 0;
  virtual bool ConfirmResign() = 0; // Yes on the question
  virtual uint32_t Now() = 0;         // the calendar's seconds: each game's seed
  virtual void StartWinAnimation(int) { Wake(0); } // wakes the script when it ends
  virtual void ShowScoreDialog() = 0; // its button queues state 12
  virtual void CloseScoreDialog() {}
};
