// The self-playing demonstration's descriptor until the demonstration is built: game id 0,
// never listed among the games.
#pragma once
#include "shell/placeholdergame.h"

class DemoRoomInterface : public PlaceholderRoomInterface {
public:
  DemoRoomInterface();
};
