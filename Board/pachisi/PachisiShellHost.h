// The table's host on the shell: the signed-in player's block, the seats and their
// characters, random numbers, the room script, sounds, the display's glides, menus and
// dialogs.
#pragma once
#include "pachisi/rules/PachisiHost.h"

class PachisiRoom;

// Holds no game state of its own, only the room. The room owns this object, so the reference stays
// good for as long as the host exists.
class PachisiShellHost : public PachisiHost {
public:
  // Only binds the reference, since it is called while the room is still being constructed.
  explicit PachisiShellHost(PachisiRoom &room) : room_(room) {}
  // The main player's block, or null without a shell; RecordGame uses the block of the seat's
  // player instead.
  uint8_t *Settings() override;
  bool IsSeatOccupied(int seat) override;
  bool IsHuman(int seat) override;
  int CountSeated() override;
  int PickRandomComputerSeat() override;
  const char *PlayerName(int seat) override;
  int Random(int n) override;
  void Assert(const char *expression, int line) override;
  void Trace(const char *text) override;
  // Names the state to follow, while Wake sets only the time to wait.
  void SetNextState(int state) override;
  void Wake(int ticks) override;
  void QueueState(int state, int ticks) override;
  int GetSpeed(int mode) override;
  bool AnimationsOn() override;
  bool RunsFromHardDiskCopy() override;
  // With wake true the script waits on the sound; with false the sound plays alongside the turn.
  void PlaySound(int number, bool wake) override;
  void Glide(PachisiPiece *piece) override;
  void StopGlides() override;
  void PlayHomeAnimation(int view) override;
  void Comment(int seat, const char *situation, const char *general, double weight, double importance) override;
  void SilenceCharacters() override;
  void ShowCharacter(int seat) override;
  void EnableSaveMenu(bool on) override;
  void EnableMenuItem(int item, bool on) override;
  void ShowSplitMessage() override;
  void RecordGame(int seat, bool won) override;
  void ShowScoreDialog() override;
  void StartWinAnimation(int seat) override;
  void OfferGettingStarted() override;

private:
  // Gives access to the script and the display, which are fetched anew for each request because
  // either may be absent.
  PachisiRoom &room_;
};
