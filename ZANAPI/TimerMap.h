// The timer thread's map of due ticks; an operation remembers its entry there.
#pragma once
#include "ZANAPI/SmartPtr.h"
#include "win32/types.h"

#include <map>

namespace ZANAPI {
class AsyncOp;
using TimerMap = std::multimap<DWORD, SmartPtr<AsyncOp>>;
} // namespace ZANAPI
