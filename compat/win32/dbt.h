// Device notices (WM_DEVICECHANGE): a volume of a drive going away.
#pragma once
#include "win32/types.h"

#define DBT_DEVICEQUERYREMOVE 0x8001
#define DBT_DEVICEREMOVECOMPLETE 0x8004
#define DBT_DEVTYP_VOLUME 2
#define DBTF_MEDIA 1
#define BROADCAST_QUERY_DENY 0x424D5144

struct DEV_BROADCAST_HDR {
  DWORD dbch_size, dbch_devicetype, dbch_reserved;
};
struct DEV_BROADCAST_VOLUME {
  DWORD dbcv_size, dbcv_devicetype, dbcv_reserved;
  DWORD dbcv_unitmask; // bit 0 drive A, bit 1 B, ...
  WORD dbcv_flags;
};
