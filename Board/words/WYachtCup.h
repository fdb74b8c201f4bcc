// The dice cup: shakes while a person may roll; a click rolls, or at the end starts a new
// game.
#pragma once
#include "voklib/vokactor.h"

#include <cstdint>

class WYachtDisplay;

class WYachtCup : public vokActor {
public:
  explicit WYachtCup(WYachtDisplay *display) : display_(display) {}
  void HandleEvent(vokEvent *event) override;
  void Doit() override;

  uint8_t pressed = 0, active = 0, newGame = 0;
  int16_t shake = 0;

private:
  WYachtDisplay *display_;
};
