// The board view: it turns the person's presses into moves, shows where a disc may go and
// takes Ctrl+Z (undo) and R (resign).
#pragma once
#include "voklib/vokview.h"

#include <cstdint>

class ReversiBoard : public vokView {
public:
  ReversiBoard(); // attached, with its hint hidden
  ~ReversiBoard() override;
  void HandleEvent(vokEvent *event) override;
  void ShowBoardType(int boardType);
  vokView *GetHint() const { return hint_; }
  bool IsHeld() const { return pressed_ != 0; }

private:
  void ShowHint(int x, int y);

  vokView *hint_ = nullptr;
  uint8_t pressed_ = 0;
  int32_t pressedX_ = 0, pressedY_ = 0;
};
