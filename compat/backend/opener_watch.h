// Desktop openers after their start (internal): ShellExecute answers as soon as the opener
// runs, so its end is watched here. Its output goes to the trace log, its process is
// reaped as soon as it ends (even while a program it left running holds its output), and
// when it fails the person is told in a box over the program's window.
#pragma once
#include "win32/types.h"
#include <string>
#include <sys/types.h>

namespace compat {
// Watches a started opener whose standard output and error are the pipe end given (which
// this takes over). Called on the windows' thread.
void WatchOpener(pid_t pid, int output, HWND owner, const std::string &target);
// The box of a document or address that could not be opened.
void ReportNotOpened(HWND owner, const std::string &target);
} // namespace compat
