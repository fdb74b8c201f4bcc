#include "yacht/YachtRoomInterface.h"

YachtRoomInterface::YachtRoomInterface() : PlaceholderRoomInterface({18, "SID_YACHT_YACHT", 3010000, "ycht", 4, 4, 40}) {}
