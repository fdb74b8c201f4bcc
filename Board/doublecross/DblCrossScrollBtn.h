// The New Letters button: trades the person's rack for fresh letters, only before a tile of
// the turn is laid. The Get New Letters menu item follows its state.
#pragma once
#include "voklib/vokbutton.h"

class DblCrossScrollBtn : public vokButton {
public:
  static constexpr int kMenuItem = 3301003;

  explicit DblCrossScrollBtn(int value = 0) : value_(int16_t(value)) {}
  ~DblCrossScrollBtn() override;
  // A release over the button sounds it (1004) and holds the room script for the sound; the
  // keys and the menu click it silently.
  void OnLeftUp(vokEvent *event) override;
  void DoClick() override;
  void Enable() override;
  void Disable() override;
  // Cel set n gives the four state cels 4n - 4 .. 4n - 1.
  void SetCelSet(int n);
  int GetCelSet() const { return celSet_; }

private:
  int16_t celSet_ = 1, value_;
};
