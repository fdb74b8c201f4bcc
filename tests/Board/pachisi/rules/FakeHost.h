// A host for the table without a window: seats by kind, a scripted or seeded random source,
// and a record of the room script's next state, wake-ups, sounds, glides and comments.
#pragma once
#include "pachisi/rules/PachisiTable.h"

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

// Answers the table's questions from plain fields a test sets beforehand and records what the
// table asks for in return. Nothing takes time here: glides, comments and animations call Wake(0)
// at once, so the script can go straight on. A driving loop runs a state while waking is true and
// must itself clear waking and queued, since no method here does.
struct FakeHost : PachisiHost {
  uint8_t block[20] = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  int kinds[4] = {2, 1, 0, 0}; // 0 empty, 1 computer, 2 person
  std::deque<int> rolls;       // faces 1-6 the next Random(6) calls give
  std::mt19937 rng{7};
  int nextState = -1, wakeTicks = -1, queued = -1, splitMessages = 0, asserts = 0, scoreDialogs = 0;
  bool waking = false;
  std::vector<int> sounds;
  std::vector<std::string> comments;
  std::vector<std::string> assertTexts;
  int played[4] = {}, won[4] = {};
  std::map<int, bool> enabled; // menu items as last set

  uint8_t *Settings() override { return block; }
  bool IsSeatOccupied(int seat) override { return kinds[seat & 3] != 0; }
  bool IsHuman(int seat) override { return kinds[seat & 3] >= 2; }
  int CountSeated() override {
    int n = 0;
    for (int k : kinds)
      n += k != 0;
    return n;
  }
  // Takes the lowest computer seat instead of a random one, so results repeat: kinds {2, 2, 1, 0}
  // gives 2.
  int PickRandomComputerSeat() override {
    for (int s = 0; s < 4; ++s)
      if (kinds[s] == 1)
        return s;
    return -1;
  }
  const char *PlayerName(int seat) override {
    static const char *const names[4] = {"Ann", "Bob", "Cy", "Di"};
    return names[seat & 3];
  }
  // Only Random(6) uses up scripted faces, and results count from 0, so a face of 5 returns 4. The
  // n > 0 test avoids a modulo by zero.
  int Random(int n) override {
    if (n == 6 && !rolls.empty()) {
      const int face = rolls.front();
      rolls.pop_front();
      return face - 1;
    }
    return n > 0 ? int(rng() % uint32_t(n)) : 0;
  }
  void Assert(const char *expression, int) override {
    ++asserts;
    assertTexts.push_back(expression);
  }
  void SetNextState(int state) override { nextState = state; }
  void Wake(int ticks) override { wakeTicks = ticks, waking = true; }
  // Leaves nextState alone; Play runs a queued state first, and -1 means none.
  void QueueState(int state, int) override { queued = state, waking = true; }
  int GetSpeed(int mode) override { return mode == 2 ? 30 : 3; }
  void PlaySound(int number, bool wake) override {
    sounds.push_back(number);
    if (wake)
      Wake(0);
  }
  void Glide(PachisiPiece *) override { Wake(0); }
  void PlayHomeAnimation(int) override { Wake(0); }
  // A null text becomes "-", as in "1:-/GENERIC_I_START_GAME", because std::string must not be
  // built from null.
  void Comment(int seat, const char *situation, const char *general, double, double) override {
    comments.push_back(std::to_string(seat) + ":" + (situation ? situation : "-") + "/" + (general ? general : "-"));
    Wake(0);
  }
  void EnableMenuItem(int item, bool on) override { enabled[item] = on; }
  void ShowSplitMessage() override { ++splitMessages; }
  void RecordGame(int seat, bool win) override {
    ++played[seat & 3];
    won[seat & 3] += win;
  }
  void ShowScoreDialog() override { ++scoreDialogs; }
  void StartWinAnimation(int) override { Wake(0); }
};
