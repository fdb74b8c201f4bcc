// The table's controls: a die (a click keeps or releases it), the shaking cup (no input)
// and the cup icon (the roll button, the keys of a turn and later the play-again button).
#pragma once
#include "voklib/vokprop.h"

class YachtDieView : public vokView {
public:
  explicit YachtDieView(int index) : index_(index) {}
  void HandleEvent(vokEvent *event) override;

private:
  int index_;
};

class YachtDiceCup : public vokView {
public:
  void HandleEvent(vokEvent *) override {}
};

class YachtCupIcon : public vokProp {
public:
  void HandleEvent(vokEvent *event) override;

private:
  void Press(vokEvent *event, bool space);
};
