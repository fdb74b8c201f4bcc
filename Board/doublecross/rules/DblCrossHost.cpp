/*
 * The default seed adds the tick counter's part below a second to the calendar seconds in
 * milliseconds.
 */
#include "doublecross/rules/DblCrossHost.h"

#include "win32/time.h"

uint32_t DblCrossHost::Seed() { return static_cast<uint32_t>(compat::CalendarSeconds() * 1000 + GetTickCount() % 1000); }
