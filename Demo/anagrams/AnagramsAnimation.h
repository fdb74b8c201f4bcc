// The figures that follow the game: a monkey and two natives who climb one step each time
// the score passes a quarter of the target, walk all their steps when the bananas are won
// (then the monkey feasts), and the monkey's time-up act; besides them an intro, a looping
// background, an overlay and four wandering sprites. All views stand at (0, 0): their cels
// carry their places on the screen.
#pragma once
#include "voklib/vokactor.h"

#include <cstdint>

class AnagramsDisplay;

class AnagramsFigure : public vokActor {
public:
  enum NativeState { kIdle = 0, kIdleAfterTimeUp = 1, kStepEnded = 2, kWaiting = 3, kStepping = 4, kArrived = 5 };
  static constexpr int kMaxViews = 7;

  explicit AnagramsFigure(int type);
  ~AnagramsFigure() override;

  virtual void Animate(int16_t *walkerToken, bool *monkeyIdle, vokActor *walker);
  virtual void ResetLook();
  void StartAnimation();
  void BuildSequence(const int16_t *list, int count);
  void WalkStep(vokActor *walker, int16_t *walkerToken);

  int type() const { return type_; }
  int32_t state = kIdle;
  int16_t stepsLeft = 2;
  bool animating = false;

  int CelsOf(int view) const; // -1 for a view not in the figure's table
  int RestView() const { return views_[0]; }
  int16_t tickCounter = 0;
  const int16_t *IdleList(int k) const { return idle_[k]; }
  int IdleCount(int k) const { return idleCount_[k]; }
  int SequenceLength() const { return entries_; }
  int EntryRepeats(int i) const { return i >= 0 && i < entries_ ? sequence_[i].repeats : 0; }

protected:
  struct Entry {
    int16_t view, repeats, firstCel, cels;
  };
  // The current entry again, else the next one; false (the figure at rest, its sequence
  // empty) once all have played.
  bool NextInSequence();
  int16_t views_[kMaxViews] = {}, cels_[kMaxViews] = {}, startCels_[kMaxViews] = {};
  int16_t idle_[3][kMaxViews] = {};
  int16_t type_;
  int16_t viewCount_ = 0, idleCount_[3] = {};
  int16_t current_ = 0, entries_ = 0;
  Entry sequence_[3] = {};
  int16_t walkCel_ = 0;
  bool hold_ = false;
};

class AnagramsMonkey : public AnagramsFigure {
public:
  enum MonkeyState { kRest = 0, kFed = 1, kTimeUpDone = 2, kNativesStepping = 3, kBananasDue = 4, kTimeUpDue = 5 };

  AnagramsMonkey() : AnagramsFigure(0) {}
  void Animate(int16_t *walkerToken, bool *monkeyIdle, vokActor *walker) override;
  void ResetLook() override;
  void BuildMonkeySequence(const int16_t *list, int count);
  void PlayBananas();
  void PlayTimeUp();

  int32_t monkeyState = kRest;
  int16_t nativesWaiting = 0;
  bool idle = true;

private:
  void RunSequence(); // the built sequence from its first entry
  void PlayAct(const Entry &act, int state); // a one-entry act that leaves the monkey in `state`
};

class AnagramsAnimation : public vokObject {
public:
  static constexpr int kNatives = 2;
  static constexpr int kSpriteMinX = 300, kSpriteMaxX = 600, kSpriteMinY = 30, kSpriteMaxY = 400;

  AnagramsAnimation();
  ~AnagramsAnimation() override;

  void Create();
  void Reset(int target);
  void AdvanceToScore(int score);
  void GiveBananas();
  void TimeUp();
  void Doit();
  void ShowFigures();
  void HideFigures();
  static int GetNumNatives() { return kNatives; }

  bool IsIntroRunning() const { return introRunning_; }
  int GetIntroCel() const { return introCel_; }
  void RestartIntro() { introCel_ = 0; }
  void EndIntro(int cel); // the intro view left on `cel`
  void StartClimb(float stepSize) { stepsPassed = 0, this->stepSize = stepSize; }

  AnagramsMonkey *GetMonkey() const { return static_cast<AnagramsMonkey *>(figures_[0]); }
  AnagramsFigure *GetNative(int k) const { return k == 1 || k == 2 ? figures_[k] : nullptr; }
  vokActor *GetWalker() const { return walker_; }
  vokView *GetIntroView() const { return intro_; }
  vokView *GetSprite(int k) const { return k >= 0 && k < 4 ? sprites_[k] : nullptr; }

  bool bananasGiven = false;
  int16_t stepsPassed = 0;
  float stepSize = 0;
  int16_t walkerToken = 0;

private:
  AnagramsFigure *figures_[3] = {};
  vokView *intro_ = nullptr;
  vokView *loop_ = nullptr;
  vokView *overlay_ = nullptr;
  vokView *sprites_[4] = {};
  vokActor *walker_ = nullptr;
  int32_t frames_ = 0;
  bool introRunning_ = true;
  int16_t introCel_ = -1;
};
