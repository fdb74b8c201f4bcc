// The game's host on the shell: the players' blocks, the seats and their characters, the
// application's random numbers, the room script, sounds, menus and the dialogs.
#pragma once
#include "mancala/rules/MancalaHost.h"

class MancalaRoom;

class MancalaShellHost : public MancalaHost {
public:
  explicit MancalaShellHost(MancalaRoom &room) : room_(room) {}
  uint8_t *Settings() override;
  uint8_t *SeatSettings(int seat) override;
  void WritePlayer(int seat) override;
  bool IsHuman(int seat) override;
  int Random(int n) override;
  void Assert(const char *expression, const char *unit, int line) override;
  void Trace(const char *text) override;
  void SetNextState(int state) override;
  void Wake(int ticks) override;
  int GetSpeed(int mode) override;
  void PlaySound(int number) override;
  void Comment(int seat, int situation, int general, double weight, double importance) override;
  void SilenceCharacters() override;
  void EnableSaveMenu(bool on) override;
  void EnableUndoMenu(bool on) override;
  void EnableResignMenu(bool on) override;
  bool IsResignEnabled() override { return resignEnabled_; }
  bool ConfirmResign() override;
  uint32_t Now() override;
  void StartWinAnimation(int seat) override;
  void ShowScoreDialog() override;
  void CloseScoreDialog() override;

private:
  MancalaRoom &room_;
  bool resignEnabled_ = false;
};
