// What the game asks of the room: the seats, the signed-in player's and the seats' blocks,
// random numbers, the room script and its child script, sounds, comments, messages, sizes
// of views and the places of the characters, and the score sheets' texts. The room
// implements it on the shell; tests implement it on their own.
#pragma once
#include <cstdint>

class YachtHost {
public:
  virtual ~YachtHost() = default;
  virtual int SeatKind(int seat) = 0; // 0 empty, 1 computer, 2 or 3 person
  virtual bool IsDemo() { return false; }
  virtual uint8_t *Settings() = 0;                          // the signed-in player's block
  virtual uint8_t *SeatSettings(int /*seat*/) { return nullptr; } // the seat's own block
  virtual void WritePlayer(int /*seat*/) {}
  virtual int Random(int n) = 0; // 0..n-1
  virtual void Reseed() {}
  virtual void Assert(const char *expression, int line) = 0;
  virtual void Trace(const char *) {}

  // The room script.
  virtual void SetNextState(int state) = 0;
  virtual void Wake(int ticks) = 0;
  virtual int GetSpeed(int mode) = 0;
  virtual bool AnimationsOn() { return true; }
  virtual bool FullCopy() { return false; }
  // Its child script: the roll or the slide of kept dice.
  virtual bool HasChildScript() = 0;
  virtual void StartRollScript() = 0;
  virtual void StartShiftScript() = 0;
  virtual void DropChildScript() = 0;
  virtual void ChildNext(int state, int ticks) = 0;

  virtual void PlaySound(int number) = 0;
  // The seat's character may speak; cueRoomScript: the room script is woken when it ends
  // (or at once when nothing is said).
  virtual void Comment(int seat, int specific, int general, double weight, double importance, bool cueRoomScript) = 0;
  virtual void SilenceCharacters() {}
  virtual void EnableInput(bool) {}
  virtual void ShowMessage(const char * /*key*/) {}
  virtual void StartWinAnimation(int /*seat*/) { Wake(0); } // wakes the room script when done
  virtual void InvalidateAll() {}

  // Sizes and places.
  virtual void ViewSize(int view, int *w, int *h) = 0;
  virtual void CharacterPoint(int seat, int *x, int *y) = 0;
  virtual void PlaqueRect(int seat, int *x, int *y, int *w, int *h) = 0;

  // The seats' characters, plaques, pads, columns and texts.
  virtual void PlaceSeats(bool /*gameOver*/) {}
  virtual void ArrangePlayer(int /*seat*/, bool /*gameOver*/, int /*place*/) {}
  virtual void ShowColumns(int /*seat*/) {} // the seat's column on the big sheet; -1 every final sheet
  virtual void RefreshScores(int /*seat*/) {} // -1 every seat
};
