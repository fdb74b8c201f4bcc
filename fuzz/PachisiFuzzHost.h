// A host for the Pachisi table under the fuzzer: every seat a computer, the script's next
// state kept and run by Play, the score dialog answered by playing on.
#pragma once
#include "pachisi/rules/PachisiTable.h"

#include <cstdlib>

// Drives a Pachisi table without a screen or a clock. While a state runs, the table calls back to
// name the next state and to wake the script; Play then runs that state and checks the board after
// each one. A state that wakes nothing ends the run, unless the table wants its score dialog.
struct PachisiFuzzHost : PachisiHost {
  uint8_t block[20] = {2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  int seated = 4;
  int next = 0, queued = -1;
  bool waking = true;
  uint32_t seed = 1;
  uint8_t *Settings() override { return block; }
  bool IsSeatOccupied(int seat) override { return seat < seated; }
  bool IsHuman(int) override { return false; }
  int CountSeated() override { return seated; }
  int PickRandomComputerSeat() override { return 0; }
  const char *PlayerName(int) override { return "x"; }
  int Random(int n) override {
    // Unsigned arithmetic wraps, and the fixed seed makes an input replay the same draws. From
    // seed 1 the first value is 1103527590, whose upper half is 16838, so Random(6) gives 2.
    seed = seed * 1103515245u + 12345u;
    return n > 0 ? int((seed >> 16) % uint32_t(n)) : 0;
  }
  void Assert(const char *, int) override {}
  void SetNextState(int state) override { next = state; }
  void Wake(int) override { waking = true; }
  // The delay is dropped; the state runs on the next step.
  void QueueState(int state, int) override { queued = state, waking = true; }
  int GetSpeed(int) override { return 0; }
  void PlaySound(int, bool wake) override {
    if (wake)
      waking = true;
  }
  void Glide(PachisiPiece *) override { waking = true; }
  void PlayHomeAnimation(int) override { waking = true; }
  void Comment(int, const char *, const char *, double, double) override { waking = true; }
  void RecordGame(int, bool) override {}
  void ShowScoreDialog() override {}
  void StartWinAnimation(int) override { waking = true; }

  void Play(PachisiTable &table, int steps) {
    for (int i = 0; i < steps; ++i) {
      if (!waking) {
        if (!table.ScoreDialogWanted())
          return;
        table.ScoreDialogClosed(true);
      }
      // Cleared before the state runs, so that a wake raised inside it counts for the next step.
      waking = false;
      // A queued state goes first and is used once, while next stays: with next 3 and queued 5,
      // state 5 runs, then 3 if nothing changes them.
      const int state = queued >= 0 ? queued : next;
      queued = -1;
      table.RunState(state);
      CheckBoard(table);
    }
  }

  static void CheckBoard(const PachisiTable &table) {
    for (int s = 0; s < 4; ++s) {
      const PachisiPlayer *p = table.Player(s);
      if (!p->active)
        continue;
      // Each piece must stand on a square valid for its colour and number, with at most two pieces
      // there.
      for (int k = 0; k < 4; ++k)
        if (!pach::IsValidSquare(p->pieces[k].square, p->colour, k) || table.CountPiecesOn(p->pieces[k].square) > 2)
          std::abort();
    }
  }
};
