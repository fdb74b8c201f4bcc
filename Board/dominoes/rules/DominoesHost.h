// What the table asks of the room: the settings block, the seats, random numbers, the room
// script (its next state and when it wakes), flights of bones, sounds, comments, menus and
// the score dialog. The room implements it on the shell; tests implement it on their own.
#pragma once
#include <cstdint>

class Bone;

class DominoesHost {
public:
  virtual ~DominoesHost() = default;
  virtual uint8_t *Settings() = 0; // the signed-in player's 28-byte block, or null
  virtual bool IsSeatOccupied(int seat) = 0;
  virtual bool IsHuman(int seat) = 0;
  virtual int PickRandomComputerSeat() = 0; // -1 when there is none
  virtual const char *PlayerName(int seat) = 0;
  virtual int Random(int n) = 0; // 0..n-1
  virtual void Assert(const char *expression, int line) = 0;
  virtual void Trace(const char *) {}
  // The room script.
  virtual void SetNextState(int state) = 0;
  virtual void Wake(int ticks) = 0; // after this many ticks
  virtual int GetSpeed(int factor) = 0; // the speed setting times factor
  virtual bool AnimationsOn() { return true; }
  virtual bool RunsFromHardDiskCopy() { return false; } // the data beside the program, not on the disc
  virtual bool IsDemo() { return false; }
  // A bone starts flying to its place; the room script is woken when it lands.
  virtual void StartFlight(Bone *bone) = 0;
  virtual void StopFlight(Bone *) {}
  virtual void PlaySound(int number) = 0;
  virtual void PlayRefusal() { PlaySound(3004); }
  // The seat's character speaks A, or B with the second chance, or nothing; the room script
  // is woken when it ends (or at once) unless wake is false.
  virtual void Comment(int seat, int situationA, int situationB, double secondChance, double importance,
                       bool wake) = 0;
  virtual void InterruptCharacters() {}
  virtual void SilenceCharacters() {}
  virtual void EnableSaveMenu(bool) {}
  virtual void EnablePassMenu(bool) {}
  virtual void ShowNoDoubletMessage() {}
  virtual void SaveMainPlayer() {}
  virtual void ShowScoreDialog() = 0; // its OK button wakes the room script
  virtual void ShowScores() {}        // the seats' plaques in Fives
  // The room's win animation for a seat; it wakes the room script when it ends.
  virtual void StartWinAnimation(int) { Wake(0); }
  virtual void StopScripts() {}       // the room script's child script
};
