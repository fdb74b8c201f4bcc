// The rolled letters: two rows of five spots at the top of the table.
#pragma once
#include "words/WYachtArea.h"

class WYachtLetterArea : public WYachtArea {
public:
  using WYachtArea::WYachtArea;
  void HandleEvent(vokEvent *) override {}
  void MoveDieOut(int16_t spot) override;
  bool IsWorkArea() const override { return false; }
  void GetSpotPosition(int16_t spot, int *x, int *y) const override;
  const char *GetLetters();
  void ReturnDiceHome();
};
