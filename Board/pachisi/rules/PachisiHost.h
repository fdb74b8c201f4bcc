// What the Pachisi table asks of the room: the signed-in player's block, the seats, random
// numbers, the room script, sounds, glides of pieces, comments, menus and dialogs. The room
// implements it on the shell; tests implement it on their own.
#pragma once
#include <cstdint>

class PachisiPiece;

class PachisiHost {
public:
  virtual ~PachisiHost() = default;
  virtual uint8_t *Settings() = 0; // the signed-in player's 20-byte block, or null
  virtual bool IsSeatOccupied(int seat) = 0;
  virtual bool IsHuman(int seat) = 0; // false for every seat while the demonstration runs
  virtual int CountSeated() = 0;
  virtual int PickRandomComputerSeat() = 0; // -1 when there is none
  virtual const char *PlayerName(int seat) = 0;
  virtual int Random(int n) = 0; // 0..n-1
  virtual void Assert(const char *expression, int line) = 0;
  virtual void Trace(const char *) {}
  // The room script.
  virtual void SetNextState(int state) = 0;
  virtual void Wake(int ticks) = 0;
  virtual void QueueState(int state, int ticks) = 0;
  virtual int GetSpeed(int mode) = 0;
  virtual bool AnimationsOn() { return true; }
  virtual bool RunsFromHardDiskCopy() { return false; }
  // A sound; with wake the room script is cued when it has played.
  virtual void PlaySound(int number, bool wake = false) = 0;
  // The piece glides from where it is drawn to its square's point; the script is cued on arrival.
  virtual void Glide(PachisiPiece *piece) = 0;
  virtual void StopGlides() {}
  // The home animation of a colour's view, cueing the script at its last cel.
  virtual void PlayHomeAnimation(int view) = 0;
  // A comment of the seat's character (situations by name, null for none); the script is
  // cued when it is over or at once.
  virtual void Comment(int seat, const char *situation, const char *general, double weight, double importance) = 0;
  virtual void SilenceCharacters() {}
  virtual void ShowCharacter(int seat) { (void)seat; }
  virtual void EnableSaveMenu(bool) {}
  virtual void EnableMenuItem(int, bool) {}
  virtual void ShowSplitMessage() {}
  virtual void RecordGame(int seat, bool won) = 0; // statistics of a person's block, written
  virtual void ShowScoreDialog() = 0;
  virtual void StartWinAnimation(int seat) = 0; // cues the script when it is over
  virtual void OfferGettingStarted() {}
};
