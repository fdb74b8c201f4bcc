// A seat's panel: the seat's character and plaque in the place the board type gives them.
#pragma once
#include "voklib/vokobject.h"

class CheckersPlayerDisplay : public vokObject {
public:
  void SetSeat(int seat) { seat_ = seat; }
  int GetSeat() const { return seat_; }
  void Update();
  void Hide();

private:
  int seat_ = 0;
};
