// The word row: dice taken from the rolled letters, left to right; it also takes the
// table's keys and a click that cuts the roll short.
#pragma once
#include "words/WYachtArea.h"

class WYachtWorkArea : public WYachtArea {
public:
  using WYachtArea::WYachtArea;
  void HandleEvent(vokEvent *event) override;
  void MoveDieOut(int16_t spot) override;
  bool IsWorkArea() const override { return true; }
  void GetSpotPosition(int16_t spot, int *x, int *y) const override;
  void RemoveLastDie();
  void ClearWord();
  void MarkWordLettersUsed();
};
