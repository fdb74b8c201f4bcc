// What running a written program needs here: Windows runs any ".exe" it can read, the host
// only files marked executable.
#pragma once

namespace compat {
// Marks the file at a Windows path executable for its owner; false when it cannot.
bool MakeProgramExecutable(const char *windowsPath);
// Takes every executable mark off the file at a Windows path; false when it cannot.
bool MakeProgramNotExecutable(const char *windowsPath);
} // namespace compat
