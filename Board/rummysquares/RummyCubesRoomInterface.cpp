#include "rummysquares/RummyCubesRoomInterface.h"

RummyCubesRoomInterface::RummyCubesRoomInterface() : PlaceholderRoomInterface({15, "SID_RUMMYSQUARES_RUMMYSQUARES", 3016000, "rumsq", 4, 4, 28}) {}
