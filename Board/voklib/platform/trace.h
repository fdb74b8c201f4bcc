// The framework's trace output: the debugger output and, with "DebugStringToFile",
// "DEBUGLOG.TXT".
#pragma once

// printf-like, into 2048 bytes. Adds no line break.
void DebugPrintf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void WriteDebugString(const char *text);
// The run's end (the application goes): the log is closed, and the next run in the same
// process reads "DebugStringToFile" again and starts a log of its own.
void EndDebugLog();
