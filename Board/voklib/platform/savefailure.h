// Telling the person that their data could not be saved: the program's own message box,
// once for each file until a save of it succeeds again, with the system's reason.
#pragma once
#include <cstdint>

void ReportSaveFailure(const char *what, uint32_t error);
void ReportSaveSucceeded(const char *what);
// The shell's text for a format key, or the built-in one while the text tables lack it
// (a format's arguments must match both).
const char *ShellTextOr(const char *key, const char *fallback);
