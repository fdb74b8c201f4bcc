// The display's own script: on the frog board it steps the ripples and now and then lets a
// frog croak, never within two seconds of the last croak; elsewhere it only idles.
#pragma once
#include "voklib/vokscript.h"

#include <cstdint>

class CheckersPieceDisplay;

class CheckersDisplayScript : public vokScript {
public:
  void HandleState() override;
  // The system clock's milliseconds at the last croak, one value for the whole program.
  static uint32_t LastCroakTime();
  static void SetLastCroakTime(uint32_t milliseconds);

private:
  void StepRipples();
  void Croak();
  CheckersPieceDisplay *borrowed_ = nullptr; // the croaking frog
};
