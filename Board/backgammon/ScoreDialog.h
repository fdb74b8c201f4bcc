// The end of a game: who won and both sides' pip counts; its button starts the next game.
#pragma once
#include "voklib/vokdialogbox.h"

class ScoreDialog : public vokDialogBox {
public:
  ScoreDialog() : vokDialogBox(true, nullptr) {}
  void CreateControls() override;
  void ButtonPressed(int id) override;
};
