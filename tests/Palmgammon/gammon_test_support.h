// Shared helpers of the backgammon tests: positions, a 15-bit rand, a scripted host,
// and an independent enumeration of full plays under the standard rules.
#pragma once
#include "Palmgammon/rules/gammon_game.h"
#include "common/Random.h"

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace gammon::test {

// The classic 15-bit rand() of the handheld library.
class Rand15 {
public:
  explicit Rand15(uint32_t seed = 1) : next_(seed) {}
  int operator()() {
    next_ = next_ * 1103515245u + 12345u;
    return int((next_ / 65536u) % 32768u);
  }

private:
  uint32_t next_;
};

struct Stones {
  int index, side, count;
};

// A board in the middle of a game with the given stones (the rest of each side borne off).
Board MakeBoard(std::initializer_list<Stones> stones, int sideToMove, int die1, int die2);

// The position alone: owner and count of every entry, owner 0 on empty entries.
std::string PositionKey(const Board &b);

// Positions after every full play from this board with our move lists.
std::set<std::string> OurFullPlays(const Board &b);

// Positions after every full play, worked out die by die under the standard rules.
std::set<std::string> ReferenceFullPlays(const Board &b);

class ScriptedHost : public GammonHost {
public:
  std::deque<int> answers;      // answers for Alert, 0 when empty
  std::vector<int> alerts;
  std::vector<int> results;
  std::vector<int> sounds;
  int saves = 0;
  int rebuilds = 0;
  int Alert(int dialog) override {
    alerts.push_back(dialog);
    if (answers.empty()) return 0;
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  void ShowResult(int code) override { results.push_back(code); }
  void PlaySound(int id) override { sounds.push_back(id); }
  void Save() override { ++saves; }
  void BoardRebuilt() override { ++rebuilds; }
};

// A game over its own record, generator and rand.
struct GameFixture {
  PreferencesRecord prefs;
  Random random{7};
  Rand15 rand15{3};
  ScriptedHost host;
  GammonGame game{prefs, random, [this] { return rand15(); }};
  GameFixture() { game.SetHost(&host); }
  // Runs steps until the state is reached; false when it is not within the limit.
  bool RunUntil(uint32_t state, int limit = 2000);
};

} // namespace gammon::test
