// A score on the big sheet: digits of view 12035 (style 1 entered, 2 possible, 3 possible
// under the pointer) and the row's hot spot, where a click enters the category.
#pragma once
#include "voklib/vokrect.h"

#include <cstdint>

class WYachtCatDisp;
class WYachtDisplay;
class vokActor;

class WYachtCardScore : public vokRect {
public:
  WYachtCardScore(int16_t row, WYachtCatDisp *category, WYachtDisplay *display);
  ~WYachtCardScore() override;
  void HandleEvent(vokEvent *event) override;
  void SetScore(int16_t s) { score_ = s; }
  int16_t GetScore() const { return score_; }
  void AddScore(int16_t n);
  void Draw(int style);
  void PlaceDigits(int x, int y);
  void HideDigits();
  void PlaceHotSpot();
  int Style() const { return style_; }
  vokActor *Digit(int i) const { return i >= 0 && i < 4 ? digits_[i] : nullptr; }
  // The cels the digits show: one per digit, -1 past the number.
  void Cels(int out[4]) const;

private:
  vokActor *digits_[4] = {};
  int16_t score_ = 0;
  uint8_t pressed_ = 0, over_ = 0;
  int style_ = 1;
  int16_t row_;
  WYachtCatDisp *category_;
  WYachtDisplay *display_;
};
