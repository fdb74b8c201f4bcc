// One input event, built on the stack by the event posting and handed down by pointer.
#pragma once
#include "voklib/vokobject.h"
#include <cstdint>

class vokPlane;

// Event types
constexpr int kEventMousePressed = 1;
constexpr int kEventMouseReleased = 2;
constexpr int kEventMouseMoved = 3;
constexpr int kEventKeyTyped = 4;
constexpr int kEventKeyDown = 21;
constexpr int kEventKeyUp = 22;
constexpr int kEventWheel = 24;

// Navigation key codes (types 4 and 21)
constexpr uint8_t kKeyUp = 1, kKeyDown = 2, kKeyLeft = 3, kKeyRight = 4, kKeyHome = 5, kKeyEnd = 6,
                  kKeyPageUp = 7, kKeyPageDown = 8, kKeyBackspace = 22, kKeyDelete = 23;

// Modifier bits
constexpr int kModShift = 1, kModCtrl = 2, kModAlt = 4, kModLeftButton = 8, kModRightButton = 16,
              kModDoubleClick = 32, kModNavigation = 64;

class vokEvent : public vokObject {
public:
  bool claimed = false;
  int32_t x = 0;
  int32_t y = 0;
  int32_t wheelDelta = 0;
  uint8_t key = 0;
  int32_t type = 0;
  int32_t modifiers = 0;
  vokPlane *plane = nullptr;
};
