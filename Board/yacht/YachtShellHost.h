// The game's host on the shell: the seats and their blocks, the application's random
// numbers, the room script and its child, sounds, the characters' comments, messages,
// menus, the sizes of views and the characters' places, and the score sheets.
#pragma once
#include "yacht/rules/YachtHost.h"

#include <map>
#include <utility>

class YachtRoom;

class YachtShellHost : public YachtHost {
public:
  explicit YachtShellHost(YachtRoom &room) : room_(room) {}
  int SeatKind(int seat) override;
  bool IsDemo() override;
  uint8_t *Settings() override;
  uint8_t *SeatSettings(int seat) override;
  void WritePlayer(int seat) override;
  int Random(int n) override;
  void Reseed() override;
  void Assert(const char *expression, int line) override;
  void Trace(const char *text) override;
  void InvalidateAll() override;
  void SetNextState(int state) override;
  void Wake(int ticks) override;
  int GetSpeed(int mode) override;
  bool AnimationsOn() override;
  bool FullCopy() override;
  bool HasChildScript() override;
  void StartRollScript() override;
  void StartShiftScript() override;
  void DropChildScript() override;
  void ChildNext(int state, int ticks) override;
  void PlaySound(int number) override;
  void Comment(int seat, int specific, int general, double weight, double importance, bool cueRoomScript) override;
  void SilenceCharacters() override;
  void EnableInput(bool on) override;
  void ShowMessage(const char *key) override;
  void StartWinAnimation(int seat) override;
  void ViewSize(int view, int *w, int *h) override;
  void CharacterPoint(int seat, int *x, int *y) override;
  void PlaqueRect(int seat, int *x, int *y, int *w, int *h) override;
  void PlaceSeats(bool gameOver) override;
  void ArrangePlayer(int seat, bool gameOver, int place) override;
  void ShowColumns(int seat) override;
  void RefreshScores(int seat) override;

private:
  YachtRoom &room_;
  std::map<int, std::pair<int, int>> sizes_;
};
