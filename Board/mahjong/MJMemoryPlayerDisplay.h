// A Dedudu Rudoz seat: its character beside the grid and the score line under the name on
// its plaque; seat 0 also places the triplet markers.
#pragma once
#include "mahjong/MahjongPlayerDisplay.h"

class MJMemoryPlayerDisplay : public MahjongPlayerDisplay {
public:
  ~MJMemoryPlayerDisplay() override;
  Point GetCharacterPosition() override { return seat_ == 1 ? Point{531, 140} : Point{5, 140}; }
  Point GetNamePosition() override { return seat_ == 1 ? Point{128, 30} : Point{532, 30}; }
  Point GetNameSize() override { return {140, 24}; }
  int GetNameAlignment() override { return seat_ == 1 ? 17 : 18; }

  void Init(int seat);
  void Refresh();
  const char *GetScoreText() const;

private:
  vokText *score_ = nullptr;
};
