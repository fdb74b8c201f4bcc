#include "platform/trace.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/sysfuncs.h"
#include "win32/debug.h"
#include "win32/files.h"

#include <cstdarg>
#include <cstdio>

namespace {
// "DebugStringToFile" is read once; the log is created anew at the first line.
FILE *DebugLog() {
  static bool asked = false;
  static FILE *log = nullptr;
  if (!asked && gApplication && gApplication->GetIniFile()) {
    asked = true;
    if (gApplication->GetIniFile()->GetBool("DebugStringToFile", false))
      log = compat::OpenFile("DEBUGLOG.TXT", "w+");
  }
  return log;
}
} // namespace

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
    std::fflush(log);
  }
}
