#include "mastermatch/MasterRoomInterface.h"

MasterRoomInterface::MasterRoomInterface() : PlaceholderRoomInterface({12, "SID_MASTER_MASTERMATCH", 3015000, "mastm", 2, 2, 44}) {}
