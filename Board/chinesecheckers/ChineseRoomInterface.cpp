#include "chinesecheckers/ChineseRoomInterface.h"

ChineseRoomInterface::ChineseRoomInterface() : PlaceholderRoomInterface({6, "SID_CHINESE_CHINESECHECKERS", 3004000, "cchck", 6, 6, 24}) {}
