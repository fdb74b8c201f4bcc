// A number on the Double Cross table drawn with the digit cels of view 30028: a seat's score
// under its panel, the counters of the game-properties plate.
#pragma once
#include "voklib/vokobject.h"

#include <cstdint>

class vokView;

class DblCrossScore : public vokObject {
public:
  static constexpr int kDigitView = 30028, kMinusCel = 10, kDigitPriority = 6, kDigitPitch = 15;

  DblCrossScore() = default;
  explicit DblCrossScore(int16_t player) : oddX_(48), evenX_(40), yOffset_(111), player_(player) {}
  DblCrossScore(int16_t oddX, int16_t evenX, int16_t yOffset) : oddX_(oddX), evenX_(evenX), yOffset_(yOffset) {}
  ~DblCrossScore() override;
  DblCrossScore(const DblCrossScore &) = delete;
  DblCrossScore &operator=(const DblCrossScore &) = delete;

  void SetValue(int value) { value_ = int16_t(value < 0 ? 0 : value > 32767 ? 32767 : value); }
  // The server's own figure, which its end-of-game penalties can take below 0.
  void SetRecordedValue(int value) { value_ = int16_t(value < -999 ? -999 : value > 32767 ? 32767 : value); }
  int GetValue() const { return value_; }
  // Adds (or takes off) points with the seat's gain or loss sound; never below 0.
  void AddPoints(int delta);
  // A penalty the server takes without a floor.
  void TakePenalty(int points);
  void Show();
  void Hide();
  void SetOrigin(int x, int y) { originX_ = x, originY_ = y; }
  int GetOriginX() const { return originX_; }
  int GetOriginY() const { return originY_; }
  void SetPlayer(int16_t seat) { player_ = seat; }
  int16_t GetPlayer() const { return player_; }
  // The digit actor for a place (0 the units, 4 the minus sign), null when not made; for tests.
  vokView *Digit(int place) const { return place >= 0 && place < 5 ? digits_[place] : nullptr; }

  // The sound of a score change: 1010/1011 the current seat gains/loses, 1012/1013 another.
  static int SoundOf(int delta, bool currentSeat);

private:
  vokView *digits_[5] = {}; // four digits and the sign
  int16_t oddX_ = 0, evenX_ = 0, yOffset_ = 0;
  int16_t value_ = 0;
  int32_t originX_ = 0, originY_ = 0;
  int16_t player_ = -1;
};
