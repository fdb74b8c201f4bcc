// The frog board's fly: now and then it buzzes across the pond, and a man two rows ahead of
// it in its column may catch and eat it.
#pragma once
#include "voklib/vokscript.h"

class CheckersPieceDisplay;
class vokActor;

class CheckersFlyScript : public vokScript {
public:
  void HandleState() override;
  // The cel that shows a heading of `degrees` (0 right, 90 up the screen).
  static int HeadingCel(int degrees);
  // The cel of a flight from (x, y) toward (tx, ty).
  static int FlightCel(int x, int y, int tx, int ty);

private:
  bool TryCatch(CheckersPieceDisplay *frog, vokActor *fly);
  int eating_ = 0;
  int savedView_ = 0, savedCel_ = 0;
  CheckersPieceDisplay *frog_ = nullptr;
};
