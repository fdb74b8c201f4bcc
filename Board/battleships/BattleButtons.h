// The firing panel's buttons: clear all (the aiming player's targets) and fire (the salvo).
// Each moves to its cel's place as its cel changes.
#pragma once
#include "voklib/vokbutton.h"

class BattleClearAllButton : public vokButton {
public:
  void DoClick() override;
  void UpdateCels() override;
};

class BattleFireButton : public vokButton {
public:
  void DoClick() override;
  void UpdateCels() override;
};
