// The layout maker's grid picture; a press on it that no tile took adds a tile there.
#pragma once
#include "voklib/vokview.h"

class MahjongLayoutGrid : public vokView {
public:
  void Init();
  bool WantsEvent(vokEvent *event) override;
  void OnLeftDown(vokEvent *event) override;
};
