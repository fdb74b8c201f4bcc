// One seat of the game: its largest capture of this game and whether it resigned.
#pragma once
#include <cstdint>

class MancalaPlayer {
public:
  virtual ~MancalaPlayer() = default;
  void Init(int16_t seatNumber) {
    seat = seatNumber;
    largestCapture = 0;
    resigned = 0;
  }
  int16_t seat = 0;
  int16_t largestCapture = 0;
  uint8_t resigned = 0;
};
