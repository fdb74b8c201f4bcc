/*
 * Formats messages into a fixed stack buffer and sends them to the debugger output and, when the
 * setting allows, to a log file opened on first use.
 */
#include "platform/trace.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/sysfuncs.h"
#include "win32/debug.h"
#include "win32/files.h"

#include <cstdarg>
#include <cstdio>

namespace {
// "DebugStringToFile" is read once a run; the log is created anew at the run's first line.
bool gAsked = false;
FILE *gLog = nullptr;

FILE *DebugLog() {
  // Until the application and its ini file exist the question stays open, so earlier lines reach
  // the debugger output alone.
  if (!gAsked && gApplication && gApplication->GetIniFile()) {
    gAsked = true;
    if (gApplication->GetIniFile()->GetBool("DebugStringToFile", false))
      gLog = compat::OpenFile("DEBUGLOG.TXT", "w+");
  }
  return gLog;
}
} // namespace

void EndDebugLog() {
  if (gLog)
    std::fclose(gLog);
  gLog = nullptr;
  gAsked = false;
}

void DebugPrintf(const char *format, ...) {
  char text[2048];
  va_list args;
  va_start(args, format);
  int needed = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (needed >= static_cast<int>(sizeof text) - 1)
    ReportAssert("nBuf < 2047", __FILE__, __LINE__);
  WriteDebugString(text);
}

void WriteDebugString(const char *text) {
  OutputDebugStringA(text);
  if (FILE *log = DebugLog()) {
    std::fputs(text, log);
    // Flushed at each call, so the text before a crash is in the file.
    std::fflush(log);
  }
}
