// A host for the table without a window: the room script is a next state and a wake flag,
// flights land at once, comments end at once, the score dialog closes at once.
#pragma once
#include "dominoes/rules/DominoesTable.h"
#include "common/Random.h"
#include "win32/time.h"

#include <string>
#include <vector>

// The pile seeds itself from the calendar clock at every shuffle: this clock steps one second
// a read from its base, so each test seed deals hands of its own, the same at every run.
struct SteppingCalendar {
  explicit SteppingCalendar(int64_t base) {
    compat::SetCalendarClock([n = base]() mutable { return n++; });
  }
  ~SteppingCalendar() { compat::SetCalendarClock({}); }
};

class FakeHost : public DominoesHost {
public:
  explicit FakeHost(uint32_t seed = 7) : random(seed) {
    WriteDominoesDefaults(block);
    occupied[0] = occupied[1] = true;
  }
  uint8_t *Settings() override { return block; }
  bool IsSeatOccupied(int seat) override { return occupied[seat & 3]; }
  bool IsHuman(int seat) override { return human[seat & 3]; }
  int PickRandomComputerSeat() override {
    for (int s = 1; s < 4; ++s)
      if (occupied[s] && !human[s])
        return s;
    return -1;
  }
  const char *PlayerName(int) override { return "Player"; }
  int Random(int n) override { return n > 0 ? static_cast<int>(random.Next(static_cast<uint32_t>(n))) : 0; }
  void Assert(const char *expression, int line) override { asserts.push_back(std::string(expression) + ":" + std::to_string(line)); }
  void SetNextState(int state) override { nextState = state; }
  void Wake(int) override { wake = true; }
  int GetSpeed(int factor) override { return 3 * factor; }
  void StartFlight(Bone *bone) override {
    bone->SetFlying(true);
    flying = bone;
    wake = true; // lands at once
  }
  void PlaySound(int number) override { sounds.push_back(number); }
  bool RunsFromHardDiskCopy() override { return hardDiskCopy; }
  void Comment(int seat, int a, int b, double, double, bool wakes) override {
    comments.push_back({seat, a, b});
    if (wakes)
      wake = true;
  }
  void ShowScoreDialog() override {
    ++scoreDialogs;
    wake = true;
  }
  void ShowNoDoubletMessage() override { ++noDoubletMessages; }
  void SaveMainPlayer() override { ++saves; }
  void EnablePassMenu(bool on) override { passMenu = on; }
  void StartWinAnimation(int seat) override {
    winAnimations.push_back(seat);
    wake = true;
  }
  void Trace(const char *text) override { traces += text; }

  // Runs the script until it waits for nobody but the person (or a limit of steps).
  int RunUntilHuman(DominoesTable &table, int limit = 100000) {
    int steps = 0;
    while (steps < limit) {
      if (flying) {
        flying->SetFlying(false);
        flying = nullptr;
      }
      if (!wake)
        break;
      wake = false;
      ++steps;
      table.RunState(nextState);
    }
    return steps;
  }

  struct Said {
    int seat, a, b;
  };
  uint8_t block[28] = {};
  bool occupied[4] = {true, true, false, false};
  bool human[4] = {true, false, false, false};
  ::Random random;
  int nextState = 0;
  bool wake = true;
  Bone *flying = nullptr;
  std::vector<std::string> asserts;
  std::vector<int> sounds;
  bool hardDiskCopy = false;
  std::vector<Said> comments;
  int scoreDialogs = 0, noDoubletMessages = 0, saves = 0;
  bool passMenu = false;
  std::vector<int> winAnimations;
  std::string traces;
};
