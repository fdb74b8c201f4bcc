// The settings of one launcher screen: its section's values over the global ones.
#pragma once
#include <cstdint>

struct ScreenRecord {
  char name[260] = {};
  int32_t background = -1;
  int32_t clickSound = -1;
  int32_t rolloverSound = -1;
  int32_t music = -1;
  char title[1024] = {};
  bool landscape = false;
  uint8_t lightColour[3] = {255, 255, 255};
  uint8_t darkColour[3] = {134, 147, 162};
  char identFile[260] = {};
};
