// The process's command line as the system gives it to a program.
#pragma once
#include "win32/types.h"
#include <string>

// Both stay valid for the process's life (until the next compat::SetCommandLine).
LPSTR GetCommandLineA();
WCHAR *GetCommandLineW();

namespace compat {
// Replaces the command line (tests); an empty text restores the process's own arguments,
// joined with double quotes around those that hold blanks.
void SetCommandLine(const std::string &commandLine);
} // namespace compat
