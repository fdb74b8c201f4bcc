// The round clock: counts ticks while running.
#pragma once

class PRTimer {
public:
  void Doit() {
    if (running)
      ticks++;
  }
  int ticks = 0;
  bool running = false;
};
