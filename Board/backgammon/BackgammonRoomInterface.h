// Backgammon's descriptor until the game is built: its registry data and a room that says
// it is not built yet.
#pragma once
#include "shell/placeholdergame.h"

class BackgammonRoomInterface : public PlaceholderRoomInterface {
public:
  BackgammonRoomInterface();
};
