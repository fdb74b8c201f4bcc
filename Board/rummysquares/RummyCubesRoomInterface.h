// Rummy Squares's descriptor until the game is built: its registry data and a room that says
// it is not built yet.
#pragma once
#include "shell/placeholdergame.h"

class RummyCubesRoomInterface : public PlaceholderRoomInterface {
public:
  RummyCubesRoomInterface();
};
