#include "words/VeriRuRoomInterface.h"

VeriRuRoomInterface::VeriRuRoomInterface() : PlaceholderRoomInterface({16, "SID_VERIRU_VERIRU", 3309000, "wdox", 4, 4, 28}) {}
