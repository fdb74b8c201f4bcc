#include "mahjong/MJGravityRoomInterface.h"

MJGravityRoomInterface::MJGravityRoomInterface() : PlaceholderRoomInterface({9, "SID_MAHJONG_GRAVITYTILES", 3019000, "mjgrav", 1, 1, 36}) {}
