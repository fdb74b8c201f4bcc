#include "bumper/BumperRoomInterface.h"

BumperRoomInterface::BumperRoomInterface() : PlaceholderRoomInterface({3, "SID_BUMPER_BUMPER", 3017000, "bump", 4, 4, 36}) {}
