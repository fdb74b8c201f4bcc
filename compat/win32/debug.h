// Debugger output (stderr) and breakpoints.
#pragma once
#include "win32/types.h"
#include <functional>

void OutputDebugStringA(LPCSTR text);
void DebugBreak();

namespace compat {
// Receives every OutputDebugString text in place of stderr (tests); empty restores stderr.
// The receiver must not call OutputDebugString itself.
void SetDebugOutput(std::function<void(const char *text)> receiver);
} // namespace compat
