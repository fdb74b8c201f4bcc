#include "Board/DemoRoomInterface.h"

DemoRoomInterface::DemoRoomInterface() : PlaceholderRoomInterface({0, "SID_GENERIC_EMPTY", 3018000, "Demo", 1, 1, 0}) {}
