// A host for the game without a window: the room script is a next state and a wake flag,
// comments and the win animation end at once, the score dialog waits until a test closes it.
#pragma once
#include "common/Random.h"
#include "mancala/rules/MancalaGame.h"

#include <string>
#include <vector>

class FakeHost : public MancalaHost {
public:
  explicit FakeHost(uint32_t randomSeed = 7) : random(randomSeed) {
    for (uint8_t *b : {block, seatBlocks[0], seatBlocks[1]}) {
      WriteMancalaDefaults(b);
      ClearMancalaStatistics(b);
    }
  }
  uint8_t *Settings() override { return block; }
  uint8_t *SeatSettings(int seat) override { return seatBlocks[seat & 1]; }
  void WritePlayer(int seat) override { ++writes[seat & 1]; }
  bool IsHuman(int seat) override { return human[seat & 1]; }
  int Random(int n) override { return n > 0 ? static_cast<int>(random.Next(static_cast<uint32_t>(n))) : 0; }
  void Assert(const char *expression, const char *unit, int line) override {
    asserts.push_back(std::string(unit) + ":" + expression + ":" + std::to_string(line));
  }
  void Trace(const char *text) override { traces.push_back(text); }
  void SetNextState(int state) override { nextState = state; }
  void Wake(int) override { wake = true; }
  int GetSpeed(int mode) override { return mode == 2 ? 30 : 3; }
  void PlaySound(int number) override { sounds.push_back(number); }
  void Comment(int seat, int situation, int general, double, double) override {
    comments.push_back({seat, situation, general});
    wake = true;
  }
  void EnableSaveMenu(bool on) override { saveMenu = on; }
  void EnableUndoMenu(bool on) override { undoMenu = on; }
  void EnableResignMenu(bool on) override { resignMenu = on; }
  bool IsResignEnabled() override { return resignMenu; }
  bool ConfirmResign() override { return answerYes; }
  uint32_t Now() override { return now; }
  void ShowScoreDialog() override { scoreDialog = true; }

  // Runs the script until it waits for a person or the score dialog (or a limit of steps).
  int Run(MancalaGame &game, int limit = 1000000) {
    int steps = 0;
    while (wake && steps < limit) {
      wake = false;
      ++steps;
      game.RunState(nextState);
    }
    return steps;
  }
  // The score dialog's button.
  void CloseScoreDialog() override {
    scoreDialog = false;
    nextState = 12;
    wake = true;
  }

  uint8_t block[kMancalaSettingsSize] = {};
  uint8_t seatBlocks[2][kMancalaSettingsSize] = {};
  int writes[2] = {};
  bool human[2] = {true, false};
  ::Random random;
  std::vector<std::string> asserts, traces;
  int nextState = 0;
  bool wake = true;
  std::vector<int> sounds;
  struct Said {
    int seat, situation, general;
  };
  std::vector<Said> comments;
  bool saveMenu = false, undoMenu = false, resignMenu = false, answerYes = true, scoreDialog = false;
  uint32_t now = 1767000000;
};

// Lays the stones out as the counts say (stores included); the seat to move is `turn`.
inline void SetPosition(MancalaGame &game, const std::vector<int> &counts, int turn) {
  int k = 0;
  for (MancalaPiece &stone : game.stones)
    stone.pit = MancalaPiece::kNotPlaced;
  for (int p = 0; p < 14; ++p)
    for (int i = 0; i < counts[size_t(p)]; ++i)
      game.stones[k++].pit = static_cast<uint8_t>(p);
  game.stoneTotal = static_cast<int16_t>(k);
  game.currentPlayer = static_cast<int16_t>(turn);
  game.UpdateAllPits();
}

inline std::vector<int> Counts(const MancalaGame &game) {
  std::vector<int> c;
  for (int p = 0; p < 14; ++p)
    c.push_back(game.CountInPit(p));
  return c;
}

inline std::vector<int> Counts(const MancalaSnapshot &s) { return std::vector<int>(s.count, s.count + 14); }
