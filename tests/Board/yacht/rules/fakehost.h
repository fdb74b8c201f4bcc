// A host for the game without a window: a tick counter drives the room script and its one
// child script (the roll or the slide); comments end at once; sizes of the views are fixed.
#pragma once
#include "common/Random.h"
#include "yacht/rules/YachtGame.h"
#include "yacht/rules/YachtSettings.h"

#include <string>
#include <vector>

class FakeHost : public YachtHost {
public:
  explicit FakeHost(uint32_t seed = 7) : random(seed) {
    for (auto &b : blocks)
      yacht::WriteSettings(yacht::YachtSettings(), b);
    kinds[0] = 2;
  }
  int SeatKind(int seat) override { return kinds[seat & 3]; }
  bool IsDemo() override { return demo; }
  uint8_t *Settings() override { return blocks[0]; }
  uint8_t *SeatSettings(int seat) override { return blocks[seat & 3]; }
  void WritePlayer(int seat) override { writes.push_back(seat); }
  int Random(int n) override { return n > 0 ? int(random.Next(uint32_t(n))) : 0; }
  void Assert(const char *expression, int line) override { asserts.push_back(std::string(expression) + ":" + std::to_string(line)); }
  void Trace(const char *text) override { trace += text; }
  void SetNextState(int state) override { nextState = state; }
  void Wake(int ticks) override { wakeAt = tick + ticks; }
  int GetSpeed(int mode) override { return mode == 0 ? speed : speed * mode; }
  bool AnimationsOn() override { return animations; }
  bool FullCopy() override { return fullCopy; }
  bool HasChildScript() override { return child != 0; }
  void StartRollScript() override { StartChild(1); }
  void StartShiftScript() override { StartChild(2); }
  void DropChildScript() override { child = 0; }
  void ChildNext(int state, int ticks) override {
    childState = state;
    childWakeAt = tick + ticks;
  }
  void PlaySound(int number) override { sounds.push_back(number); }
  void Comment(int seat, int specific, int general, double, double, bool cue) override {
    comments.push_back({seat, specific, general});
    if (cue)
      Wake(0);
  }
  void ShowMessage(const char *key) override { messages.push_back(key); }
  void ViewSize(int view, int *w, int *h) override {
    if (view == yacht::kKeepAnchorView)
      *w = 130, *h = 30;
    else if (view == yacht::kBigSheetView)
      *w = 215, *h = 330;
    else
      *w = *h = 26; // dice
  }
  void CharacterPoint(int seat, int *x, int *y) override {
    static const int kX[4] = {10, 530, 530, 10}, kY[4] = {9, 9, 305, 305};
    *x = kX[seat & 3], *y = kY[seat & 3];
  }
  void PlaqueRect(int seat, int *x, int *y, int *w, int *h) override {
    int cx = 0, cy = 0;
    CharacterPoint(seat, &cx, &cy);
    *x = cx + (seat == 0 ? -12 : seat == 3 ? 88 : -24), *y = cy + 88, *w = 112, *h = 40;
  }

  // One tick: the child script when there is one, else the room script, when due.
  void Tick(YachtGame &game) {
    ++tick;
    if (child) {
      if (childWakeAt >= 0 && tick >= childWakeAt) {
        childWakeAt = -1;
        if (child == 1)
          game.RollScriptState(childState);
        else
          game.ShiftScriptState(childState);
      }
      return;
    }
    if (wakeAt >= 0 && tick >= wakeAt) {
      wakeAt = -1;
      RunRoomState(game, nextState);
    }
  }
  void RunRoomState(YachtGame &game, int state) {
    ++states;
    switch (state) {
    case yacht::kStateStart:
    case yacht::kStateNewGame:
      game.NewGame();
      break;
    case yacht::kStateRollAnimation:
      StartRollScript();
      break;
    case yacht::kStateNextTurn:
      game.NextTurn();
      break;
    case yacht::kStateComputerTurn:
      game.ContinueTurn(yacht::kStateRollAnimation, 10);
      break;
    case yacht::kStatePlayAgain:
      game.ShowPlayAgain();
      break;
    case yacht::kStateWinner:
      game.ShowWinner();
      break;
    default:
      game.ComputerStep(state);
    }
  }
  // Ticks until the game waits for a person, is over (play-again shown) or the limit.
  int RunUntilIdle(YachtGame &game, int limit = 100000) {
    for (int i = 0; i < limit; ++i) {
      if (!child && wakeAt < 0)
        return i;
      Tick(game);
    }
    return limit;
  }
  void SetSkill(int skill) { yacht::WriteSkill(skill, blocks[0]); }

  ::Random random;
  int kinds[4] = {2, 0, 0, 0};
  uint8_t blocks[4][yacht::kSettingsSize] = {};
  bool demo = false, animations = true, fullCopy = false;
  int speed = 3;
  int tick = 0, nextState = -1, wakeAt = -1, states = 0;
  int child = 0, childState = 0, childWakeAt = -1;
  std::vector<int> sounds, writes;
  std::vector<std::string> asserts, messages;
  struct Said {
    int seat, specific, general;
  };
  std::vector<Said> comments;
  std::string trace;

private:
  void StartChild(int kind) {
    child = kind;
    childState = 0;
    childWakeAt = tick; // state 0 at the next tick
  }
};

// Sets the dice of the game to faces (kept flags too) after a roll.
inline void SetDice(YachtGame &game, std::initializer_list<int> faces, std::initializer_list<int> kept = {}) {
  int d = 0;
  for (int f : faces) {
    game.Die(d).face = int16_t(f);
    game.Die(d).kept = 0;
    ++d;
  }
  d = 0;
  for (int k : kept)
    game.Die(d++).kept = int16_t(k);
}

// The person's move as a quick player makes it: the first open category, for its score.
inline void ScoreFirstOpenCategory(YachtGame &game) {
  for (int c = 0; c < yacht::kNumCategories; ++c)
    if (game.IsCategoryOpen(c)) {
      game.EnableInput(false);
      game.MakeMove(yacht::kMoveScore, c, game.GetOpenCategoryScore(c));
      return;
    }
}
