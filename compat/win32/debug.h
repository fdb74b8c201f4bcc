// Debugger output and breakpoints. There is no debugger here: the output reaches stderr only
// when the environment asks (VOK_DEBUG_OUTPUT=1), so a person's terminal stays quiet.
#pragma once
#include "win32/types.h"
#include <functional>

void OutputDebugStringA(LPCSTR text);
void DebugBreak();

namespace compat {
// Receives every OutputDebugString text (tests); empty restores the default.
// The receiver must not call OutputDebugString itself.
void SetDebugOutput(std::function<void(const char *text)> receiver);
// One line for the person at the terminal (stderr), whatever the debug output does.
void WriteTerminalLine(const char *text);
} // namespace compat
