// The turn clock: seconds left in two digits on a plate of the current seat's colour. It warns
// at ten seconds and, when the time is up, ends the turn on the server (a held tile goes back
// first, the turn ends a tick later).
#pragma once
#include "voklib/vokobject.h"

#include <cstdint>

class vokView;

class DblCrossTimer : public vokObject {
public:
  static constexpr int kPlateView = 30026, kDigitView = 30028, kDigitX = 304, kDigitY = 9;

  DblCrossTimer() = default;
  ~DblCrossTimer() override;
  DblCrossTimer(const DblCrossTimer &) = delete;
  DblCrossTimer &operator=(const DblCrossTimer &) = delete;

  // A full turn for the seat (-1 keeps the last); counting waits for Run.
  void Start(int player);
  void Run() { running_ = true; }
  void SetPaused(bool paused);
  void Tick();
  void Refresh();
  void Show();
  void Hide();
  // False only while stopped with time left (paused, or between a deal and Run).
  bool IsActive() const { return running_ || ticks_ == 0; }
  bool IsRunning() const { return running_; }
  int32_t GetTicks() const { return ticks_; }
  // n below 0 takes |n| off (not below 0); n of 0 or more sets the ticks.
  void AdjustTicks(int32_t n);
  void SetLimit(int seconds) { limit_ = int16_t(seconds); }
  int GetLimit() const { return limit_; }
  void SetPlayer(int16_t seat) { player_ = seat; }
  int16_t GetPlayer() const { return player_; }
  int ShownSeconds() const { return (ticks_ + 59) / 60; }
  bool Warned() const { return warned_; }

private:
  vokView *tens_ = nullptr, *units_ = nullptr, *plate_ = nullptr;
  int32_t ticks_ = 0;
  bool running_ = false, warned_ = false, shown_ = true;
  int16_t player_ = -1, limit_ = 60;
};
