// The crash report: an exception that escapes the program is described in "errorlog.txt"
// beside the program (what and where, the machine, the registers, the code bytes, the
// stack and the loaded modules), at most once a run. Everything here runs inside a fatal
// signal: no allocation, no locks, only the stand-in's crash helpers.
#pragma once
#include "win32/exceptions.h"
#include <cstddef>
#include <cstdint>

// The filter's verdict: always EXCEPTION_CONTINUE_SEARCH, so the system's handling follows.
LONG WriteExceptionReport(EXCEPTION_POINTERS *info, const char *threadName);
const char *DescribeException(DWORD code);
// Formats (%s %c %d %u %x %llx with width and zero fill) into 2,000 bytes and writes them.
void WriteReportLine(int file, const char *format, ...);
// "month/day/year hh:mm:ss" in local time at two-second resolution.
void FormatFileTime(char *buffer, size_t size, int64_t secondsSince1970);
const char *FileNameOfPath(const char *path);
// WinMain's frame: the report for the main thread.
LONG ReportUnhandledException(EXCEPTION_POINTERS *info);
// Tests: a new run, in which a report may be written again.
void ResetExceptionReport();
