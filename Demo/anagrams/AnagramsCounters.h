// The two-digit counters: points (target and score) and the seconds of a count-down. A
// value of 100 (a full list of twenty six-letter words) shows three digits.
#pragma once
#include "voklib/vokobject.h"

#include <cstdint>

class vokActor;

class AnagramsScore : public vokObject {
public:
  ~AnagramsScore() override;
  void SetPosition(int x, int y) { x_ = x, y_ = y; }
  void Set(int value) { value_ = static_cast<int16_t>(value); }
  void Add(int value) { value_ = static_cast<int16_t>(value_ + value); }
  int Get() const { return value_; }
  void Show();
  void Hide();
  int ShownDigit(int place) const; // 0 hundreds, 1 tens, 2 ones; -1 when hidden

private:
  vokActor *digits_[3] = {};
  int16_t value_ = 0;
  int32_t x_ = -1, y_ = -1;
};

class AnagramsTimer : public vokObject {
public:
  ~AnagramsTimer() override;
  void SetPosition(int x, int y) { x_ = x, y_ = y; }
  void SetSeconds(int seconds) { seconds_ = static_cast<int16_t>(seconds); }
  void Reset(bool show);
  void Start() { running_ = true; }
  void SetPaused(bool paused) { running_ = !paused; }
  bool IsRunning() const { return running_; }
  int16_t GetTicks() const { return static_cast<int16_t>(ticks_); }
  void SetTicks(int ticks);
  void Show();
  void Hide();
  // One tick of the count-down: true when it has run out and stopped now.
  bool Tick();
  int ShownSeconds() const; // -1 when hidden

private:
  void MakeDigits();
  vokActor *digits_[2] = {};
  int32_t ticks_ = 0;
  bool running_ = false;
  int16_t seconds_ = 90;
  int32_t x_ = -1, y_ = -1;
};
