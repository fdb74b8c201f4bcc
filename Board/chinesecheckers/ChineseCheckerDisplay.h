// One checker on the screen. A person to move drags their own checker with the left button
// and drops it on a point; a legal drop starts the move's animation, any other puts it back.
#pragma once
#include "voklib/vokactor.h"

class ChineseCheckerDisplay : public vokActor {
public:
  ChineseCheckerDisplay(int seat, int index) : seat_(seat), index_(index) {}
  void HandleEvent(vokEvent *event) override;
  int GetSeat() const { return seat_; }
  int GetIndex() const { return index_; }
  bool IsDragging() const { return dragging_; }
  void Stop(); // the motion removed and any drag ended

private:
  int seat_;
  int index_;
  bool dragging_ = false;
};
