// Status codes: 0 is the only success, negatives are the servers' answers, 10004..10101
// Windows Sockets errors, 100000 upward the library's own.
#pragma once

namespace ZANAPI {
enum ZANStatus : int {
#define ZAN_STATUS(name, code) name = code,
#include "ZANAPI/StatusList.h"
#undef ZAN_STATUS
};

// The constant's name, "DBProxyServ_GameSpecificError%d" for other codes from -2999 to -2900,
// else the number. The text stays valid until the calling thread's next call.
const char *StatusToString(int status);
} // namespace ZANAPI
