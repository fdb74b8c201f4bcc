// The table's host on the shell: the signed-in player's block, the seats and their
// characters, the application's random numbers, the room script, the display's flights,
// sounds, menus and the score dialog.
#pragma once
#include "dominoes/rules/DominoesHost.h"

class DominoesRoom;

class DominoesShellHost : public DominoesHost {
public:
  explicit DominoesShellHost(DominoesRoom &room) : room_(room) {}
  uint8_t *Settings() override;
  bool IsSeatOccupied(int seat) override;
  bool IsHuman(int seat) override;
  int PickRandomComputerSeat() override;
  const char *PlayerName(int seat) override;
  int Random(int n) override;
  void Assert(const char *expression, int line) override;
  void Trace(const char *text) override;
  void SetNextState(int state) override;
  void Wake(int ticks) override;
  int GetSpeed(int factor) override;
  bool AnimationsOn() override;
  bool IsDemo() override;
  void StartFlight(Bone *bone) override;
  void StopFlight(Bone *bone) override;
  void PlaySound(int number) override;
  bool RunsFromHardDiskCopy() override;
  void Comment(int seat, int situationA, int situationB, double secondChance, double importance, bool wake) override;
  void InterruptCharacters() override;
  void SilenceCharacters() override;
  void EnableSaveMenu(bool on) override;
  void EnablePassMenu(bool on) override;
  void ShowNoDoubletMessage() override;
  void SaveMainPlayer() override;
  void ShowScoreDialog() override;
  void ShowScores() override;
  void StartWinAnimation(int seat) override;
  void StopScripts() override;

private:
  DominoesRoom &room_;
};
