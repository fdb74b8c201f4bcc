// A side's dice cup: clicking the cup of the person to roll rolls; the cups also take the
// game's keys (space rolls, "d" doubles, "r" resigns, Ctrl+Z takes a move back).
#pragma once
#include "voklib/vokactor.h"

class DiceCup : public vokActor {
public:
  DiceCup(int view, int x, int seat);
  void HandleEvent(vokEvent *event) override;
  void OnCelChanged() override {}

private:
  int seat_;
};
