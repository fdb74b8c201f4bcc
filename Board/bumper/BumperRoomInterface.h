// Bumper's descriptor until the game is built: its registry data and a room that says
// it is not built yet.
#pragma once
#include "shell/placeholdergame.h"

class BumperRoomInterface : public PlaceholderRoomInterface {
public:
  BumperRoomInterface();
};
