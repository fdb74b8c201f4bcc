// The word-time clock: counts the turn's two minutes down on three flipping digits, warns
// at ten seconds and ends the word time at zero.
#pragma once
#include "voklib/vokview.h"

#include <cstdint>
#include <string>

class WYachtDisplay;
class vokActor;

class WYachtTimer : public vokView {
public:
  explicit WYachtTimer(WYachtDisplay *display) : display_(display) {}
  ~WYachtTimer() override;
  void SetLimit(int16_t ticks) { limit_ = ticks; }
  void Start();
  void Run() { running_ = 1; }
  void SetPaused(bool paused) { running_ = paused ? 0 : 1; }
  void Stop();
  bool IsRunning() const { return running_ != 0; }
  int16_t GetTicks() const { return int16_t(ticks_); }
  void AdjustTicks(int16_t n);
  void Tick();
  void Refresh();
  void HideAll();
  // The clock's reading of a count: minutes, tens and units of whole seconds.
  static std::string Reading(int ticks);
  // The cels of the minutes, tens and units digits (view 12015: digit d at 3d, its two flip
  // frames after it) at a count.
  static void DigitCels(int ticks, int cels[3]);
  vokActor *Digit(int i) const { return i >= 0 && i < 3 ? digits_[i] : nullptr; }

private:
  vokActor *digits_[3] = {};
  int32_t ticks_ = 0;
  uint8_t running_ = 0;
  int16_t limit_ = 60;
  uint8_t warned_ = 0;
  WYachtDisplay *display_;
};
