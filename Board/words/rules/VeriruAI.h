// The computer player of Veriru. Think does one step a tick: a thinking pause, the search
// of plays from the shared rack along every line of the board (resumable, a second of ticks
// a call), then the choice by level. Every candidate is tried on the board with the real
// rules and taken back at once.
#pragma once
#include "words/rules/VeriruState.h"
#include <string>
#include <vector>

class VeriruGame;
class VeriruHost;

struct VeriruAIPlay {
  VeriruSquare start;
  int direction = WOD_HORIZONTAL;
  std::string text; // the whole main word, board letters too
  int score = -1;
};

class VeriruAI {
public:
  enum class Step { kNothing, kPass, kPlace };
  static constexpr int kIdle = 8, kDone = 9;

  VeriruAI(VeriruState &state, VeriruGame &game, VeriruHost &host) : state_(state), game_(game), host_(host) {}
  void NewGame() { stall_ = 0; }
  void StartTurn(bool computerToMove, int skillLevel);
  void SetIdle() { phase_ = kIdle; }
  int Phase() const { return phase_; }
  int Level() const { return level_; }
  void SetSpeed(int speed) { speed_ = speed; } // the shell's speed; 0 thinks at once
  // One step; kPass: the room ends the turn with a pass; kPlace: it lays Chosen().
  Step Think();
  const VeriruAIPlay &Chosen() const { return chosen_; }
  const std::vector<VeriruAIPlay> &Found() const { return found_; }

  // Exposed for tests and the benchmark.
  bool TryPlay(VeriruSquare start, int direction, const std::string &text, int &rating);
  int RatePlay(VeriruSquare start, int direction);
  bool ShouldClearBoard(int extra) const;
  int GetClearBonus() const;
  static int PickBest(const std::vector<VeriruAIPlay> &plays, int chance, VeriruHost &host);

private:
  struct Task {
    int line; // 0..12 rows (across), 13..25 columns (down)
    int start;
  };
  void BuildTasks();
  bool RunTask(const Task &task); // true when enough plays are found
  void Search(const Task &task, int pos, std::string &word, std::string &rack, bool placed, int newCount);
  bool Allowed(VeriruSquare start, int direction) const;
  int EnoughPlays() const { return level_ * 2 + 5; }

  VeriruState &state_;
  VeriruGame &game_;
  VeriruHost &host_;
  int phase_ = kIdle, level_ = 1, stall_ = 0, speed_ = 0;
  std::vector<Task> tasks_;
  size_t taskIndex_ = 0;
  std::vector<VeriruAIPlay> found_;
  VeriruAIPlay chosen_;
  char savedRack_[VERIRU_NUM_RACK_LETTERS] = {};
  bool enough_ = false;
};
