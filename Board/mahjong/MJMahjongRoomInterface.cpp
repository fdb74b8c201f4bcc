#include "mahjong/MJMahjongRoomInterface.h"

MJMahjongRoomInterface::MJMahjongRoomInterface() : PlaceholderRoomInterface({10, "SID_MAHJONG_MAHJONGTILES", 3005000, "mahj", 1, 2, 64}) {}
